// Reading host model files: the geometry built from contours, textures from
// files and inline pixels, environment records, and clear refusals.
#include <gtest/gtest.h>

#include "HostModelCompare.h"
#include "HostModelLoader.h"
#include "TempFolder.h"

namespace {

using HostKit::HostModel;

// Loads a text that must load. A refusal is reported through EXPECT_TRUE with the loader's
// message, but the test goes on with whatever the model then holds, so callers guard their
// indexing with ASSERT or at(). Relative file names in the text are resolved against base, by
// default the hostkit test data folder.
HostModel load(const std::string& text, const std::string& base = ORV_TEST_DATA "/hostkit") {
  HostModel model;
  std::string error;
  EXPECT_TRUE(HostKit::loadHostModelText(text, base, model, error)) << error;
  return model;
}

// The counterpart of load for texts that must be refused. It drops the model and hands back the
// message, which callers search for a part rather than compare whole.
std::string refusal(const std::string& text) {
  HostModel model;
  std::string error;
  EXPECT_FALSE(HostKit::loadHostModelText(text, ORV_TEST_DATA "/hostkit", model, error));
  return error;
}

// Edges are numbered in the order the contours first walk them. The first square makes 0-1, 1-2,
// 2-3 and 3-0 as edges 1 to 4; the second adds 1-4, 4-5 and 5-2 as 5 to 7, and its closing step
// 2-1 finds edge 2 again.
TEST(HostModelLoader, ContoursBecomeSharedEdgesWithSignedEdgeLists) {
  // Two squares sharing the edge 1-2; the second runs it backwards.
  HostModel model = load(R"({"elements": [{"bodies": [{
      "vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0],[2,0,0],[2,1,0]],
      "polygons": [{"contours": [[0,1,2,3]], "material": 2},
                   {"contours": [[1,4,5,2]]}]}]}]})");
  const HostKit::HostBody& body = model.elements.at(0).bodies.at(0);
  // Four edges and four edges with one shared make 7. ASSERT, because edges[1] is read below.
  ASSERT_EQ(body.edges.size(), 7u);
  EXPECT_EQ(body.edgeList(0).toVector(), (std::vector<Int32>{1, 2, 3, 4}));
  // The array counts from 0, but edge numbers and the vertex numbers inside an edge count from 1.
  // So edges[1] is edge 2, and it joins the file's vertices 1 and 2 as the pair 2, 3. Counting
  // from 1 leaves 0 free as the contour separator and lets a sign give the direction.
  EXPECT_EQ(body.edges[1], (std::pair<Int32, Int32>{2, 3}));
  // The second polygon walks 2-3 as 3 -> 2: the shared edge enters negated.
  EXPECT_EQ(body.edgeList(1).toVector(), (std::vector<Int32>{5, 6, 7, -2}));
  EXPECT_EQ(body.polygons[0].material, 2);
  // The text gives no normal, so it comes from the contour: counter-clockwise in the plane z = 0
  // points along +z.
  EXPECT_DOUBLE_EQ(body.polygons[0].normal.z, 1.0);
}

// Covers both ways of writing a polygon: vertex contours counting from 0, and edge lists whose
// edges and vertices count from 1. The raw list 1, -3, 0, 2 is no closed outline, yet it loads; it
// is there to show the direction of each edge.
TEST(HostModelLoader, HolesAreSeparatedByZeroAndRawEdgeListsGiveContours) {
  HostModel model = load(R"({"elements": [{"bodies": [{
      "vertices": [[0,0,0],[4,0,0],[4,4,0],[0,4,0],[1,1,0],[1,2,0],[2,2,0]],
      "polygons": [{"contours": [[0,1,2,3],[4,5,6]]}]},
     {"vertices": [[0,0,0],[1,0,0],[1,1,0]],
      "edges": [[1,2],[2,3],[3,1]],
      "polygons": [{"edges": [1,-3,0,2]}]}]}]})");
  const HostKit::HostBody& holed = model.elements[0].bodies[0];
  // The hole shares no edge with the outline, so its edges continue the numbering at 5. The 0
  // between the contours takes no edge number.
  EXPECT_EQ(holed.edgeList(0).toVector(), (std::vector<Int32>{1, 2, 3, 4, 0, 5, 6, 7}));
  const HostKit::HostBody& raw = model.elements[0].bodies[1];
  ASSERT_EQ(raw.polygons[0].contourCount, 2);
  EXPECT_EQ(raw.contour(0, 0).toVector(), (std::vector<Int32>{0, 0}));  // edge 1 forwards, edge 3 backwards
  // A contour lists the vertex each edge starts from, counted from 0. Edge 2 runs from vertex 2 to
  // 3, so it gives 1.
  EXPECT_EQ(raw.contour(0, 1).toVector(), (std::vector<Int32>{1}));
}

