// The native export as the host runs it: saves through velhost (a process)
// and through the add-on's handler in this process, each written document
// read back through the library.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "AddonHost.h"
#include "ExportCheck.h"
#include "HostModelLoader.h"
#include "IOLocation.h"
#include "OutputOptions.h"
#include "SaveHandlers.h"
#include "TempFolder.h"

namespace {

using AddonTest::AddonHost;
using HostKit::host;
using HostKitTest::TempFolder;

// The literal is larger than a signed 32-bit integer can hold, hence the cast.
const GSErrCode kFailed = static_cast<GSErrCode>(0x81060001);

// n separate unit squares side by side, all of material 1.
std::string squaresModel(int n, const std::string& extra = "") {
  // Neighbouring squares repeat their common corners instead of sharing them, so n squares give 4n
  // points and n polygons in a single body. Square 1 spans x from 1 to 2 and uses vertices 4 to 7.
  std::string vertices, polygons;
  for (int i = 0; i < n; ++i) {
    std::string x0 = std::to_string(i), x1 = std::to_string(i + 1);
    vertices += (i ? "," : "") + ("[" + x0 + ",0,0],[" + x1 + ",0,0],[" + x1 + ",1,0],[" + x0 + ",1,0]");
    // Index of the square's first corner; the contour names it and the next three.
    std::string b = std::to_string(4 * i);
    polygons += (i ? "," : "") + ("{\"contours\": [[" + b + "," + std::to_string(4 * i + 1) + "," +
                                  std::to_string(4 * i + 2) + "," + std::to_string(4 * i + 3) + "]]}");
  }
  // The text in extra goes in unchanged between two members, so it has to be complete JSON members
  // ending in a comma, or empty.
  return "{\"materials\": [{\"name\": \"Paint\"}], " + extra + "\"elements\": [{\"bodies\": [{\"vertices\": [" +
         vertices + "], \"polygons\": [" + polygons + "]}]}]}";
}

// Saves with velhost as a process.
class VelhostSave : public ::testing::Test {
protected:
  // Returns the exit code of velhost, 0 for a written file, and leaves what it printed in output
  // for the failure messages. The paths stand in single quotes for the shell, so they must not
  // contain one.
  int save(const std::string& modelPath) {
    return HostKitTest::runCommand(std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" +
                                       modelPath + "' --type 1 --out '" + destination() + "'",
                                   output);
  }
  int saveModel(const std::string& json) {
    // The model lies in the same temporary folder as the destination, and both go with it.
    folder.write("model.json", json);
    return save(folder.file("model.json"));
  }
  std::string destination() const { return folder.file("house.orv"); }

