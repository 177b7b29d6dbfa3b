// The add-on as the host meets it: loaded with dlopen by velhost (run as a
// process) and by the host's loader in this process.
#include <cstring>
#ifdef _WIN32
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include "AddonLoader.h"
#include "Host.h"
#include "ResourceRegistry.h"
#include "TempFolder.h"

namespace {

using HostKitTest::runCommand;
using HostKitTest::TempFolder;

// Checks the add-on from outside: its exported names, what it registers, and how saves end. Tests
// on the Velhost fixture write a model into a fresh folder, run velhost on it, and judge the exit
// status, the printed lines and the files left behind. Tests on AddonInProcess open the library in
// this process and inspect its entry table and HostKit::host(). That host state outlives a single
// test, so the fixture resets it on both sides. The working order there is open, handOverTable,
// runLoadProtocol, releaseData; stopping after open is a case of its own.
const std::string kVelhost = VELHOST_PATH;
const std::string kAddon = ADDON_PATH;

const char* const kPerspectiveModel = R"({"application": {"kind": 0},
  "projection": {"perspective": true},
  "elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0],[1,1,0]], "polygons": [{"contours": [[0,1,2]]}]}]}]})";

class Velhost : public ::testing::Test {
protected:
  // Runs velhost with the add-on and the model; answers the exit status.
  int run(const std::string& arguments, const std::string& model = kPerspectiveModel) {
    // Rewritten on every call, so one test can run several models in turn.
    folder.write("model.json", model);
    // The statuses the tests expect: 0 for success, 1 for a save that was refused, failed or
    // cancelled, 2 for arguments, an add-on or a model that cannot be used, 3 for an add-on that
    // declines the application kind, 4 when no handler is installed for the type.
    return runCommand(kVelhost + " " + arguments + " --addon '" + kAddon + "' --model '" +
                          folder.file("model.json") + "'",
                      output);
  }
  // The destination is house.orv for type 2 as well, so a test can put an older file there first
  // and compare it afterwards.
  int save(int type, const std::string& extra, const std::string& model = kPerspectiveModel) {
    return run("save --type " + std::to_string(type) + " --out '" + folder.file("house.orv") + "' " + extra, model);
  }
  bool printed(const std::string& text) const { return output.find(text) != std::string::npos; }

