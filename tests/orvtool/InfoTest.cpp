// orvtool info: what a document holds, as text and as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

using Json = nlohmann::json;

// Runs orvtool's info command on documents written into the test's own folder and compares exit
// status, standard output and standard error with expected values. Text output goes through
// hasLine, which looks for whole lines; JSON output is parsed first and compared by value, so
// spacing and key order do not matter. The two image ids here are shared by the text test and the
// JSON test of the standard scene. writeLitScene supplies one richer document to the last two
// tests, which check the same data in both forms. The tests between them cover empty, oddly
// encoded, legacy and unreadable input.
const char* const kImage0 = "67452301AB89EFCD0102030405060708";
const char* const kImage1 = "1032547698BADCFE0807060504030201";

class Info : public OrvToolFixture {};

// Pads the label with blanks to 22 columns and looks for label and value as one complete line.
// "Points" has 6 characters, so 16 blanks follow before the 9, and a line ending in 91 would not
// match. A label of 22 characters or more gets no padding, which keeps the unsigned subtraction
// from wrapping.
bool hasLine(const std::string& text, const std::string& label, const std::string& value) {
  std::string padded = label + std::string(label.size() < 22 ? 22 - label.size() : 0, ' ');
  // The first line of the output has no newline before it, so it needs the second test: rfind with
  // position 0 can match at the very start and nowhere else.
  return text.find("\n" + padded + value + "\n") != std::string::npos || text.rfind(padded + value + "\n", 0) == 0;
}

TEST_F(Info, TextListsVersionsCountsBoxAndImages) {
  std::string file = writeScene("scene.orv");
  ToolResult result = runTool({"info", file});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  const std::string& out = result.out;
  // The values mirror what the fixture's standard scene holds. A change to that scene has to be
  // carried over here and into the JSON test below.
  struct {
    const char* label;
    std::string value;
  } lines[] = {
      {"File", file},
      {"Format", "native document"},
      {"File version", "5.0"},
      {"Library version", "2.01"},
      {"Read by", "COrvR interface revision 20"},
      {"Application", "orvtest 1.5"},
      {"Language", "en"},
      {"URL", "file:///scenes/house.orv"},
      {"Comment 0", "first comment"},
      {"Comment 1", "second comment"},
      {"Points", "9"},
      {"Polygons", "2"},
      {"Holes", "1"},
      {"Vertices", "11"},
      {"Materials", "2"},
      {"Images", "2"},
      {"Lights", "0"},
      {"Cameras", "0"},
      {"Object instances", "1"},
      {"Bounding box", "(0, -1.5, 0) - (10, 0, 9)"},
      {"Preview image", "3 x 2"},
      {"Image 0", std::string(kImage0) + "  2 x 2"},
      {"Image 1", std::string(kImage1) + "  1 x 3"},
  };
  // EXPECT instead of ASSERT lets the loop go on, so one run reports all the lines that differ.
  // The order of the lines is not checked here; the next statement only pins "File" to the start.
  for (const auto& line : lines) EXPECT_TRUE(hasLine(out, line.label, line.value)) << line.label << "\n" << out;
  EXPECT_EQ(out.rfind("File ", 0), 0u);
}

