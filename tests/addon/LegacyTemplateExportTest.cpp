// The legacy export with a template pair: for each row of the options, off,
// from the template or from both, what the written options file and database
// hold and in which order (the template's content first).
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AddonHost.h"
#include "ExportCheck.h"
#include "IOLocation.h"
#include "OutputOptions.h"
#include "PlatformPaths.h"
#include "SaveHandlers.h"
#include "TempFolder.h"

namespace {

using Names = std::vector<std::string>;

// Folder of the studio pair, the template most of these tests use.
const std::string kData = std::string(ORV_TEST_DATA) + "/template";

// Host: materials Wood and Brick (a polygon each), one spot lamp, the sun,
// the 3D view's camera.
const char* kHost = R"("projection": {"perspective": true, "eye": [10, -5, 2], "target": [0, 0, 1], "viewAngle": 50},
  "photoRender": {"sun": true, "lamps": true, "skyColor": [0.25, 0.5, 0.75], "groundColor": [0.5, 0.5, 0.5]},
  "sun": {"color": [1, 1, 1], "ambient": [0.5, 0.5, 0.5], "intensity": 80, "azimuth": 0, "altitude": 90},
  "materials": [{"name": "Wood", "diffuse": 80, "surfaceColor": [0.5, 0.25, 1]}, {"name": "Brick", "diffuse": 50}],
  "lamps": [{"kind": 2, "position": [1, -2, 2.5], "direction": [0, 1, 0], "falloff": 5, "cosCone": 0.5, "radius": 0.1}],
  "elements": [{"bodies": [{"vertices": [[0, 0, 0], [2, 0, 0], [2, 0, 3], [0, 0, 3]],
                            "polygons": [{"contours": [[0, 1, 2]], "material": 1}, {"contours": [[0, 2, 3]], "material": 2}]}]}])";

std::string hex(const void* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < size; ++i) {
    // The cast to unsigned char matters: a plain char of 0x80 or more could be negative and index
    // before the digits. The high half is written first, so 0xA5 becomes "a5".
    unsigned char c = static_cast<const unsigned char*>(data)[i];
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

// Every match of pattern's first group, in order.
Names all(const std::string& text, const std::string& pattern) {
  Names out;
  const std::regex re(pattern);
  // The iterator refers to the expression and the text without copying them, so both have to
  // outlive the loop; a temporary regex would not do. Matches do not overlap: characters used by
  // one match cannot start the next.
  for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it) out.push_back((*it)[1]);
  return out;
}

class LegacyTemplateExport : public AddonTest::AddonHost {
protected:
  // In each source row 0 is off, 1 the host, 2 the template and 3 both, while additionalInfo is a
  // plain switch. The defaults give an export from the host alone. The source rows share the type
  // int so that a pointer to member can select any of them.
  struct Rows {
    int materials = 1, textures = 1, cameras = 1, viewObjects = 1, panoramas = 1, lights = 1, sun = 1;
    int additionalInfo = 0;
  };
  // Runs one export and reloads both written files into options and database, which the list
  // functions below search. The files are read back even when the export fails, so the result has
  // to be checked before their content is used.
  GSErrCode save(const Rows& rows, const std::string& templatePath, const std::string& extra = "") {
    VEL::OutputOptions o;
    // An empty path switches the template off, which is different from a path that leads nowhere.
    o.useTemplate = templatePath.empty() ? 0 : 1;
    std::strncpy(o.templatePath, templatePath.c_str(), sizeof o.templatePath - 1);
    o.materials = static_cast<UInt8>(rows.materials);
    o.textures = static_cast<UInt8>(rows.textures);
    o.cameras = static_cast<UInt8>(rows.cameras);
    o.viewObjects = static_cast<UInt8>(rows.viewObjects);
    o.panoramas = static_cast<UInt8>(rows.panoramas);
    o.lights = static_cast<UInt8>(rows.lights);
    o.sun = static_cast<UInt8>(rows.sun);
    o.additionalInfo = static_cast<UInt8>(rows.additionalInfo);
    o.format = VEL::kFormat40;
    // The options reach the add-on as stored preferences, a hex dump of the struct's own bytes, so
    // this test and the add-on have to be built with the same layout. The extra text stands before
    // more members and therefore has to end with a comma.
    use("{\"preferences\": {\"version\": 4, \"data\": \"" + hex(&o, sizeof o) + "\"}, " + extra + kHost + "}");
    location = IO::Location(folder.file("house.opt").c_str());
    HandlerParams params{};
    params.referenceNumber = 2;
    params.sourceKind = 5;
    params.destination = &location;
    params.destinationName = "house.opt";
    params.noDialog = true;
    GSErrCode result = VEL::SaveAsLegacy(&params);
    options = folder.read("house.opt");
    database = folder.read("house.DB");
    return result;
  }
  // The pattern uses up the line end on both sides of a name, so names on directly successive
  // lines would not all be found. It works because data lines stand between them.
  Names properties() const { return all(database, "\r\n#\"([^\"]*)\"\r\n"); }
  Names lights() const {
    // Property names also start with #, so the search begins at the lights heading. The heading
    // itself is not matched, as no line end precedes it in the cut text. Without a heading the
    // list is empty.
    const std::string::size_type at = database.find("# lights number :");
    return at == std::string::npos ? Names{} : all(database.substr(at), "\r\n#([^\r]*)\r\n");
  }
  Names cameras() const { return all(options, "-acam \"([^\"]*)\""); }
  Names viewObjects() const { return all(options, "-view_object \"([^\"]*)\""); }
  Names panoramas() const { return all(options, "-pano \"([^\"]*)\""); }