  // googletest builds a new fixture object for each test, so no files carry over from one test to
  // the next.
  TempFolder folder;
  std::string output;
};

#ifdef _WIN32
// The names of the DLL's export table, read from the mapped image.
std::string exportedNames(const std::string& path) {
  // Maps the library as an image without running its DllMain or loading its dependencies. Because
  // it is laid out as an image, the relative addresses in its headers can be added straight to
  // base.
  HMODULE module = ::LoadLibraryExA(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
  // The failure is returned as text, so the comparison in the test fails and shows the path.
  if (module == nullptr) return "cannot load " + path;
  const unsigned char* base = reinterpret_cast<const unsigned char*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
  std::string names;
  // A zero address means the library has no export directory; the result is then an empty string.
  if (entry.VirtualAddress != 0) {
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const DWORD* name = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    // The table holds relative addresses of zero-terminated names. Functions exported by ordinal
    // alone have no entry here and do not show up in the result.
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) names += reinterpret_cast<const char*>(base + name[i]) + std::string("\n");
  }
  ::FreeLibrary(module);
  return names;
}

TEST_F(Velhost, ExportsOnlyItsEntryFunctions) {
  // Undecorated, in the sorted order of the export table.
  EXPECT_EQ(exportedNames(kAddon), "GetExportedFuncAddrs\nSetImportedFuncAddrs\n");
}
#else
TEST_F(Velhost, ExportsOnlyItsEntryFunctions) {
  std::string symbols;
  // nm prints address, type and name, hence the third column. The status is that of sort, the last
  // command of the pipe, so a failure of nm shows up in the comparison below and not here.
  ASSERT_EQ(runCommand("nm -D --defined-only '" + kAddon + "' | awk '{print $3}' | sort", symbols), 0);
  EXPECT_EQ(symbols, "GetExportedFuncAddrs\nSetImportedFuncAddrs\n");
}
#endif

TEST_F(Velhost, HelpAndUsageErrors) {
  ASSERT_EQ(runCommand(kVelhost + " --help", output), 0);
  EXPECT_TRUE(printed("velhost save --addon PATH --model FILE --type N --out DEST"));
  EXPECT_EQ(runCommand(kVelhost + " save --addon x", output), 2);
  EXPECT_TRUE(printed("save needs --model, --type and --out"));
  EXPECT_EQ(runCommand(kVelhost + " save --addon x --model m --type 1 --out o --source 7", output), 2);
  EXPECT_EQ(runCommand(kVelhost + " types --addon /no/such/addon.so", output), 2);
  EXPECT_TRUE(printed("cannot load /no/such/addon.so"));
}

TEST_F(Velhost, VersionIsPrinted) {
  ASSERT_EQ(runCommand(kVelhost + " --version", output), 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(output.rfind("velhost ", 0), 0u) << output;
  EXPECT_NE(output.find_first_of("0123456789"), std::string::npos) << output;
}

// A model of `count` points on a line, each three with a triangle.
std::string lineModel(int count) {
  std::string vertices, polygons;
  for (int i = 0; i < count; ++i) {
    vertices += (i ? "," : "") + std::string("[") + std::to_string(i) + ",0," + std::to_string(i % 3) + "]";
    // Each third point closes a triangle with the two before it: a count of 3 gives the single
    // triangle 0,1,2, and 3000 gives 1000 triangles. The comma depends on polygons being empty,
    // not on i, since the first triangle comes at i = 2.
    if (i % 3 == 2)
      polygons += std::string(polygons.empty() ? "" : ",") + "{\"contours\": [[" + std::to_string(i - 2) + "," +
                  std::to_string(i - 1) + "," + std::to_string(i) + "]], \"material\": 1}";
  }
  return R"({"application": {"kind": 0}, "projection": {"perspective": true}, "materials": [{"name": "M"}],
             "elements": [{"bodies": [{"vertices": [)" +
         vertices + R"(], "polygons": [)" + polygons + "]}]}]}";
}

TEST_F(Velhost, CancelAtSaysWhyNoCancelHappened) {
  // The progress never reaches the value.
  EXPECT_EQ(save(1, "--cancel-at 100000", lineModel(3)), 0) << output;
  // The three-point model ends at progress 3, far below 100000.
  EXPECT_TRUE(printed("velhost: --cancel-at 100000: no cancel, the progress went only up to 3\n")) << output;
  // Requested, but the export finished before it asked again.
  EXPECT_EQ(save(1, "--cancel-at 1", lineModel(3)), 0) << output;
  EXPECT_TRUE(printed("velhost: --cancel-at 1: the add-on did not ask for the cancel before the save ended\n"))
      << output;
  // A model long enough for the export to ask: cancelled, nothing to explain,
  // and the document of the save before stays.
  const std::string before = folder.read("house.orv");
  EXPECT_EQ(save(1, "--cancel-at 1", lineModel(3000)), 1) << output;
  // Both explanations tested above begin with the option and its value, so this short text rules
  // out either one.
  EXPECT_FALSE(printed("--cancel-at 1:")) << output;
  EXPECT_EQ(folder.read("house.orv"), before);
}

#ifdef _WIN32
TEST_F(Velhost, ModelsOfCommonFormatsAreRefusedByTheWindowsBuild) {
  // A complete, well-formed triangle, so the refusal is due to the format and not to the content.
  folder.write("square.obj", "v 0 0 0\nv 1 0 0\nv 1 0 -1\nf 1 2 3\n");
  EXPECT_EQ(runCommand(kVelhost + " save --addon '" + kAddon + "' --model '" + folder.file("square.obj") +
                           "' --type 1 --out '" + folder.file("square.orv") + "'",
                       output),
            2);
  // velhost hands the loader the path written with "/".
  std::string shown = folder.file("square.obj");
  for (char& c : shown)
    if (c == '\\') c = '/';
  EXPECT_TRUE(printed("velhost: " + shown +
                      ": models in other formats than a host model file (.json) are not read by the Windows build\n"))
      << output;
  EXPECT_FALSE(folder.exists("square.orv"));
}
#else
TEST_F(Velhost, ModelsOfCommonFormatsAreSavedLikeHostModels) {
  // A unit square in metres, y up, with its material file.
  folder.write("square.mtl", "newmtl Tile\nKd 0.2 0.4 0.6\n");
  // The material file is named without a folder and lies beside the model, so the "Tile" expected
  // below shows that it was found there.
  folder.write("square.obj", "mtllib square.mtl\nv 0 0 0\nv 1 0 0\nv 1 0 -1\nv 0 0 -1\nusemtl Tile\nf 1 2 3 4\n");
  EXPECT_EQ(runCommand(kVelhost + " save --addon '" + kAddon + "' --model '" + folder.file("square.obj") +
                           "' --type 1 --out '" + folder.file("square.orv") + "'",
                       output),
            0)
      << output;
  EXPECT_TRUE(printed("velhost: result 0x00000000 (written)")) << output;
  const std::string document = folder.read("square.orv");
  // Four points in centimetres, z up (the model's -z is the document's y), one quad.
  EXPECT_NE(document.find("<Points><![CDATA[\n4 \n"), std::string::npos) << document.substr(0, 600);
  // A point (x, y, z) in metres becomes (100x, -100z, 100y): the corner 1 0 -1 turns into 100 100
  // 0.
  EXPECT_NE(document.find("100.0 100.0 0.0 "), std::string::npos);
  EXPECT_NE(document.find("\"Tile\""), std::string::npos);

  // The vertex has two coordinates instead of three, and the face names points 2 and 3, which do
  // not exist.
  folder.write("broken.obj", "v 0 0\nf 1 2 3\n");
  EXPECT_EQ(runCommand(kVelhost + " save --addon '" + kAddon + "' --model '" + folder.file("broken.obj") +
                           "' --type 1 --out '" + folder.file("broken.orv") + "'",
                       output),
            2);
  // Only the start of the line is compared: the message must name the file, while the wording of
  // the reason stays free.
  EXPECT_TRUE(printed("velhost: " + folder.file("broken.obj") + ": ")) << output;
  EXPECT_FALSE(folder.exists("broken.orv"));
}
#endif

TEST_F(Velhost, TypesListsTheRegistrationAndBothHandlers) {
  ASSERT_EQ(run("types"), 0) << output;
  EXPECT_TRUE(printed("velhost: loaded \"Vel*morine Out\"\n"));
  EXPECT_TRUE(printed("file type 1: .orv type TEXT creator alhe icon 0 flags 0x30 \"Velmorine R File\"\n"));
  EXPECT_TRUE(printed("handler 1 installed\nhandler 2 installed\n"));
  // One file type is registered although two handlers are installed; type 2 has a handler but no
  // registration.
  EXPECT_FALSE(printed("file type 2"));
}

TEST_F(Velhost, DoesNotLoadUnderApplicationKindOne) {
  EXPECT_EQ(run("types", R"({"application": {"kind": 1}})"), 3);
  EXPECT_TRUE(printed("the add-on does not run under application kind 1"));
}

TEST_F(Velhost, RefusalsAndFailuresLeaveTheDestinationAsItWas) {
  struct Case {
    int type;
    const char* extra;
    const char* model;
    const char* result;
    // nullptr means that no alert may appear at all.
    const char* alert;
  } cases[] = {
      {1, "", R"({"projection": {"perspective": false}})", "velhost: result 0x81060003 (cancelled)\n",
       "velhost: alert 128: Error! | Velmorine R can not process parallel projections. | Please set a perspective "
       "view in the 3D Projection Settings dialog box. [OK]\n"},
      {2, "--source 6 --no-dialog", R"({"frontWindow": 1})", "velhost: result 0x81060003 (cancelled)\n",
       "velhost: alert 133: Error! | Please, change to 3D Window for saving as Velmorine R format. [OK]\n"},
      {1, "", kPerspectiveModel, "velhost: result 0x81060001 (failed)\n", nullptr},
      {1, "--source 6", R"({"modeler": {"version": 2}})", "velhost: result 0x81060001 (failed)\n", nullptr},
      {1, "", R"({"modeler": {"model": false}})", "velhost: result 0x81060001 (failed)\n", nullptr},
  };
  for (const Case& c : cases) {
    // Put back for each row, so a row that damaged the file cannot affect the next one.
    folder.write("house.orv", "an older file");
    EXPECT_EQ(save(c.type, c.extra, c.model), 1) << output;
    EXPECT_TRUE(printed(c.result)) << output;
    if (c.alert != nullptr) {
      EXPECT_TRUE(printed(c.alert)) << output;
    } else {
      EXPECT_FALSE(printed("alert")) << output;
    }
    EXPECT_EQ(folder.read("house.orv"), "an older file") << c.model;
  }
}

TEST_F(Velhost, MissingServicesAndFailedInstallation) {
  // An empty slot for the registration service makes RegisterFileTypes answer an error, yet
  // loading goes on and velhost ends with 0.
  EXPECT_EQ(run("types", R"({"emptySlots": ["registerFileType"]})"), 0);
  EXPECT_TRUE(printed("velhost: RegisterFileTypes answered 0x81060387\n")) << output;
  EXPECT_FALSE(printed("file type 1"));

  // The fault is set for handler 1 but the save asks for type 2: the failed first installation
  // leaves the second type without a handler too.
  EXPECT_EQ(save(2, "", R"({"faults": {"installFileTypeHandler:1": "0x81060001"}})"), 4);
  EXPECT_TRUE(printed("velhost: Initialize answered 0x81060001\n")) << output;
  EXPECT_TRUE(printed("no save handler installed for reference number 2")) << output;
  const std::string line = "Velmorine_Out:: Initialize() ACAPI_Install_FileTypeHandler failed\n";
  size_t first = output.find(line);
  ASSERT_NE(first, std::string::npos) << output;
  // The second search starts one character after the first hit, so finding nothing proves the line
  // was printed exactly once.
  EXPECT_EQ(output.find(line, first + 1), std::string::npos);
}

TEST_F(Velhost, PreferencesAreStoredBack) {
  folder.write("prefs.json", R"({"version": 4, "data": "0102"})");
  // The parallel projection stops the save before a document is written; the preferences must keep
  // their data even then.
  EXPECT_EQ(save(1, "--prefs '" + folder.file("prefs.json") + "'", R"({"projection": {"perspective": false}})"), 1);
  EXPECT_NE(folder.read("prefs.json").find("\"data\": \"0102\""), std::string::npos);
}

// The same add-on loaded into this process by the host's loader.
class AddonInProcess : public ::testing::Test {
protected:
  void SetUp() override {
    // Clears what an earlier test registered, since the tests count file types and installation
    // attempts.
    HostKit::host().reset();
    std::string error;
    ASSERT_TRUE(loader.open(kAddon, error)) << error;
  }
  void TearDown() override {
    // This also runs after a test that has closed the loader itself, so close() has to accept a
    // second call.
    loader.close();
    HostKit::host().reset();
  }
  HostKit::AddonLoader loader;
};

// After open() alone the entries can be called but the add-on has no host functions yet. Each one
// must answer an error or decline, and leave no trace in the host.
TEST_F(AddonInProcess, EntriesBeforeTheFunctionTableDoNothing) {
  const API_ExportedFuncs& entries = loader.entries();
  EXPECT_EQ(entries.interfaceVersion, 0x60001);
  for (void* reserved : entries.reserved) EXPECT_EQ(reserved, nullptr);
  // Zeroed first, so the empty name checked below means the call filled nothing in.
  API_EnvirParams envir{};
  EXPECT_EQ(entries.queryEnvironment(&envir), APIAddon_DontRegister);
  EXPECT_EQ(envir.addOnName[0], '\0');
  EXPECT_EQ(entries.registerFileTypes(), static_cast<GSErrCode>(0x81060001));
  EXPECT_EQ(entries.initialize(), static_cast<GSErrCode>(0x81060001));
  EXPECT_EQ(entries.releaseData(), static_cast<GSErrCode>(0x81060001));
  EXPECT_TRUE(HostKit::host().fileTypes().empty());
  EXPECT_TRUE(HostKit::host().installAttempts().empty());
}

TEST_F(AddonInProcess, LoadProtocolRegistersOneTypeAndInstallsBothHandlers) {
  // Has to come before the load protocol; without it the entries answer as in the test above.
  ASSERT_EQ(loader.handOverTable(), NoError);
  HostKit::LoadReport report;
  ASSERT_TRUE(loader.runLoadProtocol(APIApp_GSModeler, report));
  EXPECT_EQ(report.name, "Vel*morine Out");
  EXPECT_EQ(report.description.rfind("Vel*morine Render is a rendering package", 0), 0u);
  EXPECT_EQ(report.registration, NoError);
  EXPECT_EQ(report.initialization, NoError);
  // Stops the test here if the list is empty, because the lines below index its first element.
  ASSERT_EQ(HostKit::host().fileTypes().size(), 1u);
  const API_FTypeReg& reg = HostKit::host().fileTypes()[0].reg;
  EXPECT_EQ(reg.referenceNumber, 1);
  EXPECT_STREQ(reg.extension, "orv");
  EXPECT_EQ(reg.typeCode, GSTypeCode("TEXT"));
  EXPECT_EQ(reg.creatorCode, GSTypeCode("alhe"));
  EXPECT_EQ(reg.descriptionListId, 32500);
  EXPECT_EQ(reg.descriptionItem, 1);
  EXPECT_EQ(reg.methodFlags, 0x30u);
  EXPECT_EQ(HostKit::host().fileTypes()[0].description, "Velmorine R File");
  // Both the numbers and their order count: handler 1 is tried before handler 2.
  EXPECT_EQ(HostKit::host().installAttempts(), (std::vector<Int16>{1, 2}));
  EXPECT_EQ(loader.releaseData(), NoError);
}

TEST_F(AddonInProcess, TheResourceModuleLivesAsLongAsTheLibrary) {
  // SetUp has just opened the add-on, so the module opened last is the add-on's own.
  GSResModule module = RSLastOpenedModule();
  const RSResourceTable* table = RSGetModuleTable(module);
  ASSERT_NE(table, nullptr);
  EXPECT_STREQ(table->moduleName, "VelmorineR_Out");
  loader.close();
  // Asks again through the handle. The table pointer from before must not be followed once the
  // library is closed.
  EXPECT_EQ(RSGetModuleTable(module), nullptr);
}

TEST(SampleModel, LoadsAndSavesThroughTheAddon) {
  TempFolder folder;
  std::string output;
  // The sample is used in place, not copied into the folder, so this test does without the Velhost
  // fixture and its model.json.
  std::string model = std::string(ORV_TEST_DATA) + "/../../samples/house.json";
  EXPECT_EQ(runCommand(kVelhost + " save --addon '" + kAddon + "' --model '" + model + "' --type 1 --out '" +
                           folder.file("house.orv") + "'",
                       output),
            0);
  EXPECT_NE(output.find("velhost: result 0x00000000 (written)"), std::string::npos) << output;
  EXPECT_TRUE(folder.exists("house.orv"));
}

} // namespace

namespace {

std::string hexOf(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  // unsigned char keeps bytes from 0x80 up positive; as negative values they would index outside
  // digits. Byte 1 gives "01", byte 255 gives "ff".
  for (unsigned char c : bytes) {
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  return hex;
}

// "version data" of a preferences file.
std::string storedRecord(const std::string& json) {
  const std::string::size_type data = json.find("\"data\": \""), version = json.find("\"version\": ");
  // Hands back the whole text when a key is not found, so the failed comparison shows what the
  // file held.
  if (data == std::string::npos || version == std::string::npos) return json;
  const std::string::size_type start = data + 9;
  // The offsets 9 and 11 are the lengths of the two search texts, including the quote that opens
  // the data. A file with version 4 and data "0102" gives "4 0102".
  return json.substr(version + 11, json.find_first_not_of("0123456789", version + 11) - version - 11) + " " +
         json.substr(start, json.find('"', start) - start);
}

// The add-on's options record as --template leaves it in the preferences
// (the save itself is refused by the parallel projection, so the record is
// stored back as velhost made it).
TEST_F(Velhost, TemplateNamesTheFileInTheStoredOptions) {
#ifdef _WIN32
  const std::string orvTemplate = "C:\\studio\\t.orv", optTemplate = "C:\\studio\\t.opt";
#else
  // Neither file is created by the test; only the path has to reach the record. The paths go into
  // the command without quotes, so they must not contain spaces.
  const std::string orvTemplate = "/studio/t.orv", optTemplate = "/studio/t.opt";
#endif
  const char* parallel = R"({"projection": {"perspective": false}})";
  const std::string prefs = folder.file("prefs.json");
  EXPECT_EQ(save(1, "--prefs '" + prefs + "' --template " + orvTemplate, parallel), 1) << output;
  // The expected record starts as 284 zero bytes, so anything unexpected after the path or between
  // the fields breaks the comparison. Replacing as many bytes as the path is long keeps the size.
  std::string record(284, '\0');
  record[0] = 1;
  record.replace(8, orvTemplate.size(), orvTemplate);
  for (int row = 268; row < 274; ++row) record[static_cast<size_t>(row)] = 3;
  record[274] = 1;
  record[275] = 1;
  record[276] = 4;
  record[280] = 1;
  EXPECT_EQ(storedRecord(folder.read("prefs.json")), "1 " + hexOf(record)) << output;

  // A stored record keeps its rows and takes the version of the legacy export.
  std::string stored(284, '\0');
  // These values differ from those of the record velhost made above (1 instead of 3 in bytes 268
  // to 273, and 3 instead of 4 in byte 276), so a record built anew instead of kept would be
  // noticed.
  for (int row = 268; row < 275; ++row) stored[static_cast<size_t>(row)] = 1;
  stored[276] = 3;
  folder.write("prefs.json", "{\"version\": 1, \"data\": \"" + hexOf(stored) + "\"}");
  EXPECT_EQ(save(2, "--no-dialog --prefs '" + prefs + "' --template " + optTemplate, parallel), 1) << output;
  // Just byte 0 and the path may change in the record; the version beside it goes from 1 to 4.
  stored[0] = 1;
  stored.replace(8, optTemplate.size(), optTemplate);
  EXPECT_EQ(storedRecord(folder.read("prefs.json")), "4 " + hexOf(stored)) << output;

  // The path is 301 bytes long, above the limit of 255, and is turned down as a usage error with
  // status 2.
  EXPECT_EQ(save(1, "--template /" + std::string(300, 'a')), 2);
  EXPECT_TRUE(printed("--template needs a path of 1 to 255 bytes")) << output;
}

} // namespace