TEST(HostModelLoader, TexturesFromPngFilesAndInlinePixels) {
  // The first texture has a name and neither file nor pixels; it still loads and keeps its place,
  // so the others stay at 1 and 2.
  HostModel model = load(R"({"textures": [
      {"name": "dummy"},
      {"name": "caf\u00e9.png", "file": "texture2x2.png", "size": [0.5, 2]},
      {"name": "inline", "width": 2, "height": 1, "pixels": ["ff0000", "0000ff80"]}]})");
  ASSERT_EQ(model.textures.size(), 3u);
  const HostKit::HostTexture& png = model.textures[1];
  // The JSON escape stands for one character that takes two bytes in UTF-8; the model holds it as
  // the single byte E9.
  EXPECT_EQ(png.name, "caf\xe9.png");  // the host's code page
  EXPECT_EQ(png.width, 2);
  EXPECT_EQ(png.height, 2);
  EXPECT_DOUBLE_EQ(png.sizeX, 0.5);
  // Bytes B, G, R, A: red, green, blue, half-transparent white.
  EXPECT_EQ(png.pixels, (std::vector<UInt32>{0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0x80FFFFFFu}));
  // Inline pixels are written red, green, blue and optionally alpha, but stored with alpha in the
  // top byte. Six digits get alpha FF; 0000ff80 becomes 0x800000FF.
  EXPECT_EQ(model.textures[2].pixels, (std::vector<UInt32>{0xFFFF0000u, 0x800000FFu}));
}

TEST(HostModelLoader, EnvironmentRecordsAndPreferences) {
  HostModel model = load(R"({"application": {"kind": 2, "version": "GSModeler 2"},
      "projection": {"perspective": false, "eye": [1,2,3], "target": [4,5,6], "viewAngle": 45, "roll": 10},
      "photoRender": {"fog": true, "sun": true, "lamps": false, "antialias": 3, "size": [800, 600],
                      "skyColor": [0.1, 0.2, 0.3], "backgroundPicture": "sky.jpg"},
      "sun": {"intensity": 40, "fogLevel": 2, "azimuth": 90, "altitude": 15},
      "place": {"code": 7, "daylightSaving": true, "dayOfYear": 31, "minutes": 615, "north": 1.5},
      "places": [{"code": 7, "name": "Budapest", "latitude": 47, "longitude": 19, "timeZone": 1}],
      "preferences": {"version": 4, "data": "01 02 ff"},
      "faults": {"installFileTypeHandler:1": "0x81060001", "alert": -5},
      "emptySlots": ["convert"]})");
  EXPECT_EQ(model.applicationKind, 2);
  EXPECT_EQ(model.versionText, "GSModeler 2");
  EXPECT_EQ(model.projection.isPersp, 0);
  EXPECT_DOUBLE_EQ(model.projection.eyeY, 2);
  EXPECT_DOUBLE_EQ(model.projection.targetZ, 6);
  EXPECT_EQ(model.renderEffects.fogOn, 1);
  EXPECT_EQ(model.renderEffects.lampsOn, 0);
  EXPECT_EQ(model.renderEffects.antialiasLevel, 3);
  EXPECT_EQ(model.renderImage.width, 800);
  // The text has no switch for the picture; naming one in backgroundPicture turns this on.
  EXPECT_EQ(model.renderImage.useBackgroundPicture, 1);
  EXPECT_EQ(model.backgroundPicture, ORV_TEST_DATA "/hostkit/sky.jpg");
  EXPECT_EQ(model.sun.fogLevel, 2);
  EXPECT_EQ(model.place.minutes, 615);
  // Places are looked up by their code, here 7, not by their position in the array.
  EXPECT_EQ(model.places.at(7).longitude, 19);
  EXPECT_EQ(model.preferences.version, 4);
  // Spaces between the bytes are skipped. The cast is needed because 0xFF does not fit a signed
  // char inside braces.
  EXPECT_EQ(model.preferences.bytes, (std::vector<char>{1, 2, static_cast<char>(0xFF)}));
  // JSON has no hexadecimal numbers, so such a code is written as a text, while -5 below is a
  // plain integer.
  EXPECT_EQ(model.faults.at("installFileTypeHandler:1"), static_cast<GSErrCode>(0x81060001));
  EXPECT_EQ(model.faults.at("alert"), -5);
  EXPECT_EQ(model.emptySlots.count("convert"), 1u);
}