TEST_F(Info, JsonHoldsTheSameUnderStableKeys) {
  std::string file = writeScene("scene.orv");
  ToolResult result = runTool({"info", "--json", file});
  ASSERT_EQ(result.status, 0) << result.err;
  Json json = Json::parse(result.out);  // throws, failing the test, on invalid JSON
  std::vector<std::string> keys;
  for (auto it = json.begin(); it != json.end(); ++it) keys.push_back(it.key());
  // nlohmann's default object type iterates its keys in sorted order, so this list is alphabetical
  // whatever order the tool prints. Comparing whole vectors makes an added key fail just as a
  // missing one does.
  EXPECT_EQ(keys, (std::vector<std::string>{"application", "boundingBox", "cameraPaths", "cameras", "comments",
                                            "counts", "file", "fileVersion", "format", "heliodons", "images",
                                            "language", "library", "libraryVersion", "lights", "materials",
                                            "objectInstances", "panoramas", "parallelViews", "previewImage", "url",
                                            "viewObjects", "workingWindowViews"}));
  EXPECT_EQ(json["file"], file);
  EXPECT_EQ(json["format"], "native");
  // A braced list whose elements are all pairs starting with a string becomes a JSON object; other
  // lists, such as the comments below, become arrays.
  EXPECT_EQ(json["fileVersion"], (Json{{"major", 5}, {"minor", 0}}));
  EXPECT_EQ(json["libraryVersion"], "2.01");
  EXPECT_EQ(json["library"], (Json{{"revision", 20}, {"extendedRevision", 5}}));
  EXPECT_EQ(json["application"], (Json{{"name", "orvtest"}, {"version", "1.5"}}));
  EXPECT_EQ(json["language"], "en");
  EXPECT_EQ(json["url"], "file:///scenes/house.orv");
  EXPECT_EQ(json["comments"], (Json{"first comment", "second comment"}));
  const Json& counts = json["counts"];
  std::vector<std::string> countKeys;
  for (auto it = counts.begin(); it != counts.end(); ++it) {
    countKeys.push_back(it.key());
    EXPECT_TRUE(it.value().is_number_integer()) << it.key();
  }
  // Nine counts are compared by value below and eleven more are looked up by name, which makes 20.
  // Together with this size the checks fix the exact set of keys, so a new count needs both a name
  // and a new total.
  EXPECT_EQ(countKeys.size(), 20u);
  EXPECT_EQ(counts["points"], 9);
  EXPECT_EQ(counts["polygons"], 2);
  EXPECT_EQ(counts["holes"], 1);
  EXPECT_EQ(counts["vertices"], 11);
  EXPECT_EQ(counts["materials"], 2);
  EXPECT_EQ(counts["images"], 2);
  EXPECT_EQ(counts["lights"], 0);
  EXPECT_EQ(counts["cameras"], 0);
  EXPECT_EQ(counts["objectInstances"], 1);
  for (const char* key : {"lightGroups", "animations", "cameraPaths", "heliodons", "panoramas", "panoramaNodes",
                          "panoramaLinks", "viewObjects", "parallelViews", "workingWindowViews", "billboards"})
    EXPECT_TRUE(counts.contains(key)) << key;
  // JSON numbers compare by value, so it makes no difference whether the tool prints 10 or 10.0.
  EXPECT_EQ(json["boundingBox"], (Json{{"min", {0.0, -1.5, 0.0}}, {"max", {10.0, 0.0, 9.0}}}));
  EXPECT_EQ(json["previewImage"], (Json{{"width", 3}, {"height", 2}}));
  EXPECT_EQ(json["images"], (Json{{{"index", 0}, {"uuid", kImage0}, {"width", 2}, {"height", 2}},
                                  {{"index", 1}, {"uuid", kImage1}, {"width", 1}, {"height", 3}}}));
}

TEST_F(Info, EmptyDocumentGivesNullsAndZeros) {
  // Documents are given back through release(), so the smart pointer carries a deleter that calls
  // it. A failing ASSERT leaves the test early, and the document is still released then.
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> document(TdOrv::COrvMgr::createDocument(),
                                                                      [](TdOrv::COrvMgr* d) { d->release(); });
  ASSERT_NE(document, nullptr);
  ASSERT_EQ(writeDocument(document.get(), path("empty.orv")), 0);
  ToolResult result = runTool({"info", "--json", path("empty.orv")});
  ASSERT_EQ(result.status, 0) << result.err;
  Json json = Json::parse(result.out);
  EXPECT_EQ(json["application"], (Json{{"name", ""}, {"version", ""}}));
  // With no points there are no extents to report, so the box is null instead of a box of zeros,
  // which would look like a real point at the origin. Lists stay empty arrays and texts stay empty
  // strings.
  EXPECT_TRUE(json["boundingBox"].is_null());
  EXPECT_TRUE(json["previewImage"].is_null());
  EXPECT_EQ(json["images"], Json::array());
  EXPECT_EQ(json["comments"], Json::array());
  EXPECT_EQ(json["url"], "");
  EXPECT_EQ(json["counts"]["points"], 0);
}

