// The legacy export's template reader over small template files: the scene
// records of an options file, the properties and lights of a database, the
// bounding of values with its note in the error file, and the whole export
// through velhost with a template.
#include <cstdio>
#include <unistd.h>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExportCheck.h"
#include "LegacyTemplateDatabase.h"
#include "LegacyTemplateOptions.h"
#include "LegacyTemplateReader.h"
#include "PlatformPaths.h"
#include "TempFolder.h"

namespace {

const std::string kData = std::string(ORV_TEST_DATA) + "/template";

// One reader is handed to each of these functions in turn, so each has to find its own records
// wherever the one before it stopped. The expected values are those of studio.OPT in the test
// data, so a change to that file needs a matching change here.
TEST(LegacyTemplateReader, OptionsFileRecords) {
  VEL::LegacyTemplateReader in;
  ASSERT_TRUE(in.open(kData + "/studio.OPT"));
  VEL::LegacyScene s;
  VEL::readTemplateAmbient(in, s.ambient);
  VEL::readTemplateBackground(in, s.background);
  VEL::readTemplateFog(in, s.fog);
  VEL::readTemplateCameras(in, s.cameras);
  VEL::readTemplateViewObjects(in, s.viewObjects);
  // Panoramas and links come out of one call: the links go to a list of their own, while each
  // panorama keeps a links value, checked below as 1.
  VEL::readTemplatePanoramas(in, s.panoramas, s.links);
  VEL::readTemplateHeliodon(in, s.heliodon, s.render);

  // No ambient token: the record is present with zeros.
  EXPECT_TRUE(s.ambient.present);
  // The three components are copied into a vector so that one check compares and prints them
  // together. The extra parentheses keep the commas inside the braces from being taken as
  // separators of macro arguments.
  EXPECT_EQ((std::vector<Int32>(s.ambient.values, s.ambient.values + 3)), (std::vector<Int32>{0, 0, 0}));
  EXPECT_TRUE(s.background.present && s.background.metasphere);
  EXPECT_EQ(s.background.metasphereAngle, 360);
  EXPECT_EQ(s.background.top.g, 20);
  // 0.5 written with a point is a fraction of 255: 127.5 + 0.25 truncated.
  EXPECT_EQ(s.background.bottom.r, 127);
  EXPECT_EQ(s.background.up.y, 1);
  EXPECT_EQ(s.fog.on, 1);
  EXPECT_DOUBLE_EQ(s.fog.middle, 0.4);
  EXPECT_EQ(s.fog.minimum, 0);  // only positive distances are taken
  EXPECT_EQ(s.fog.maximum, 800);
  // ASSERT ends the test when the count is wrong, because entries[0] and entries[1] are indexed
  // below without another check.
  ASSERT_EQ(s.cameras.entries.size(), 2u);
  const VEL::LegacyCamera& front = s.cameras.entries[0];
  EXPECT_STREQ(front.name, "Front");
  EXPECT_EQ(front.position.z, 300);
  EXPECT_EQ(front.up.y, 1);
  EXPECT_EQ(front.kind, 2);
  EXPECT_DOUBLE_EQ(front.roll, 0.1);
  EXPECT_EQ(front.focal, 45);
  EXPECT_EQ(front.real2, 1e30);
  const VEL::LegacyCamera& old = s.cameras.entries[1];
  EXPECT_STREQ(old.name, "Old");
  EXPECT_EQ(old.target.x, 4);
  EXPECT_DOUBLE_EQ(old.roll, 0.2);
  EXPECT_EQ(old.focal, 60);
  ASSERT_EQ(s.viewObjects.entries.size(), 1u);
  EXPECT_EQ(s.viewObjects.entries[0].horizontalStep, 30);
  EXPECT_EQ(s.viewObjects.entries[0].originAngle, -90);
  ASSERT_EQ(s.panoramas.entries.size(), 1u);
  // 35 is 32 + 2 + 1, so three separate bits have to come through the reading.
  EXPECT_EQ(s.panoramas.entries[0].flags, 35);
  EXPECT_EQ(s.panoramas.entries[0].links, 1);
  EXPECT_EQ(s.heliodon.minute, 30);
  EXPECT_EQ(s.heliodon.latitude, 48);
  EXPECT_FLOAT_EQ(s.heliodon.north, -90);
}

// The file offers 300 cameras and the list keeps 254, the first ones in file order. Numbering
// starts at 0, so the last name kept is C253 and the 46 cameras from C254 on are left out.
TEST(LegacyTemplateReader, CameraRecordTakesNoMoreThanItHolds) {
  HostKitTest::TempFolder folder;
  std::string text;
  for (int i = 0; i < 300; ++i) text += "-acam \"C" + std::to_string(i) + "\" 1 2 3 4 5 6 0 1 0 0 0 0 0 0 0 2 0 0 0 50 0\n";
  folder.write("many.OPT", text);
  VEL::LegacyTemplateReader in;
  ASSERT_TRUE(in.open(folder.file("many.OPT")));
  VEL::LegacyCameras cameras;
  VEL::readTemplateCameras(in, cameras);
  EXPECT_EQ(cameras.entries.size(), 254u);
  EXPECT_STREQ(cameras.entries.back().name, "C253");
}

// Each pass opens the file again with a new reader. withMaps may change only whether a map node
// stands in the chain; the number of properties, their names and their surface colours have to be
// the same in both passes.
TEST(LegacyTemplateReader, DatabasePropertiesWithAndWithoutMaps) {
  for (bool withMaps : {true, false}) {
    VEL::LegacyTemplateReader in;
    ASSERT_TRUE(in.open(kData + "/studio.DB"));
    // The same reader goes on to the table after this, so taking the count must leave the property
    // records still to be read.
    EXPECT_EQ(VEL::readTemplatePropertyCount(in), 2);
    VEL::LegacyPropertyTable table;
    VEL::readTemplateProperties(in, table, withMaps);
    ASSERT_EQ(table.entries.size(), 2u) << withMaps;
    const VEL::LegacyProperty& glass = table.entries[0];
    EXPECT_STREQ(glass.name, "Glass");
    EXPECT_STREQ(glass.shader, "glass.shd");
    EXPECT_EQ(glass.flags, 0);  // 0x100 and 0x80 cleared
    EXPECT_EQ(glass.smoothing, 0.5);
    EXPECT_EQ(glass.scale, 2.0);
    ASSERT_NE(glass.head, nullptr);
    EXPECT_EQ(glass.head->kind, VEL::LegacyNode::Surface);
    EXPECT_EQ(glass.head->colors[0].g, 20);
    EXPECT_EQ(glass.head->colors[3].r, 127);
    EXPECT_DOUBLE_EQ(glass.head->value1, 0.25);
    const VEL::LegacyProperty& wood = table.entries[1];
    EXPECT_STREQ(wood.name, "Wood");
    ASSERT_NE(wood.head, nullptr);
    // Points at the node expected to be the surface. Without maps that is the head itself; with
    // maps the head is the map and the surface follows it. The pointer only looks into the chain,
    // which wood.head goes on owning.
    const VEL::LegacyNode* surface = wood.head.get();
    if (withMaps) {
      ASSERT_EQ(wood.head->kind, VEL::LegacyNode::Map);
      EXPECT_STREQ(wood.head->fileName, "wood.jpg");
      EXPECT_STREQ(wood.head->folder, "TEXDIR");
      EXPECT_EQ(wood.head->sizeX, 100);
      // Masking with 3 checks the two lowest bits and leaves the other flags open.
      EXPECT_EQ(wood.head->flags & 3, 3);
      surface = wood.head->next.get();
      ASSERT_NE(surface, nullptr);
    }
    EXPECT_EQ(surface->kind, VEL::LegacyNode::Surface) << withMaps;
    EXPECT_EQ(surface->colors[0].r, 200) << withMaps;
  }
}

// The error file is written in the current folder: each test that writes it
// works in a folder of its own.
struct InFolder {
  // As a member, the folder is constructed before the constructor's body and destroyed after the
  // destructor's body. The process therefore enters a folder that already exists and has left it
  // again before this object goes away.
  HostKitTest::TempFolder folder;
  std::string previous;
  // If getcwd fails, for instance because the path is longer than the buffer, previous becomes "."
  // and the way back stays where it is. ADD_FAILURE is used since the ASSERT macros return from
  // the function, which a constructor does not allow.
  InFolder() {
    char cwd[4096];
    previous = ::getcwd(cwd, sizeof cwd) != nullptr ? cwd : ".";
    if (::chdir(folder.file("").c_str()) != 0) ADD_FAILURE() << "chdir";
  }
  ~InFolder() {
    if (::chdir(previous.c_str()) != 0) ADD_FAILURE() << "chdir back";
  }
};

// The four cases show what selects a light. HELIODON comes with the sun row and at version 40, but
// not at 30. The third light keeps the name "light #3" even when the sun is left out and it stands
// second in the list, so its number does not follow the filtered list.
TEST(LegacyTemplateReader, DatabaseLightsByTheRowsAndWithBoundedValues) {
  InFolder here;
  struct Case {
    bool sun, lamps;
    Int32 version;
    std::vector<std::string> names;
  } cases[] = {
      {true, true, 40, {"Sun", "Spot", "light #3", "HELIODON"}},
      {true, false, 40, {"Sun", "HELIODON"}},
      {false, true, 40, {"Spot", "light #3"}},
      {true, true, 30, {"Sun", "Spot", "light #3"}},
  };
  for (const Case& c : cases) {
    // Every case gets a new reader and a new list, so nothing read for one case can appear in the
    // next.
    VEL::LegacyTemplateReader in;
    ASSERT_TRUE(in.open(kData + "/studio.DB"));
    VEL::LegacyLights lights;
    VEL::readTemplateLights(in, lights, c.version, c.sun, c.lamps);
    std::vector<std::string> names;
    for (const VEL::LegacyLight& l : lights.entries) names.push_back(l.name);
    EXPECT_EQ(names, c.names) << c.sun << c.lamps << c.version;
  }
  VEL::LegacyTemplateReader in;
  ASSERT_TRUE(in.open(kData + "/studio.DB"));
  VEL::LegacyLights lights;
  // Lamps only, so entries[0] is the spot and entries[1] the third light of the file.
  VEL::readTemplateLights(in, lights, 40, false, true);
  ASSERT_EQ(lights.entries.size(), 2u);
  const VEL::LegacyLight& spot = lights.entries[0];
  EXPECT_EQ(spot.kind, VEL::kLegacySpot);
  EXPECT_EQ(spot.cone, 30);
  EXPECT_EQ(spot.sharpness, 1);  // 2 is out of range
  EXPECT_EQ(spot.color.g, 127);
  EXPECT_EQ(spot.nearDistance, 10);
  EXPECT_EQ(spot.farDistance, 500);
  // A text file of the platform: Windows ends its line with CR LF.
#ifdef _WIN32
  EXPECT_EQ(AddonTest::readFile("-ERRORS.ORV"), "unwanted value\r\n");
#else
  // The spot was also read in the loop above, yet one line is expected: the notes of earlier
  // readers must not pile up in the file.
  EXPECT_EQ(AddonTest::readFile("-ERRORS.ORV"), "unwanted value\n");
#endif
  // Without fields: a point light of power 1 (for 4.0 without "G": 5 - 4 x 1).
  const VEL::LegacyLight& plain = lights.entries[1];
  EXPECT_EQ(plain.kind, VEL::kLegacyPoint);
  EXPECT_EQ(plain.power, 1);
  EXPECT_NE(plain.flags & 4, 0);  // three equal components
}

// The main point is that every call returns. The texts stop inside a token, a record or a quoted
// name, or announce far more than follows: 99999999 properties, or 2000000000 at the place of an
// animation's point count. A reader that trusted such a number would loop or allocate without end.
TEST(LegacyTemplateReader, DamagedFilesEndWithoutHarm) {
  InFolder here;
  HostKitTest::TempFolder folder;
  const std::string texts[] = {"", "-acam", "# only a comment", "99999999\n##-P", "3\nm \"x\"", "-anim \"a\" 1 2 3 4 5 6 2000000000",
                               "1\n#\"P\"\nc 1 2 3", "\"unterminated"};
  for (const std::string& text : texts) {
    folder.write("bad.DB", text);
    VEL::LegacyTemplateReader in;
    ASSERT_TRUE(in.open(folder.file("bad.DB")));
    VEL::LegacyScene s;
    // The calls share one reader, so the later ones also run on a file whose end has already been
    // reached.
    VEL::readTemplateCameras(in, s.cameras);
    VEL::readTemplateAnimations(in, s.animations);
    VEL::LegacyPropertyTable table;
    VEL::readTemplateProperties(in, table, true);
    VEL::LegacyLights lights;
    VEL::readTemplateLights(in, lights, 40, true, true);
    // The camera record counts as present even after an empty file; only its list stays empty. The
    // table may hold one property at most, whatever number the file announced.
    EXPECT_TRUE(s.cameras.present) << text;
    EXPECT_LE(table.entries.size(), 1u) << text;
  }
}

} // namespace