// Each message leads with the path to the faulty value, with positions counted from 0. In the
// first case contours[0][2] is vertex index 2 in a body of two vertices, hence the range 0 to 1.
TEST(HostModelLoader, RefusesBadInputNamingThePlace) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0]],
          "polygons": [{"contours": [[0,1,2]]}]}]}]})",
       "host model.elements[0].bodies[0].polygons[0].contours[0][2]: out of range 0 to 1"},
      {R"({"elements": [{"bodies": [{}]}]})", "host model.elements[0].bodies[0]: member \"vertices\" is missing"},
      {R"({"textures": [{"width": 2, "height": 2, "pixels": ["ff0000"]}]})",
       "host model.textures[0].pixels: width x height pixels are expected"},
      {R"({"textures": [{"width": 1, "height": 1, "pixels": ["ff00zz"]}]})",
       "host model.textures[0].pixels[0]: a pixel is written in hexadecimal"},
      {R"({"textures": [{"file": "missing.png"}]})", "host model.textures[0].file: cannot open image file"},
      {R"({"projection": {"eye": [1, 2]}})", "host model.projection.eye: 3 numbers are expected"},
      {R"({"preferences": {"data": "abc"}})",
       "host model.preferences.data: an even number of hexadecimal digits is expected"},
      {R"({"database": 9})", "host model.database: out of range 1 to 4"},
      {R"([1, 2])", "host model: an object is expected"},
  };
  for (const Case& c : cases) EXPECT_NE(refusal(c.text).find(c.message), std::string::npos) << refusal(c.text);
  EXPECT_NE(refusal("{ not json").find("parse error"), std::string::npos);
}

TEST(HostModelLoader, PreferencesFileRoundTrip) {
  HostKitTest::TempFolder folder;
  HostKit::HostPreferences prefs;
  prefs.version = 1;
  // A zero byte, a letter and a byte above 127: the data must not end at the zero, and 0x80 must
  // be written as two digits even where char is signed.
  prefs.bytes = {0, 'a', static_cast<char>(0x80)};
  std::string error;
  ASSERT_TRUE(HostKit::savePreferences(folder.file("p.json"), prefs, error)) << error;
  // Looks at the file itself, since a writer and a reader with the same mistake would still agree
  // with each other.
  EXPECT_NE(folder.read("p.json").find("\"data\": \"006180\""), std::string::npos);
  HostKit::HostPreferences back;
  ASSERT_TRUE(HostKit::loadPreferences(folder.file("p.json"), back, error)) << error;
  EXPECT_EQ(back.version, 1);
  EXPECT_EQ(back.bytes, prefs.bytes);
}

} // namespace