  TempFolder folder;
  std::string output;
};

TEST_F(VelhostSave, TheSampleHouseComesBackWithItsPointsAndPolygons) {
  const std::string sample = std::string(SAMPLES_DIR) + "/house.json";
  ASSERT_EQ(save(sample), 0) << output;
  EXPECT_NE(output.find("velhost: result 0x00000000 (written)"), std::string::npos) << output;
  std::string bytes = AddonTest::readFile(destination());
  EXPECT_NE(bytes.find("<?Application name=\"ArchiCAD\" version=\"ArchiCAD 6.5 R1\"?>\n"), std::string::npos);

  HostKit::HostModel model;
  std::string error;
  ASSERT_TRUE(HostKit::loadHostModel(sample, model, error)) << error;
  AddonTest::ReadBack back = AddonTest::readBack(bytes);
  ASSERT_EQ(back.result, 0) << ::testing::PrintToString(back.messages);
  // The expected geometry is worked out from the model as loaded here, not from anything the
  // add-on wrote, so the two sides of the comparison are independent.
  AddonTest::Geometry expected = AddonTest::expectedGeometry(model);
  AddonTest::expectSameGeometry(back.geometry, expected);
  // The house has openings as holes, and one polygon with a texture of its own.
  size_t holes = 0;
  // One contour of each polygon is its outline; the others are holes.
  for (const AddonTest::Polygon& polygon : back.geometry.polygons) holes += polygon.contours.size() - 1;
  EXPECT_GE(holes, 5u);
  // One material more than the model lists, for the polygon that has a texture of its own.
  EXPECT_EQ(back.materials, static_cast<int>(model.materials.size()) + 1);
}

TEST_F(VelhostSave, TheApplicationIsNamedAfterTheHostKindWithItsVersionInUtf8) {
  struct Case {
    int kind;
    const char* pi;
  } cases[] = {
      {0, "<?Application name=\"ArchiCAD\" version=\"Caf\xc3\xa9 6.5\"?>"},
      {2, "<?Application name=\"GSModeler\" version=\"Caf\xc3\xa9 6.5\"?>"},
  };
  // C3 A9 is the UTF-8 form of a single accented letter. The model supplies these two bytes and
  // the document must contain the same two, not a one-byte form of the letter.
  for (const Case& c : cases) {
    std::string application = "\"application\": {\"kind\": " + std::to_string(c.kind) +
                              ", \"version\": \"Caf\xc3\xa9 6.5\"}, ";
    ASSERT_EQ(saveModel(squaresModel(1, application)), 0) << output;
    EXPECT_NE(AddonTest::readFile(destination()).find(c.pi), std::string::npos) << c.kind;
  }
}

// Saves through the add-on's handler in this process, where the host's state can be seen.
class HandlerSave : public AddonHost {
protected:
  // Loads the model into the host and calls the handler directly, so its error code comes back
  // unmapped and the host can be questioned afterwards. Each call in a test writes to the same
  // destination.
  GSErrCode save(const std::string& json, Int16 sourceKind = 5) {
    use(json);
    location = IO::Location(folder.file("house.orv").c_str());
    // Value-initialised, so that fields not set below are zero or null.
    HandlerParams params{};
    params.referenceNumber = 1;
    params.sourceKind = sourceKind;
    params.destination = &location;
    params.destinationName = "house.orv";
    return VEL::SaveAsOrv(&params);
  }
  bool written() const { return folder.exists("house.orv"); }

  TempFolder folder;
  // A member because the parameters hold its address while the handler runs.
  IO::Location location;
};

TEST_F(HandlerSave, ProcessWindowPhasesAndEveryRecordHandedBack) {
  ASSERT_EQ(save(squaresModel(3)), NoError);
  const std::vector<HostKit::ProcessEvent>& events = host().processEvents();
  // One event opens the window, two start a phase and the last closes it. Code and title are
  // joined so that a single comparison covers both.
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].code + events[0].title, "IPWDSaving Velmorine R File");
  EXPECT_EQ(events[0].value, 3);
  EXPECT_EQ(events[1].code + events[1].title, "SPRPSaving points");
  // Three squares of four corners each make 12 points, and below they make three polygons.
  EXPECT_EQ(events[1].value, 12);
  EXPECT_EQ(events[2].code + events[2].title, "SPRPSaving polygons");
  EXPECT_EQ(events[2].value, 3);
  EXPECT_EQ(events[3].code, "CPWD");
  // The last value reported equals the polygon total, so the second phase ran to its end.
  EXPECT_EQ(host().lastProcessValue(), 3);
  EXPECT_EQ(host().liveModelRecords(), 0u);
  EXPECT_EQ(host().liveModels(), 0);
  // Access to the 3D data was switched on once and off once, in that order.
  EXPECT_EQ(host().accessChanges(), (std::vector<Int32>{1, 0}));
  AddonTest::ReadBack back = AddonTest::readBack(AddonTest::readFile(folder.file("house.orv")));
  EXPECT_EQ(back.result, 0);
  EXPECT_EQ(back.geometry.points.size(), 12u);
  EXPECT_EQ(back.materials, 1);
}

// The record stored back after a save, byte for byte.
std::string storedOptions(UInt8 lights, UInt8 sun) {
  // Everything not set here has to be zero, byte 275 included, because the comparison covers the
  // whole record.
  std::string bytes(284, '\0');
  for (int offset = 268; offset <= 272; ++offset) bytes[static_cast<size_t>(offset)] = 1;
  bytes[273] = static_cast<char>(lights);
  bytes[274] = static_cast<char>(sun);
  bytes[276] = 4;  // format, little-endian
  bytes[280] = 1;  // native export
  return bytes;
}