namespace {

// A legacy export of the sample wall, then one with that export as template:
// the template's scene settings and camera come first and the host's same
// camera is not repeated; its lamp leads the lights, before the host's sun.
TEST(LegacyTemplateVelhost, AnExportAsTemplateOfTheNext) {
  HostKitTest::TempFolder folder;
  std::string output;
  const std::string model = std::string(ORV_TEST_DATA) + "/legexp/wall.json";
  // Runs one export and returns the exit code of velhost; output is shared by all calls and serves
  // as the failure message. The single quotes keep paths with blanks in one piece for the shell.
  auto save = [&](const std::string& out, const std::string& extra) {
    // velhost runs in the test's folder, where the reader's error file goes.
    return HostKitTest::runCommand("cd '" + folder.file("") + "' && " + std::string(VELHOST_PATH) + " save --addon '" +
                                       ADDON_PATH + "' --model '" + model +
                                       "' --type 2 --no-dialog --out '" + folder.file(out) + "' " + extra,
                                   output);
  };
  ASSERT_EQ(save("first.opt", ""), 0) << output;
  const std::string first = folder.read("first.opt");
  // The options are stored as tpl.OPT while the command below names tpl.opt, so on a
  // case-sensitive file system the export has to find the file under the other case of its
  // extension.
  folder.write("tpl.OPT", first);
  folder.write("tpl.DB", folder.read("first.DB"));
  ASSERT_EQ(save("second.opt", "--template '" + folder.file("tpl.opt") + "'"), 0) << output;
  const std::string second = folder.read("second.opt");
  // Cuts the text from one title up to, but not including, the next, and gives an empty string if
  // either is missing. The first title has to stand before the second, because b - a is an
  // unsigned length.
  auto section = [](const std::string& text, const char* from, const char* to) {
    const std::string::size_type a = text.find(from), b = text.find(to);
    return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
  };
  EXPECT_EQ(section(second, "BackGround", "Preview"), section(first, "BackGround", "Preview"));
  // Two missing sections would compare equal as empty strings, so this check gives the one above
  // its meaning.
  EXPECT_NE(section(first, "BackGround", "Preview"), "");
  const std::string cameras = section(second, "Vel*morine Cameras", "Heliodon Rendering Settings");
  // The first and the last match are at the same place, so there is no second camera line.
  EXPECT_EQ(cameras.find("-acam"), cameras.rfind("-acam")) << cameras;
  const std::string db = folder.read("second.DB");
  const std::string::size_type lamp = db.find("#Light 1"), sun = db.find("#Sun");
  ASSERT_NE(lamp, std::string::npos) << db;
  ASSERT_NE(sun, std::string::npos) << db;
  EXPECT_LT(lamp, sun);
  EXPECT_NE(db.find("# lights number :\r\n3\r\n"), std::string::npos) << db;

  // A template that is not there leaves the export going.
  ASSERT_EQ(save("third.opt", "--template '" + folder.file("gone.opt") + "'"), 0) << output;
  // The first export, with no template named at all, did have this section; naming one that cannot
  // be found leaves it out.
  EXPECT_EQ(folder.read("third.opt").find("BackGround"), std::string::npos);
}

} // namespace