namespace {

// A misspelt member such as lamp for lamps must not load quietly as a model without lamps. Values
// are not converted either: 1 and null are no booleans, and "90" is no integer.
TEST(HostModelLoader, UnknownMembersAndWronglyTypedValuesAreRefusedByName) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"lamp": []})", "host model: unknown member \"lamp\""},
      {R"({"sun": {"colour": [1, 1, 1]}})", "host model.sun: unknown member \"colour\""},
      {R"({"lamps": [{"kind": 1, "falloff": 8, "cone": 0.5}]})", "host model.lamps[0]: unknown member \"cone\""},
      {R"({"materials": [{"name": "Brick", "diffuse": "90"}]})", "host model.materials[0].diffuse: an integer is expected"},
      {R"({"materials": [{"name": 5}]})", "host model.materials[0].name: a text is expected"},
      {R"({"photoRender": {"fog": 1}})", "host model.photoRender.fog: true or false is expected"},
      {R"({"photoRender": {"sun": null}})", "host model.photoRender.sun: true or false is expected"},
      {R"({"sun": {"azimuth": "east"}})", "host model.sun.azimuth: a number is expected"},
      {R"({"place": {"dayOfYear": 1.5}})", "host model.place.dayOfYear: an integer is expected"},
      {R"({"places": [{"code": 1, "lat": 47}]})", "host model.places[0]: unknown member \"lat\""},
      {R"({"cameras": [{"eye": [0, 0, 0], "views": 3}]})", "host model.cameras[0]: unknown member \"views\""},
      {R"({"cameraSets": [{"inUse": "yes"}]})", "host model.cameraSets[0].inUse: true or false is expected"},
      {R"({"elements": [{"bodies": [{"vertices": [], "polygon": []}]}]})",
       "host model.elements[0].bodies[0]: unknown member \"polygon\""},
      {R"({"textures": [{"name": "a", "colour": "red"}]})", "host model.textures[0]: unknown member \"colour\""},
      {R"({"modeler": {"tables": false}})", "host model.modeler: unknown member \"tables\""},
      {R"({"lamps": {"kind": 1}})", "host model.lamps: an array is expected"},
  };
  for (const Case& c : cases) EXPECT_NE(refusal(c.text).find(c.message), std::string::npos) << refusal(c.text);
  // Result codes may still be texts.
  HostModel model = load(R"({"faults": {"get3DComponent:8:2": "0x81060001"}})");
  EXPECT_EQ(model.faults.at("get3DComponent:8:2"), static_cast<GSErrCode>(0x81060001));
}

} // namespace

namespace {

// A model file whose size leaves no room behind its text in the last page,
// and the same text read from a pipe: both load as the text does.
TEST(HostModelLoader, FilesOfAnySizeAndPipesLoadAsTheirText) {
  HostKitTest::TempFolder folder;
  std::string text = R"({"elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0],[1,1,0]],
      "polygons": [{"contours": [[0,1,2]], "material": 2}]}]}, {"bodies": [{"vertices": [[0,0,5],[1,0,5],[1,1,5]],
      "polygons": [{"contours": [[2,1,0]]}]}]}], "lamps": [)";
  while (text.size() + 5 < 8192) text += text.back() == '[' ? "{}" : ",{}";
  // The loop stops with 8187 to 8189 characters, so 3 to 1 spaces and the two closing brackets
  // make exactly 8192. The subtraction therefore cannot wrap below zero.
  text += std::string(8192 - text.size() - 2, ' ') + "]}";
  ASSERT_EQ(text.size(), 8192u);
  HostModel fromText = load(text, folder.path());
  ASSERT_EQ(fromText.elements.size(), 2u);
  ASSERT_GT(fromText.lamps.size(), 1000u);
  folder.write("model.json", text);
  HostModel fromFile;
  std::string error;
  ASSERT_TRUE(HostKit::loadHostModel(folder.file("model.json"), fromFile, error)) << error;
  EXPECT_EQ(HostKitTest::differenceOf(fromFile, fromText), "");
#ifndef _WIN32
  // The writer of a pipe keeps its one reader.
  std::string output;
  // Opening a pipe for writing waits for a reader, so cat runs in the background. Its subshell
  // first lets go of the inherited output, or runCommand could wait for it while the loader has
  // not yet started to read.
  ASSERT_EQ(HostKitTest::runCommand("cd '" + folder.path() + "' && mkfifo pipe.json && "
                                    "((exec >/dev/null 2>&1 </dev/null; cat model.json > pipe.json) &)",
                                    output),
            0)
      << output;
  // A pipe does not tell its length beforehand and cannot be rewound, so the text has to be read
  // through to its end.
  HostModel fromPipe;
  ASSERT_TRUE(HostKit::loadHostModel(folder.file("pipe.json"), fromPipe, error)) << error;
  EXPECT_EQ(HostKitTest::differenceOf(fromPipe, fromText), "");
#endif
}

} // namespace