  HostKitTest::TempFolder folder;
  IO::Location location;
  std::string options, database;
};

TEST_F(LegacyTemplateExport, EachRowOffFromTheTemplateOrFromBoth) {
  const std::string studio = kData + "/studio.opt";
  // A null row means that nothing is changed from the defaults; the lists hold the names expected
  // in file order.
  struct Case {
    const char* what;
    int Rows::*row;
    int value;
    Names properties, lights, cameras, viewObjects, panoramas;
  };
  const Names hostProperties{"Wood", "Brick"}, hostLights{"Sun", "HELIODON", "Light 1"}, hostCameras{"ACCamera"},
      none{};
  // The sun row decides on Sun and HELIODON together, the lights row on the lamp "Light 1" and the
  // template's lights. The host camera stays even when the camera row is off or set to the
  // template, and so does the host's Brick when materials come from the template. The host has no
  // view objects or panoramas, so 2 and 3 give the same result for them.
  const Case cases[] = {
      {"all rows from the host", nullptr, 0, hostProperties, hostLights, hostCameras, none, none},
      // The template's Wood moves to the host Wood's place; Glass follows.
      {"materials from the template", &Rows::materials, 2, {"Wood", "Brick", "Glass"}, hostLights, hostCameras, none, none},
      {"materials from both", &Rows::materials, 3, {"Wood", "Brick", "Glass"}, hostLights, hostCameras, none, none},
      {"cameras off", &Rows::cameras, 0, hostProperties, hostLights, hostCameras, none, none},
      {"cameras from the template", &Rows::cameras, 2, hostProperties, hostLights, {"Front", "Old", "ACCamera"}, none, none},
      {"cameras from both", &Rows::cameras, 3, hostProperties, hostLights, {"Front", "Old", "ACCamera"}, none, none},
      {"view objects from the template", &Rows::viewObjects, 2, hostProperties, hostLights, hostCameras, {"Turn"}, none},
      {"view objects from both", &Rows::viewObjects, 3, hostProperties, hostLights, hostCameras, {"Turn"}, none},
      {"panoramas from the template", &Rows::panoramas, 2, hostProperties, hostLights, hostCameras, none, {"P1"}},
      {"panoramas from both", &Rows::panoramas, 3, hostProperties, hostLights, hostCameras, none, {"P1"}},
      {"lights off", &Rows::lights, 0, hostProperties, {"Sun", "HELIODON"}, hostCameras, none, none},
      {"lights from the template", &Rows::lights, 2, hostProperties, {"Spot", "light #3", "Sun", "HELIODON"}, hostCameras,
       none, none},
      {"lights from both", &Rows::lights, 3, hostProperties, {"Spot", "light #3", "Sun", "HELIODON", "Light 1"},
       hostCameras, none, none},
      {"sun off", &Rows::sun, 0, hostProperties, {"Light 1"}, hostCameras, none, none},
      {"sun from the template", &Rows::sun, 2, hostProperties, {"Sun", "HELIODON", "Light 1"}, hostCameras, none, none},
  };
  for (const Case& c : cases) {
    // Starts from the defaults on each pass, so a case differs from the host-only export in one
    // row at most.
    Rows rows;
    if (c.row != nullptr) rows.*(c.row) = c.value;
    ASSERT_EQ(save(rows, studio), NoError) << c.what;
    EXPECT_EQ(properties(), c.properties) << c.what;
    EXPECT_EQ(lights(), c.lights) << c.what;
    EXPECT_EQ(cameras(), c.cameras) << c.what;
    EXPECT_EQ(viewObjects(), c.viewObjects) << c.what;
    EXPECT_EQ(panoramas(), c.panoramas) << c.what;
  }
}