namespace {

// The options dialog picks the template and its rows; the export follows them.
TEST(LegacyTemplateVelhost, TheDialogChoosesTheTemplateAndItsRows) {
  HostKitTest::TempFolder folder;
  std::string output;
  // The same string goes into the dialog script and into the hex comparison at the end, so both
  // have to use the host's form of the path.
  const std::string path = AddonTest::hostPath(kData + "/studio.OPT");
  folder.write("actions.txt", "click 10\nfile " + path + "\ncheck 22 on\ncheck 28 on\nclick 1\n");
  // No --template is passed here, so the template can only come from the dialog script. --prefs
  // names the file in which the stored record is looked up afterwards.
  ASSERT_EQ(HostKitTest::runCommand("cd '" + folder.file("") + "' && " + std::string(VELHOST_PATH) + " save --addon '" +
                                        ADDON_PATH + "' --model '" + std::string(ORV_TEST_DATA) +
                                        "/legexp/wall.json' --type 2 --out '" + folder.file("w.opt") +
                                        "' --dialog '" + folder.file("actions.txt") + "' --prefs '" +
                                        folder.file("prefs.json") + "'",
                                    output),
            0)
      << output;
  const std::string options = folder.read("w.opt"), database = folder.read("w.DB");
  const std::string::size_type front = options.find("-acam \"Front\""), old = options.find("-acam \"Old\""),
                               view = options.find("-acam \"ACCamera\"");
  ASSERT_NE(front, std::string::npos) << options;
  ASSERT_NE(view, std::string::npos) << options;
  // Old has no check of its own: if it were missing, old would be npos, the largest value, and the
  // comparison with view would fail.
  EXPECT_LT(front, old);
  EXPECT_LT(old, view);
  // The line end belongs to the search text so that a longer name starting the same way does not
  // match.
  const std::string::size_type spot = database.find("#Spot\r\n"), lamp = database.find("#Light 1\r\n");
  ASSERT_NE(spot, std::string::npos) << database;
  ASSERT_NE(lamp, std::string::npos) << database;
  EXPECT_LT(spot, lamp);
  // The record stored back names the template: use-template 1, then at byte 8 the path.
  std::string hex = "01";
  // Taking the bytes as unsigned keeps c >> 4 between 0 and 15 for bytes above 0x7F too. A slash,
  // 0x2f, becomes "2f".
  for (unsigned char c : path) {
    static const char digits[] = "0123456789abcdef";
    hex += digits[c >> 4];
    hex += digits[c & 15];
  }
  const std::string prefs = folder.read("prefs.json");
  EXPECT_NE(prefs.find("\"version\": 4"), std::string::npos) << prefs;
  // The leading 01 is followed by 3 + 4 zero bytes, which fills bytes 0 to 7, so the path starts
  // at byte 8. A path "/a" would be looked for as 0100000000000000 and then 2f61.
  EXPECT_NE(prefs.find(hex.substr(0, 2) + "000000" + "00000000" + hex.substr(2)), std::string::npos) << prefs;
}

} // namespace