// Two digits for each byte, the high half first: 0x5A becomes 5a. The loop variable is unsigned
// because a negative char would give an index outside the table.
std::string hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (unsigned char c : bytes) {
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

TEST_F(HandlerSave, StoredOptionsAreTakenOrReplacedByTheDefaultsFromTheHost) {
  // A record the native export itself could have stored: format 2, rows from the template.
  VEL::OutputOptions own;
  // These values differ from the defaults the host settings would give, so a record that was taken
  // can be told from one that was replaced.
  own.nativeExport = 1;
  own.format = 2;
  own.materials = 2;
  own.sun = 2;
  own.additionalInfo = 1;
  std::string ownBytes(reinterpret_cast<const char*>(&own), sizeof own);
  std::string ownStored = ownBytes;
  // Format 2 goes in and 4 comes back, while the other 283 bytes must return as they were.
  ownStored[276] = 4;

  VEL::OutputOptions wide = own;
  // 300 is 0x12C, stored as the bytes 2C 01 00 00. It does not fit into one byte, and the record
  // must be replaced as a whole.
  wide.format = 300;
  VEL::OutputOptions legacy = own;
  legacy.nativeExport = 0;
  legacy.format = 3;

  // The loop below sets the sun on and the lamps off, so the defaults have 0 for the lights and 1
  // for the sun.
  const std::string defaultsLampsOff = storedOptions(0, 1);
  struct Case {
    const char* what;
    std::string preferences;  // the host model's "preferences" member, or empty
    std::string stored;
  } cases[] = {
      {"nothing stored", "", defaultsLampsOff},
      {"the legacy export's version 4",
       "{\"version\": 4, \"data\": \"" + hex(std::string(reinterpret_cast<const char*>(&legacy), 284)) + "\"}",
       defaultsLampsOff},
      {"version 1 with format 300",
       "{\"version\": 1, \"data\": \"" + hex(std::string(reinterpret_cast<const char*>(&wide), 284)) + "\"}",
       defaultsLampsOff},
      {"version 1 of another size", "{\"version\": 1, \"data\": \"0102\"}", defaultsLampsOff},
      {"version 1 of the native export", "{\"version\": 1, \"data\": \"" + hex(ownBytes) + "\"}", ownStored},
  };
  // Each round is a complete save with one kind of stored record. The photorendering settings stay
  // the same, so a replaced record gives the same bytes in each of the first four cases.
  for (const Case& c : cases) {
    std::string extra = "\"photoRender\": {\"sun\": true, \"lamps\": false}, ";
    if (!c.preferences.empty()) extra += "\"preferences\": " + c.preferences + ", ";
    ASSERT_EQ(save(squaresModel(1, extra)), NoError) << c.what;
    const HostKit::HostPreferences& prefs = host().model().preferences;
    EXPECT_EQ(prefs.version, 1) << c.what;
    EXPECT_EQ(hex(std::string(prefs.bytes.begin(), prefs.bytes.end())), hex(c.stored)) << c.what;
  }
  // The lamps of the photorendering settings switch the lights on.
  ASSERT_EQ(save(squaresModel(1, "\"photoRender\": {\"sun\": false, \"lamps\": true}, ")), NoError);
  const HostKit::HostPreferences& prefs = host().model().preferences;
  // The opposite of the settings in the loop: lights 1 and sun 0. This shows that both bytes
  // follow the host and are not constants.
  EXPECT_EQ(hex(std::string(prefs.bytes.begin(), prefs.bytes.end())), hex(storedOptions(1, 0)));
}

TEST_F(HandlerSave, FailuresLeaveTheOlderFileAndCloseTheProcessWindow) {
  struct Case {
    const char* what;
    std::string extra;
    // Tells whether the fault strikes after the process window was opened. The preferences and
    // photorendering settings are read before that, the version text and the model after it.
    bool windowOpened;
  } cases[] = {
      {"preferences not readable", "\"faults\": {\"getPreferences\": \"0x81060001\"}, ", false},
      {"preferences not stored", "\"faults\": {\"setPreferences\": \"0x81060001\"}, ", false},
      {"photorendering settings not readable", "\"faults\": {\"environment:GREN\": \"0x81060001\"}, ", false},
      {"no version text", "\"faults\": {\"environment:GMAP\": \"0x81060001\"}, ", true},
      {"bodies not countable", "\"faults\": {\"get3DNum:1\": \"0x81060001\"}, ", true},
      {"a material not readable", "\"faults\": {\"get3DComponent:7\": \"0x81060001\"}, ", true},
  };
  for (const Case& c : cases) {
    // Written anew for each case, so a destination lost in one round cannot affect the next.
    folder.write("house.orv", "an older file");
    EXPECT_EQ(save(squaresModel(2, c.extra)), kFailed) << c.what;
    EXPECT_EQ(folder.read("house.orv"), "an older file") << c.what;
    EXPECT_FALSE(host().processWindowOpen()) << c.what;
    // The window is closed again by now, so the recorded events have to show whether it was ever
    // open.
    EXPECT_EQ(!host().processEvents().empty(), c.windowOpened) << c.what;
    EXPECT_EQ(host().liveModelRecords(), 0u) << c.what;
    EXPECT_TRUE(host().alerts().empty()) << c.what;
  }
}

TEST_F(HandlerSave, APolygonWithoutItsMaterialFailsTheWrite) {
  // Material 2 of a model with one material: the library refuses the polygon.
  std::string model = squaresModel(1);
  // The first "]]}" in the text closes the polygon's contours; the vertex list ends in "]]," and
  // does not match. The polygon then reads "contours": [[0,1,2,3]], "material": 2.
  model.replace(model.find("]]}"), 3, "]], \"material\": 2}");
  EXPECT_EQ(save(model), kFailed);
  EXPECT_FALSE(written());
}

TEST_F(HandlerSave, ADestinationThatCannotBeCreatedFails) {
  use(squaresModel(1));
  // The parameters are filled here because save() uses a path whose folder exists.
  location = IO::Location(folder.file("no such folder/house.orv").c_str());
  HandlerParams params{};
  params.referenceNumber = 1;
  params.sourceKind = 5;
  params.destination = &location;
  EXPECT_EQ(VEL::SaveAsOrv(&params), kFailed);
  EXPECT_FALSE(host().processWindowOpen());
}

TEST_F(HandlerSave, CancellingAfter2500PointsStopsAtTheThirdCheck) {
  use(squaresModel(1000));  // 4000 points
  host().setCancelAt(2500);
  location = IO::Location(folder.file("house.orv").c_str());
  HandlerParams params{};
  params.referenceNumber = 1;
  params.sourceKind = 5;
  params.destination = &location;
  // A cancel while the geometry is delivered ends the save as failed, not as cancelled.
  EXPECT_EQ(VEL::SaveAsOrv(&params), kFailed);
  // The numbers fit one check for each 1000 points: 1000 and 2000 are below the limit of 2500, and
  // 3000 is the first value past it. The last 1000 points are not delivered.
  EXPECT_EQ(host().cancelChecks(), 3);
  EXPECT_EQ(host().lastProcessValue(), 3000);
  EXPECT_FALSE(written());
  EXPECT_FALSE(host().processWindowOpen());
  EXPECT_EQ(host().liveModelRecords(), 0u);
}

TEST(OutputOptions, PlainResetKeepsTheKindOfExportAndItsDefaultFormat) {
  for (UInt8 native : {UInt8(0), UInt8(1)}) {
    VEL::OutputOptions options;
    // Filling the object with a value other than zero exposes each byte that plainReset leaves
    // alone, padding included.
    std::memset(static_cast<void*>(&options), 0x5A, sizeof options);
    // Set after the fill, because the reset keeps this field and chooses the format by it: 4 for
    // the native export, 3 for the legacy one.
    options.nativeExport = native;
    options.plainReset();
    std::string expected(284, '\0');
    expected[274] = 1;
    expected[276] = native ? 4 : 3;
    expected[280] = static_cast<char>(native);
    EXPECT_EQ(hex(std::string(reinterpret_cast<const char*>(&options), sizeof options)), hex(expected));
  }
}

} // namespace