TEST_F(LegacyTemplateExport, TheTemplateSunIsItsOwnAndPolygonsKeepTheirHostProperty) {
  Rows rows;
  rows.materials = 3;
  rows.sun = 2;
  ASSERT_EQ(save(rows, kData + "/studio.opt"), NoError);
  // The template sun stands where the template put it (host sun: above the wall's centre).
  EXPECT_NE(database.find("#Sun\r\n100.000000  750.000000  0.000000  "), std::string::npos) << database;
  // The first polygon (host Wood) uses property 0, the second (Brick) property 1.
  EXPECT_NE(database.find("p 0 3 "), std::string::npos) << database;
  // Glass is added behind the host's two materials, so the order is Wood 0, Brick 1, Glass 2 and
  // the polygons' indices still point to the right property.
  EXPECT_NE(database.find("p 1 3 "), std::string::npos) << database;
  // The template's Wood keeps its own colours, not the host's.
  EXPECT_NE(database.find("#\"Wood\"\r\ne     200  150  100  "), std::string::npos) << database;
}

TEST_F(LegacyTemplateExport, SceneSettingsOnlyWithAdditionalInfo) {
  Rows rows;
  rows.additionalInfo = 1;
  rows.sun = 2;  // the host's sun would set the heliodon record
  ASSERT_EQ(save(rows, kData + "/studio.opt"), NoError);
  // These two background colours come from the template; the second half of the test shows that
  // they vanish with the switch off.
  EXPECT_NE(options.find("-bgtop 10  20  30  \r\n-bgbot 127  127  127  \r\n"), std::string::npos) << options;
  // No ambient token in the template: zeros.
  EXPECT_NE(options.find("-ambiant 0 0 0 \r\n"), std::string::npos) << options;
  EXPECT_NE(options.find("-atm_dens_midle 0.400000\r\n"), std::string::npos) << options;
  EXPECT_NE(options.find("-heliodon_h 1.000000 -90.000000 5 3 12 30"), std::string::npos) << options;

  // Only this switch changes between the two exports, so the differences below are due to it.
  rows.additionalInfo = 0;
  ASSERT_EQ(save(rows, kData + "/studio.opt"), NoError);
  EXPECT_EQ(options.find("-bgtop 10  20  30"), std::string::npos) << options;
  // The ambient line is still written, but with -33 in place of the zeros that stood for a
  // template without that token.
  EXPECT_NE(options.find("-ambiant -33 -33 -33"), std::string::npos) << options;
}

// The host names the pair in its code page ("Caf\xE9" for "Café"); the files
// have the file system's own form of that name.
TEST_F(LegacyTemplateExport, APairNamedOutsideAsciiIsRead) {
  const std::filesystem::path folderPath = std::filesystem::path(folder.file("house.opt")).parent_path();
  // Both halves of the pair are needed under the new name. It is built from wide characters on
  // Windows and from the UTF-8 bytes C3 A9 elsewhere.
  for (const char* ending : {".OPT", ".DB"}) {
#if defined(_WIN32)
    const std::filesystem::path onDisk = folderPath / (std::wstring(L"Caf\u00E9") + std::filesystem::path(ending).wstring());
#else
    const std::filesystem::path onDisk = folderPath / (std::string("Caf\xC3\xA9") + ending);
#endif
    std::filesystem::copy_file(kData + "/studio" + ending, onDisk);
  }
  Rows rows;
  rows.cameras = 2;
  // Here the last letter of the name is the single byte E9, which matches neither form on disk, so
  // the pair is found only if the name is converted first.
  ASSERT_EQ(save(rows, folder.file("Caf\xE9.opt")), NoError);
  // Front and Old exist only in the template; had the pair not been found, ACCamera would stand
  // alone.
  EXPECT_EQ(cameras(), (Names{"Front", "Old", "ACCamera"}));
}