// Document texts are bytes: quotes stay, bytes that are not UTF-8 become U+FFFD.
TEST_F(Info, JsonStaysValidForAnyDocumentText) {
  // In the comment, byte E9 would have to start a three-byte UTF-8 sequence, but a blank follows,
  // so it is invalid by itself. Byte 01 is valid UTF-8 but may appear in JSON only in escaped
  // form. The quotes need escaping too.
  SceneContent content;
  content.applicationName = "Say \"hi\"";
  content.applicationVersion = "2 \"beta\"";
  content.comments = {"caf\xE9 \x01"};
  std::string file = writeScene("odd.orv", content);
  ToolResult result = runTool({"info", "--json", file});
  ASSERT_EQ(result.status, 0) << result.err;
  // The parser throws on invalid UTF-8 and on raw control characters inside strings, so this line
  // is itself the check that the output is valid JSON.
  Json json = Json::parse(result.out);
  EXPECT_EQ(json["application"], (Json{{"name", "Say \"hi\""}, {"version", "2 \"beta\""}}));
  // EF BF BD is U+FFFD in UTF-8 and takes the place of the single byte E9. The control character
  // comes back unchanged once its escape is parsed.
  EXPECT_EQ(json["comments"], (Json{"caf\xEF\xBF\xBD \x01"}));
}