TEST_F(LegacyTemplateExport, AMissingTemplateLeavesTheExportAsWithoutOne) {
  Rows rows;
  // Asks for both sources in three rows, so anything read from a template would show up in the
  // files.
  rows.materials = rows.cameras = rows.lights = 3;
  ASSERT_EQ(save(rows, ""), NoError);
  // Copies are needed because each later save() overwrites both members.
  const std::string plainOptions = options, plainDatabase = database;
  // A file that is not there, the test folder with an empty name and the bare root. None is empty,
  // so unlike the first export these run with the template switched on.
  for (const std::string& path : {folder.file("gone.opt"), folder.file(""), std::string("/")}) {
    ASSERT_EQ(save(rows, path), NoError) << path;
    EXPECT_EQ(options, plainOptions) << path;
    EXPECT_EQ(database, plainDatabase) << path;
  }
}

TEST_F(LegacyTemplateExport, MapFilesAreCopiedAndAMissingOneLeavesItsSurface) {
  std::filesystem::create_directories(folder.file("maps"));
  folder.write("maps/oak.jpg", "oak pixels");
  // Two properties, each with a map line and then a surface line. Only oak.jpg exists in the
  // folder, so Gone shows what happens when the map cannot be copied.
  const std::string db = std::string("# Number of property :\n2\n#\"Oak\"\n") + "m \"oak.jpg\" \"" + folder.file("maps") +
                         "/\" -1 0 0 0 0 0 1 -1 0 0 0 -1 0 0 100 100 0 0.5 0.5 X 0 Y 0 C 0 0 0 N 0 0 0 N N Y N P N "
                         "127 127 127 V 1.0 0 0 0 0 0 0 0 0 0 6.0\n"
                         "     e 10 20 30 0 0 0 0 0 0 0 0 0 0.0 1.0 0 0 0 0.0 1.0 0\n"
                         "#\"Gone\"\n"
                         "m \"gone.jpg\" \"" + folder.file("maps") +
                         "/\" -1 0 0 0 0 0 1 -1 0 0 0 -1 0 0 100 100 0 0.5 0.5 X 0 Y 0 C 0 0 0 N 0 0 0 N N Y N P N "
                         "127 127 127 V 1.0 0 0 0 0 0 0 0 0 0 6.0\n"
                         "     e 40 50 60 0 0 0 0 0 0 0 0 0 0.0 1.0 0 0 0 0.0 1.0 0\n"
                         "# points description :\n0\n# lines description :\n0\n# polygons description :\n0\n";
  folder.write("maps/tpl.DB", db);
  // The options half carries no settings, so whatever reaches the export comes from the database.
  folder.write("maps/tpl.OPT", "#\n");
  Rows rows;
  rows.materials = rows.textures = 3;
  ASSERT_EQ(save(rows, folder.file("maps/tpl.opt")), NoError);
  // The texture folder takes its name from the export: house.opt gives house_Textures.
  const std::string textures = folder.file("house_Textures");
  EXPECT_EQ(AddonTest::readFile(textures + "/oak.jpg"), "oak pixels");
  // The map line has to name the folder of the copy, not the template's own maps folder, or the
  // export would depend on the template staying where it is.
  EXPECT_NE(database.find("#\"Oak\"\r\nm     \"oak.jpg\" \"" + AddonTest::pathIn(textures, "") + "\" "), std::string::npos)
      << database;
  // The map whose file is missing gives way to its surface.
  EXPECT_NE(database.find("#\"Gone\"\r\ne     40  50  60  "), std::string::npos) << database;
  // The template's file is copied, not moved.
  EXPECT_EQ(AddonTest::readFile(folder.file("maps/oak.jpg")), "oak pixels");

  // The export as its own template: the copy already in the texture folder stays.
  ASSERT_EQ(save(rows, folder.file("house.opt")), NoError);
  // Source and target are now the same file, so a copy that emptied its target first would lose
  // the pixels.
  EXPECT_EQ(AddonTest::readFile(textures + "/oak.jpg"), "oak pixels");
  EXPECT_NE(database.find("#\"Oak\"\r\nm     \"oak.jpg\" \"" + AddonTest::pathIn(textures, "") + "\" "), std::string::npos)
      << database;
  // Wood and Brick are now in the host and in the template, yet each appears once: entries of the
  // same name are merged.
  EXPECT_EQ(properties(), (Names{"Wood", "Brick", "Oak", "Gone"}));

  // A failed export takes its copies away again.
  std::filesystem::remove_all(textures);
  // The folder was removed just before, so anything found there afterwards would be left over from
  // this failed run. The injected fault makes the host's get3DComponent call fail.
  EXPECT_EQ(save(rows, folder.file("maps/tpl.opt"), R"("faults": {"get3DComponent:7:1": -1}, )"),
            static_cast<GSErrCode>(0x81060001));
  EXPECT_FALSE(AddonTest::fileExists(textures + "/oak.jpg"));
  EXPECT_FALSE(AddonTest::fileExists(textures));
  EXPECT_EQ(AddonTest::readFile(folder.file("maps/oak.jpg")), "oak pixels");

  // Without the texture row the maps are left out when read.
  rows.textures = 1;
  ASSERT_EQ(save(rows, folder.file("maps/tpl.opt")), NoError);
  // With no map line, the property falls back on its surface colours, as it did for the missing
  // file.
  EXPECT_EQ(database.find("m     \"oak.jpg\""), std::string::npos) << database;
  EXPECT_NE(database.find("#\"Oak\"\r\ne     10  20  30  "), std::string::npos) << database;
}

} // namespace

namespace {

// More cameras and lights than the records hold: the records keep what fits,
// the template's first, and the host adds nothing to a full record.
TEST_F(LegacyTemplateExport, ATemplateBeyondTheRecordsCapacity) {
  std::string opt, db = "# Number of property :\n0\n# points description :\n0\n# lines description :\n0\n"
                        "# polygons description :\n0\n# lights number :\n200\n";
  // Camera number i is called Ci and stands at x = i, and the lights follow the same scheme, so
  // the names show which entries were kept.
  for (int i = 1; i <= 300; ++i)
    opt += "-acam \"C" + std::to_string(i) + "\" " + std::to_string(i) + " 0 0  0 0 0  0 1 0  0 0 0  0 0 0  2 0 0 0 50 0\n";
  for (int i = 1; i <= 200; ++i) db += "#L" + std::to_string(i) + "\n" + std::to_string(i) + " 0 0  255 255 255\n";
  folder.write("big.OPT", opt);
  folder.write("big.DB", db);
  Rows rows;
  rows.cameras = rows.lights = 3;
  ASSERT_EQ(save(rows, folder.file("big.opt")), NoError);
  const Names cameraNames = cameras();
  // Of 300 cameras the first 254 are kept, in order. C254 at the end also shows that ACCamera was
  // not added.
  ASSERT_EQ(cameraNames.size(), 254u);
  EXPECT_EQ(cameraNames.front(), "C1");
  EXPECT_EQ(cameraNames.back(), "C254");
  const Names lightNames = lights();
  ASSERT_EQ(lightNames.size(), 129u);
  // The last name being L129 shows that neither Sun, HELIODON nor the host's lamp got in.
  EXPECT_EQ(lightNames.back(), "L129");
  // The written count has to be the number kept, not the template's 200, because it tells a reader
  // how many lights follow.
  EXPECT_NE(database.find("# lights number :\r\n129\r\n"), std::string::npos);
  // Both files are whole: the database ends with its lights.
  EXPECT_EQ(database.substr(database.size() - 4), "\r\n\r\n");
}

} // namespace