TEST_F(Info, LegacySceneIsReadWithItsDatabaseBesideIt) {
  // The options file names its database with a folder and in capitals; the
  // tool's stream finds "scene.db" beside it, ignoring case.
  writeFile(path("old.opt"), "opt db version 4 0\n-dbfile \"Scenes/SCENE.DB\"\n");
  // The 3 announces the three points that follow, and the "p" line joins points 0, 1 and 2 into
  // one polygon. The counts expected below come from these lines.
  writeFile(path("scene.db"), "0\n3\n0 0 0\n1 0 0\n0 1 0\n0\n1\np 0 3 0 1 2\n0\n");
  ToolResult result = runTool({"info", "--json", path("old.opt")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "");
  Json json = Json::parse(result.out);
  EXPECT_EQ(json["format"], "legacy");
  // These are the two numbers on the first line of the options file.
  EXPECT_EQ(json["fileVersion"], (Json{{"major", 4}, {"minor", 0}}));
  EXPECT_EQ(json["counts"]["points"], 3);
  EXPECT_EQ(json["counts"]["polygons"], 1);
  EXPECT_EQ(json["counts"]["objectInstances"], 1);
  // Legacy data keeps y and z in the older order; the tool's client sees them exchanged.
  EXPECT_EQ(json["boundingBox"], (Json{{"min", {0.0, 0.0, 0.0}}, {"max", {1.0, 0.0, 1.0}}}));
}

TEST_F(Info, LegacySceneWithoutItsDatabaseFailsWithTheReason) {
  // The folders in the database name are dropped: the expected message names "secret" in the same
  // folder as the options file, not two levels above it.
  writeFile(path("alone.opt"), "-dbfile \"../../secret\"\n");
  ToolResult result = runTool({"info", path("alone.opt")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  // The whole of standard error is compared, so the order counts: the library's own message, then
  // the file that could not be opened with the system's reason, then the closing line of the tool.
  EXPECT_EQ(result.err, "orvtool: " + path("alone.opt") + ": Can't open secondary stream!\n" + "orvtool: " +
                            path("alone.opt") + ": cannot open the database: " + path("secret") +
                            ": No such file or directory\n" + "orvtool: " + path("alone.opt") +
                            ": the library could not read the document\n");
}

// One unreadable input and the complaint it must cause. `expected` is compared as a prefix, so an
// empty string asks for no more than the tool's name and the path.
struct BadInput {
  const char* name;
  std::string bytes;     // written to the file (unless `create` is false)
  bool create;
  std::string expected;  // on standard error after "orvtool: PATH: "
  bool reachesLibrary;   // the library tried to read it
};

TEST_F(Info, BadFilesGiveAClearMessageAndStatusOne) {
  std::string scene = fileBytes(writeScene("scene.orv"));
  // Makes sure that half of the scene, used for cut.orv, is a real fragment of a document and not
  // next to nothing.
  ASSERT_GT(scene.size(), 100u);
  // A missing and an empty file are turned down before the library sees them, so they need no
  // closing line from it. For cut.orv the first message is left open, while the closing line is
  // still required.
  const BadInput cases[] = {
      {"missing.orv", "", false, "cannot open: No such file or directory\n", false},
      {"empty.orv", "", true, "empty file\n", false},
      {"page.orv", "<html><body/></html>", true, "XML mais pas ORV\n", true},
      {"v20.orv", "<?xml version=\"1.0\"?>\n<?Orv library=\"2.0\" file=\"5.0\"?>\n<Orv.File/>\n", true,
       "Not a valid orv file\n", true},
      {"cut.orv", scene.substr(0, scene.size() / 2), true, "", true},
  };
  for (const BadInput& c : cases) {
    std::string file = path(c.name);
    if (c.create) writeFile(file, c.bytes);
    for (const char* format : {"", "--json"}) {
      std::vector<std::string> args = {"info", file};
      // The empty string stands for text output and must not be passed on as an argument. Here
      // --json follows the file, while other tests put it first, so both orders have to work.
      if (*format) args.push_back(format);
      ToolResult result = runTool(args);
      EXPECT_EQ(result.status, 1) << c.name;
      EXPECT_EQ(result.out, "") << c.name;
      EXPECT_EQ(result.err.rfind("orvtool: " + file + ": " + c.expected, 0), 0u) << c.name << ": " << result.err;
      if (c.reachesLibrary) {
        const std::string last = "orvtool: " + file + ": the library could not read the document\n";
        // The size is compared first because an output shorter than `last` would make the
        // subtraction wrap, and compare throws when its start lies beyond the end of the string.
        EXPECT_TRUE(result.err.size() >= last.size() && result.err.compare(result.err.size() - last.size(), last.size(), last) == 0)
            << c.name << ": " << result.err;
      }
    }
  }
}

// A light in two groups (one of them named by the document), a current
// camera, a camera path and a sun with its place and time.
std::string writeLitScene(const std::string& file) {
  // Extends the fixture's scene, writes it to `file` and returns that same path, so that a call
  // can stand directly in the argument list of runTool. The document belongs to this function
  // until release().
  TdOrv::COrvMgr* doc = buildScene();
  TdOrv::IOrvLightsGroup* desk = doc->getLightsGroups()->newOrvObject(-1);
  // The id is what ties the lamp to the group: the same value is put into the lamp's own group
  // list below. The tool then shows the group's name, "Desk", instead of the id.
  TdOrv::COrvUUID deskId{0x01020304u, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
  desk->setID(deskId);
  desk->setName("Desk");
  TdOrv::COrvLight* lamp = doc->getLights()->newOrvObject(-1);
  lamp->setName("Lamp");
  lamp->setType(1);
  lamp->setActive(false);
  lamp->setPower(150);
  lamp->setPosition({1, 2, 3});
  lamp->setTarget({0, 0, -1});
  *lamp->getLightsGroups()->newOrvObject(-1) = deskId;
  TdOrv::COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
  camera->setName("Front");
  camera->setCurrent();
  camera->setPosition({10, 20, 30});
  camera->setTarget({0, 0, 0});
  camera->setFocal(35);
  // The scene already has an animation, so "Walk" becomes path 0 of animation 0, listed as 0.0.
  // "Drive" goes into a newly added animation and is listed as 1.0. Its duration is never set, and
  // the 4 seconds expected for it are the default.
  TdOrv::IOrvCameraPath* path = doc->getAnimations()->getOrvObject(0)->getCameraPaths()->newOrvObject(-1);
  path->setName("Walk");
  path->setDuration(12.5);
  for (int i = 0; i < 3; ++i) *path->getPoints()->newOrvObject(-1) = {i * 1.0, 0, 0};
  path->getCamKeys()->newOrvObject(-1);
  doc->getAnimations()->newOrvObject(-1)->getCameraPaths()->newOrvObject(-1)->setName("Drive");
  // Changes the heliodon the scene already has instead of adding one, so a single heliodon is
  // listed.
  TdOrv::COrvHeliodon* sun = doc->getHeliodons()->getOrvObject(0);
  sun->setName("Paris");
  // Longitude and latitude are in minutes of arc: 140 is 2 * 60 + 20, shown as 2 degrees 20', and
  // 2932 is 48 * 60 + 52, shown as 48 degrees 52'. The time zone is in minutes, so 60 is shown as
  // +01:00.
  sun->getPlace()->setLongitude(140);
  sun->getPlace()->setLatitude(2932);
  sun->getPlace()->setTimeZone(60);
  sun->getPlace()->setDaylight(true);
  sun->getTime()->setYear(2024);
  sun->getTime()->setMonth(6);
  sun->getTime()->setDay(21);
  sun->getTime()->setHour(9);
  sun->getTime()->setMinute(5);
  // ASSERT macros return without a value and cannot be used in a function that returns a string,
  // hence EXPECT.
  EXPECT_EQ(writeDocument(doc, file), 0);
  doc->release();
  return file;
}

TEST_F(Info, TextListsLightsCamerasPathsAndHeliodons) {
  ToolResult result = runTool({"info", writeLitScene(path("lit.orv"))});
  ASSERT_EQ(result.status, 0) << result.err;
  // The bytes C2 B0 are the degree sign in UTF-8. The literals are split after them because a hex
  // escape takes in as many hex digits as follow, and "20" or "52" would become part of it.
  struct {
    const char* label;
    std::string value;
  } lines[] = {
      {"Light 0", "\"Lamp\"  spot, off, power 150, at (1, 2, 3) to (0, 0, -1), groups "
                  "F092CFC9DFD311D88A90000D933587A4, Desk"},
      {"Camera 0", "\"Front\"  current, at (10, 20, 30) to (0, 0, 0), focal 35"},
      {"Camera path 0.0", "\"Walk\"  3 points, 1 keys, 12.5 s"},
      {"Camera path 1.0", "\"Drive\"  0 points, 0 keys, 4 s"},
      {"Camera paths", "2"},
      {"Heliodon 0", "\"Paris\"  2024-06-21 09:05, longitude 2\xC2\xB0" "20', latitude 48\xC2\xB0" "52', time zone "
                     "+01:00, daylight saving"},
  };
  for (const auto& line : lines) EXPECT_TRUE(hasLine(result.out, line.label, line.value)) << line.label << "\n" << result.out;
}

TEST_F(Info, JsonListsLightsCamerasPathsAndHeliodons) {
  ToolResult result = runTool({"info", "--json", writeLitScene(path("lit.orv"))});
  ASSERT_EQ(result.status, 0) << result.err;
  Json json = Json::parse(result.out);
  EXPECT_EQ(json["lights"], Json::parse(R"([{"name": "Lamp", "type": "spot", "active": false, "power": 150.0,
      "position": [1.0, 2.0, 3.0], "target": [0.0, 0.0, -1.0],
      "groups": ["F092CFC9DFD311D88A90000D933587A4", "Desk"]}])"));
  EXPECT_EQ(json["cameras"], Json::parse(R"([{"name": "Front", "current": true, "position": [10.0, 20.0, 30.0],
      "target": [0.0, 0.0, 0.0], "focal": 35.0}])"));
  EXPECT_EQ(json["cameraPaths"], Json::parse(R"([{"animation": 0, "index": 0, "name": "Walk", "points": 3,
      "keys": 1, "duration": 12.5}, {"animation": 1, "index": 0, "name": "Drive", "points": 0, "keys": 0,
      "duration": 4.0}])"));
  // The total runs over both animations, with one path in each.
  EXPECT_EQ(json["counts"]["cameraPaths"], 2);
  // JSON keeps the stored numbers, 140, 2932 and 60, where the text form turns them into degrees
  // and hours.
  EXPECT_EQ(json["heliodons"], Json::parse(R"([{"name": "Paris", "active": true,
      "time": {"year": 2024, "month": 6, "day": 21, "hour": 9, "minute": 5},
      "place": {"longitude": 140, "latitude": 2932, "timeZone": 60, "daylight": true}}])"));
}

} // namespace
} // namespace OrvToolTest
