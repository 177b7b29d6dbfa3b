// The scene steps of the native export, seen in the document the exporter
// wrote: background, ambient light and fog; view objects; the sun light and
// the heliodon; lamps; cameras; and each switch of the options and the
// photorendering settings.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "Host.h"
#include "PlatformPaths.h"
#include "SceneSave.h"

namespace {

using AddonTest::SceneSave;
using AddonTest::StoredOptions;
using HostKit::host;

constexpr double kPi = 3.14159265358979323846;
// The result expected from a failed export. Some cases below inject this same code as the fault
// and others inject -1 or -5, and the export must return this one value for all of them.
const GSErrCode kFailed = static_cast<GSErrCode>(0x81060001);

void expectColor(const int actual[3], int r, int g, int b, const std::string& what) {
  EXPECT_EQ(actual[0], r) << what;
  EXPECT_EQ(actual[1], g) << what;
  EXPECT_EQ(actual[2], b) << what;
}

// The tolerance absorbs the noise of trigonometry and of turning metres into centimetres. At
// altitude 90 the computed cosine is about 6e-17, so 800 times it is not exactly 0, yet it lies
// far below 1e-9.
void expectVector(const TdOrv::COrvVector& v, double x, double y, double z, const std::string& what) {
  EXPECT_NEAR(v.x, x, 1e-9) << what;
  EXPECT_NEAR(v.y, y, 1e-9) << what;
  EXPECT_NEAR(v.z, z, 1e-9) << what;
}

// The values a fresh document holds, for the steps that must leave them alone.
AddonTest::SceneSnapshot freshDocument() {
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument();
  AddonTest::SceneSnapshot scene = AddonTest::snapshot(*document);
  // The release must follow the snapshot, which reads through the document's objects. The returned
  // value holds copies and stays valid afterwards.
  document->release();
  return scene;
}

// The text has no braces and no trailing comma, so callers add the separators. The lamps use kinds
// 0, 2, 1 and 7, and the later ones leave out members to show what is written then. The only
// camera set has kind 1 and gives a view object from source kind 5, but a camera from source kind
// 6.
const char* kLampsAndSets = R"(
  "lamps": [{"kind": 0, "color": [1, 0.5, 0.25], "position": [1, 2, 3], "direction": [0, 0, -1], "cosCone": 0.5,
             "radius": 0.1, "falloff": 8},
            {"kind": 2, "color": [0, 1, 0], "position": [-1, 0.5, 2], "direction": [1, 0, 0], "cosCone": 0.0,
             "radius": 0.25, "falloff": 5},
            {"kind": 1, "position": [0, 0, 1], "direction": [0, 1, 0], "cosCone": 1.0, "radius": 0, "falloff": 2},
            {"kind": 7, "position": [0, 0, 0], "cosCone": 2.5}],
  "cameraSets": [{"name": "Turntable", "kind": 1, "firstCamera": 1}],
  "cameras": [{"eye": [0, -5, 1], "target": [0, 0, 1], "center": [1, 2, 0], "radius": 12, "objectViewAngle": 0.8,
               "horizontalViews": 12, "verticalViews": 3}],
  "projection": {"eye": [15, -11, 3.2], "target": [4, 3, 1.6], "viewAngle": 55, "roll": 10})";

// The expected counts are sums: four lamps and one sun make 5 lights, and the exported heliodon
// joins the one a fresh document already holds, which makes 2. The sun's switch governs the sun
// light and the heliodon together, so turning it off gives 4 lights and 1 heliodon.
TEST_F(SceneSave, EachSwitchOfTheOptionsAndThePhotorenderingSettings) {
  struct Case {
    const char* what;
    StoredOptions options;
    bool sunOn, lampsOn;
    size_t lights, heliodons, cameras, viewObjects;
  };
  StoredOptions all;
  // Copies the options that take everything from the host and changes one field, picked by a
  // pointer to member, so a row built with it differs from the first row in that option alone.
  auto with = [&](int StoredOptions::*member, int value) {
    StoredOptions o = all;
    o.*member = value;
    return o;
  };
  // The sun and the lamps need both their photorendering setting and the host as their source.
  // Sources 0 and 2 give the same counts, since in either case nothing is taken from the host.
  const Case cases[] = {
      {"everything from the host", all, true, true, 5, 2, 1, 1},
      {"sun off in the photorendering settings", all, false, true, 4, 1, 1, 1},
      {"lamps off in the photorendering settings", all, true, false, 1, 2, 1, 1},
      {"both off", all, false, false, 0, 1, 1, 1},
      {"sun from the template", with(&StoredOptions::sun, 2), true, true, 4, 1, 1, 1},
      {"sun not taken", with(&StoredOptions::sun, 0), true, true, 4, 1, 1, 1},
      {"lights from the template", with(&StoredOptions::lights, 2), true, true, 1, 2, 1, 1},
      {"lights not taken", with(&StoredOptions::lights, 0), true, true, 1, 2, 1, 1},
      {"cameras from the template", with(&StoredOptions::cameras, 2), true, true, 5, 2, 0, 1},
      {"cameras not taken", with(&StoredOptions::cameras, 0), true, true, 5, 2, 0, 1},
      {"view objects from the template", with(&StoredOptions::viewObjects, 2), true, true, 5, 2, 1, 0},
      {"view objects not taken", with(&StoredOptions::viewObjects, 0), true, true, 5, 2, 1, 0},
  };
  for (const Case& c : cases) {
    std::string photo = std::string("\"photoRender\": {\"sun\": ") + (c.sunOn ? "true" : "false") +
                        ", \"lamps\": " + (c.lampsOn ? "true" : "false") + "}, ";
    ASSERT_EQ(save(photo + "\"preferences\": " + c.options.json() + ", " + kLampsAndSets + ", " +
                   AddonTest::boxElements()),
              NoError)
        << c.what;
    // save() empties the scene first, so without this check a hook that did not run would show up
    // only as wrong counts.
    ASSERT_TRUE(hooked) << c.what;
    EXPECT_EQ(scene.lights.size(), c.lights) << c.what;
    EXPECT_EQ(scene.heliodons.size(), c.heliodons) << c.what;
    EXPECT_EQ(scene.cameras.size(), c.cameras) << c.what;
    EXPECT_EQ(scene.viewObjects.size(), c.viewObjects) << c.what;
    // Two heliodons mean that the sun was exported, and its light must then come before the lamps.
    // The test for an empty list protects front() when the count above has already failed, because
    // EXPECT does not stop the test.
    if (c.heliodons == 2 && !scene.lights.empty()) {
      EXPECT_EQ(scene.lights.front().name, "Sun") << c.what;
    }
    // Four or more lights mean that the lamps are present. Their numbers count lamps only, so the
    // last one is Light 4 with or without the sun in front.
    if (c.lights >= 4) {
      EXPECT_EQ(scene.lights.back().name, "Light 4") << c.what;
    }
  }
  // View objects come only from the 3D window's view; from the front window's
  // model the floor plan's sets give cameras instead.
  ASSERT_EQ(save("\"preferences\": " + all.json() + ", " + kLampsAndSets + ", " + AddonTest::boxElements(), 6), NoError);
  EXPECT_TRUE(scene.viewObjects.empty());
  ASSERT_EQ(scene.cameras.size(), 1u);
  // The name is made of the set's name, an underscore and the number of the camera record, here 1.
  EXPECT_EQ(scene.cameras[0].name, "Turntable_1");
}

TEST_F(SceneSave, BackgroundAmbientAndFogFromTheHost) {
  // LEVEL is a placeholder and not valid JSON, so it must be replaced by a number before each
  // save.
  const std::string environment = R"(
    "photoRender": {"fog": true, "skyColor": [0.55, 0.7, 0.95], "groundColor": [0.4, 0.35, 0.3]},
    "sun": {"ambient": [1.5, 2.0, 0.5], "fogColor": [0.5, 0.25, 1], "fogLevel": LEVEL},)";
  // A density of -1 marks a row where the fog is not used. It is not compared; the fresh
  // document's densities are expected instead.
  struct Case {
    int level;
    bool used;
    double density;
  } cases[] = {{0, false, -1}, {1, true, 0.1}, {2, true, 0.5}, {3, true, 0.7}, {4, false, -1}};
  const AddonTest::SceneSnapshot fresh = freshDocument();
  for (const Case& c : cases) {
    std::string members = environment;
    members.replace(members.find("LEVEL"), 5, std::to_string(c.level));
    ASSERT_EQ(save(members + AddonTest::boxElements()), NoError) << c.level;
    const std::string what = "fog level " + std::to_string(c.level);
    // Each channel is multiplied by 255 and truncated, not rounded: 0.55 gives 140.25 and so 140,
    // 0.7 gives 178.5 and so 178.
    expectColor(scene.backgroundColor, 140, 178, 242, what);
    expectColor(scene.backgroundSecondColor, 102, 89, 76, what);
    expectVector(scene.backgroundUp, 0, 0, 1, what);
    EXPECT_EQ(scene.backgroundUrl, fresh.backgroundUrl) << what;
    // v x 60 - 63, truncated and kept in 8 bits: 27, 57 and -33 as 223.
    expectColor(scene.ambient, 27, 57, 223, what);
    EXPECT_EQ(scene.fogUsed, c.used) << what;
    // Colour and scale are expected at every level, including 0 and 4 where the fog is marked as
    // not used.
    expectColor(scene.fogColor, 127, 63, 255, what);
    EXPECT_EQ(scene.fogScale, 5.0) << what;
    // A used level puts the same density into all three fields, for example 0.5 at level 2. At
    // levels 0 and 4 the document keeps its own three values.
    const double low = c.used ? c.density : fresh.fogLow, medium = c.used ? c.density : fresh.fogMedium,
                 high = c.used ? c.density : fresh.fogHigh;
    EXPECT_DOUBLE_EQ(scene.fogLow, low) << what;
    EXPECT_DOUBLE_EQ(scene.fogMedium, medium) << what;
    EXPECT_DOUBLE_EQ(scene.fogHigh, high) << what;
  }
  // Fog off in the photorendering settings leaves the atmosphere alone.
  std::string noFog = environment;
  noFog.replace(noFog.find("LEVEL"), 5, "2");
  // The length 11 covers the quoted key, the colon, the space and the word true. The level stays
  // at 2, which would use the fog, so the switch alone accounts for the unchanged atmosphere.
  noFog.replace(noFog.find("\"fog\": true"), 11, "\"fog\": false");
  ASSERT_EQ(save(noFog + AddonTest::boxElements()), NoError);
  EXPECT_EQ(scene.fogUsed, fresh.fogUsed);
  EXPECT_EQ(scene.fogScale, fresh.fogScale);
  expectColor(scene.fogColor, fresh.fogColor[0], fresh.fogColor[1], fresh.fogColor[2], "no fog");

  // A background picture is referenced instead of the colours.
  folder.write("sky.jpg", "picture");
  ASSERT_EQ(save("\"photoRender\": {\"skyColor\": [1, 0, 0], \"backgroundPicture\": \"" +
                 AddonTest::jsonText(folder.file("sky.jpg")) + "\"}, " + AddonTest::boxElements()),
            NoError);
  EXPECT_EQ(scene.backgroundUrl, AddonTest::fileUrlOf(folder.file("sky.jpg")));
  // The model asks for a red sky as well, so unchanged colours show that the picture takes
  // precedence.
  expectColor(scene.backgroundColor, fresh.backgroundColor[0], fresh.backgroundColor[1], fresh.backgroundColor[2],
              "picture");

  // With the scene settings taken from the template nothing of this is touched.
  StoredOptions fromTemplate;
  // The same environment is sent again with a fog level that would be used, so unchanged values
  // come from this option and not from missing input.
  fromTemplate.additionalInfo = 1;
  std::string members = environment;
  members.replace(members.find("LEVEL"), 5, "2");
  ASSERT_EQ(save(members + "\"preferences\": " + fromTemplate.json() + ", " + AddonTest::boxElements()), NoError);
  expectColor(scene.backgroundColor, fresh.backgroundColor[0], fresh.backgroundColor[1], fresh.backgroundColor[2],
              "template");
  expectColor(scene.ambient, fresh.ambient[0], fresh.ambient[1], fresh.ambient[2], "template");
  EXPECT_EQ(scene.fogUsed, fresh.fogUsed);
  EXPECT_EQ(scene.fogScale, fresh.fogScale);
}

// The sun stands at the centre plus 800 x (cos altitude x cos azimuth, cos altitude x sin azimuth,
// sin altitude). Azimuth 0 therefore points along +x and 90 along +y, and altitude 30 lifts the
// sun by 800 x 0.5 = 400, to z = 550.
TEST_F(SceneSave, TheSunLooksAtTheModelCentreFromItsAzimuthAndAltitude) {
  // The box spans (0, 0, 0) to (4, 2, 3) m: centre (200, 100, 150) cm, largest
  // extent 4 m, so the sun stands 800 cm from the centre.
  struct Case {
    double azimuth, altitude;
    // The intensity scales the colour while the power stays at 40. With white, 80 gives 255 and 40
    // gives 127; the blue at 200 is held at 255. A channel of 0.5 at intensity 80 is expected as
    // 126, one below the plain truncation of 127.5, so the table pins the exporter's exact
    // arithmetic.
    int intensity;
    double color[3];
    bool shadows;
    double x, y, z;
    int r, g, b;
  } cases[] = {
      {0, 0, 80, {1, 1, 1}, true, 1000, 100, 150, 255, 255, 255},
      {90, 0, 40, {1, 1, 1}, false, 200, 900, 150, 127, 127, 127},
      {0, 90, 80, {1, 0.5, 0}, true, 200, 100, 950, 255, 126, 0},
      {180, 0, 40, {1, 0.5, 0}, false, -600, 100, 150, 127, 63, 0},
      {45, 30, 200, {0, 0, 1}, true, 200 + 800 * std::cos(kPi / 6) * std::cos(kPi / 4),
       100 + 800 * std::cos(kPi / 6) * std::sin(kPi / 4), 150 + 400, 0, 0, 255},
  };
  for (const Case& c : cases) {
    char members[512];
    // The %g format keeps six significant digits, which is enough for each angle and colour in the
    // table. The expected positions are computed in full precision and do not pass through this
    // text.
    std::snprintf(members, sizeof members,
                  "\"photoRender\": {\"sun\": true, \"sunShadows\": %s}, \"sun\": {\"azimuth\": %g, \"altitude\": %g, "
                  "\"intensity\": %d, \"color\": [%g, %g, %g]}, ",
                  c.shadows ? "true" : "false", c.azimuth, c.altitude, c.intensity, c.color[0], c.color[1], c.color[2]);
    ASSERT_EQ(save(members + AddonTest::boxElements()), NoError) << members;
    // The model lists no lamps, so the sun must be the only light, and index 0 below depends on
    // that.
    ASSERT_EQ(scene.lights.size(), 1u) << members;
    const AddonTest::LightSnapshot& sun = scene.lights[0];
    EXPECT_EQ(sun.name, "Sun");
    EXPECT_EQ(sun.type, 2);
    EXPECT_TRUE(sun.active);
    expectColor(sun.color, c.r, c.g, c.b, members);
    EXPECT_EQ(sun.power, 40.0);
    EXPECT_EQ(sun.distanceNear, 0.0);
    EXPECT_EQ(sun.distanceFar, 1.5e13);
    expectVector(sun.position, c.x, c.y, c.z, members);
    expectVector(sun.target, 200, 100, 150, members);
    // The sun gets neither a cone nor a sharpness, whereas the lamps are expected with a sharpness
    // of 0.5.
    EXPECT_EQ(sun.cone, 0.0);
    EXPECT_EQ(sun.sharpness, 0.0);
    EXPECT_DOUBLE_EQ(sun.shadowPower, 0.7);
    EXPECT_EQ(sun.shadowType, c.shadows ? 1 : 0) << members;
  }
}

TEST_F(SceneSave, TheHeliodonCarriesThePlaceDateAndTime) {
  // Days count from 0 in a year of 365 days, so 58 is 28 February and 59 is 1 March. Minutes count
  // from midnight, so 61 is 1:01. Values past the end are held at the last valid one: day 400
  // becomes 31 December and minute 2000 becomes 23:59.
  struct Case {
    int day, minutes;
    int month, dayOfMonth, hour, minute;
  } cases[] = {
      {0, 0, 1, 1, 0, 0},     {1, 61, 1, 2, 1, 1},       {31, 900, 2, 1, 15, 0},
      {58, 720, 2, 28, 12, 0}, {59, 1439, 3, 1, 23, 59}, {364, 30, 12, 31, 0, 30},
      {400, 2000, 12, 31, 23, 59},
  };
  for (const Case& c : cases) {
    const std::string members = "\"photoRender\": {\"sun\": true}, \"place\": {\"code\": 12, \"daylightSaving\": true, "
                                "\"north\": 0, \"dayOfYear\": " + std::to_string(c.day) + ", \"minutes\": " +
                                std::to_string(c.minutes) + "}, \"places\": [{\"code\": 12, \"name\": \"Budapest\", "
                                "\"latitude\": 47, \"longitude\": 19, \"timeZone\": 1}], " + AddonTest::boxElements();
    ASSERT_EQ(save(members), NoError) << c.day;
    ASSERT_EQ(scene.heliodons.size(), 2u);
    // Index 0 is the heliodon that the document had from the start; the exported one is added
    // after it.
    const AddonTest::HeliodonSnapshot& h = scene.heliodons[1];
    EXPECT_EQ(h.name, "ArchiCAD Heliodon");
    EXPECT_TRUE(h.active && h.shadow && h.radiosity);
    // The host gives north in radians, and the document gets it in degrees less 90: 0 becomes -90,
    // and the quarter turn in the save below becomes 90 - 90 = 0.
    EXPECT_DOUBLE_EQ(h.north, -90.0);
    EXPECT_EQ(h.longitude, 19);
    EXPECT_EQ(h.latitude, 47);
    EXPECT_EQ(h.timeZone, 1);
    EXPECT_TRUE(h.daylight);
    EXPECT_EQ(h.month, c.month) << c.day;
    EXPECT_EQ(h.day, c.dayOfMonth) << c.day;
    EXPECT_EQ(h.hour, c.hour) << c.minutes;
    EXPECT_EQ(h.minute, c.minute) << c.minutes;
  }
  // North at a quarter turn gives 0; a place code the host cannot convert
  // leaves the document's place.
  ASSERT_EQ(save("\"photoRender\": {\"sun\": true}, \"place\": {\"code\": 3, \"north\": 1.5707963267948966}, " +
                 AddonTest::boxElements()),
            NoError);
  // The comparison uses heliodon 0 of a fresh document, so it also requires an added heliodon to
  // start with that same longitude and latitude.
  const AddonTest::SceneSnapshot fresh = freshDocument();
  ASSERT_EQ(scene.heliodons.size(), 2u);
  EXPECT_NEAR(scene.heliodons[1].north, 0.0, 1e-9);
  EXPECT_EQ(scene.heliodons[1].longitude, fresh.heliodons[0].longitude);
  EXPECT_EQ(scene.heliodons[1].latitude, fresh.heliodons[0].latitude);
  EXPECT_FALSE(scene.heliodons[1].daylight);
}

TEST_F(SceneSave, OneLightPerLampOfEveryKind) {
  ASSERT_EQ(save(std::string("\"photoRender\": {\"lamps\": true, \"lampShadows\": true}, ") + kLampsAndSets + ", " +
                 AddonTest::boxElements()),
            NoError);
  // Kind 0 becomes type 2, kind 2 becomes type 1, and kinds 1 and 7 both become type 0. The fourth
  // row covers the edges: a cosCone of 2.5, which is no cosine, gives a cone of 0, and the omitted
  // radius, falloff and direction come out as 10, 1000 and straight down.
  struct Expected {
    const char* name;
    int type;
    int r, g, b;
    double near, far, cone;
    double x, y, z, tx, ty, tz;
  } expected[] = {
      {"Light 1", 2, 255, 127, 63, 10, 800, 60, 100, 200, 300, 100, 200, 300 - 960},
      {"Light 2", 1, 0, 255, 0, 25, 500, 90, -100, 50, 200, -100 + 600, 50, 200},
      {"Light 3", 0, 255, 255, 255, 0, 200, 0, 0, 0, 100, 0, 240, 100},
      {"Light 4", 0, 255, 255, 255, 10, 1000, 0, 0, 0, 0, 0, 0, -1200},
  };
  // This has to be an ASSERT, because the loop indexes four lights.
  ASSERT_EQ(scene.lights.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const AddonTest::LightSnapshot& light = scene.lights[i];
    const Expected& e = expected[i];
    EXPECT_EQ(light.name, e.name);
    EXPECT_EQ(light.type, e.type) << e.name;
    EXPECT_TRUE(light.active) << e.name;
    expectColor(light.color, e.r, e.g, e.b, e.name);
    EXPECT_EQ(light.power, 40.0) << e.name;
    EXPECT_NEAR(light.distanceNear, e.near, 1e-9) << e.name;
    EXPECT_NEAR(light.distanceFar, e.far, 1e-9) << e.name;
    EXPECT_NEAR(light.cone, e.cone, 1e-9) << e.name;
    expectVector(light.position, e.x, e.y, e.z, e.name);
    expectVector(light.target, e.tx, e.ty, e.tz, e.name);
    EXPECT_EQ(light.sharpness, 0.5) << e.name;
    EXPECT_DOUBLE_EQ(light.shadowPower, 0.7) << e.name;
    EXPECT_EQ(light.shadowType, 1) << e.name;
  }
  // Reading lamps needs 3D access, which must be given back: the last recorded change is 0 and the
  // access is off.
  EXPECT_EQ(host().accessChanges().back(), 0);
  EXPECT_FALSE(host().access3D());
}

TEST_F(SceneSave, TheCurrentViewBecomesTheCameraACCamera) {
  ASSERT_EQ(save(std::string(kLampsAndSets) + ", " + AddonTest::boxElements()), NoError);
  ASSERT_EQ(scene.cameras.size(), 1u);
  const AddonTest::CameraSnapshot& camera = scene.cameras[0];
  EXPECT_EQ(camera.name, "ACCamera");
  expectVector(camera.position, 1500, -1100, 320, "eye");
  expectVector(camera.target, 400, 300, 160, "target");
  EXPECT_TRUE(camera.current);
  EXPECT_TRUE(camera.flag2);
  // The roll is turned from degrees into radians, 10 becoming about 0.1745, while the view angle
  // of the projection stays in degrees.
  EXPECT_NEAR(camera.roll, 10 * kPi / 180, 1e-12);
  EXPECT_DOUBLE_EQ(camera.focal, 55.0);
  EXPECT_EQ(camera.heliodonName, "ArchiCAD Heliodon");
}

// Camera numbers start at 1. Walk goes from 7 to 8. Loop goes from 2 to 3, whose link leads back
// to 2, and stops there instead of repeating. Broken keeps camera 4 although its link leads to the
// null record 5. The set that is not in use and the null set give no cameras.
TEST_F(SceneSave, TheFloorPlanCamerasFollowEachSetsLinks) {
  const std::string sets = R"(
    "cameraSets": [{"name": "Walk", "firstCamera": 7}, {"name": "Unused", "inUse": false, "firstCamera": 1},
                   null, {"name": "Loop", "firstCamera": 2}, {"name": "Broken", "firstCamera": 4},
                   {"name": "Caf\u00e9", "firstCamera": 6}],
    "cameras": [{"eye": [9, 9, 9]},
                {"eye": [1, 1, 1], "next": 3}, {"eye": [2, 2, 2], "next": 2},
                {"eye": [3, 3, 3], "next": 5}, null,
                {"eye": [0, 0, 0]},
                {"eye": [1, 2, 1.7], "target": [4, 3, 1.5], "roll": 90, "viewAngle": 1.0, "next": 8},
                {"eye": [-1, -2, 0.5], "target": [0, 0, 0], "viewAngle": 0.5}],)";
  ASSERT_EQ(save(sets + AddonTest::boxElements(), 6), NoError);
  std::vector<std::string> names;
  for (const AddonTest::CameraSnapshot& camera : scene.cameras) names.push_back(camera.name);
  // The JSON escape in the set's name must arrive as two UTF-8 bytes. The underscore also ends the
  // hex escape before it, since it is not a hex digit.
  EXPECT_EQ(names, (std::vector<std::string>{"Walk_7", "Walk_8", "Loop_2", "Loop_3", "Broken_4", "Caf\xc3\xa9_6"}));
  ASSERT_EQ(scene.cameras.size(), 6u);
  const AddonTest::CameraSnapshot& walk = scene.cameras[0];
  expectVector(walk.position, 100, 200, 170, "Walk_7");
  expectVector(walk.target, 400, 300, 150, "Walk_7");
  EXPECT_NEAR(walk.roll, kPi / 2, 1e-12);
  // A floor plan camera gives its view angle in radians, unlike the projection, so 1.0 becomes
  // about 57.3 degrees. Its roll is in degrees, as there.
  EXPECT_NEAR(walk.focal, 180 / kPi, 1e-9);
  EXPECT_TRUE(walk.flag2);
  EXPECT_NEAR(scene.cameras[1].focal, 90 / kPi, 1e-9);
  // Only the last camera written may be the current one.
  for (size_t i = 0; i < scene.cameras.size(); ++i) EXPECT_EQ(scene.cameras[i].current, i + 1 == scene.cameras.size());
  EXPECT_EQ(host().currentDatabase(), APIWind_3D);

  // A read error other than a missing camera ends the walk, and the export goes on.
  ASSERT_EQ(save("\"faults\": {\"elementGet:26:3\": \"0x81060001\"}, " + sets + AddonTest::boxElements(), 6), NoError);
  // The fault hits camera 3. Loop_2, read before it, is kept, but Broken and the set after it are
  // missing too, so the error ends the walk over all sets and not just the one being read.
  names.clear();
  for (const AddonTest::CameraSnapshot& camera : scene.cameras) names.push_back(camera.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Walk_7", "Walk_8", "Loop_2"}));
  EXPECT_EQ(host().currentDatabase(), APIWind_3D);
}

// The centre of Again lies only 0.0001 cm from that of Turntable, so it counts as the same place
// and is dropped. Path has kind 0, Nothing has first camera 0 and Gone points to a null record, so
// these give nothing either. Three sets remain, in their original order.
TEST_F(SceneSave, VRObjectSetsBecomeOneViewObjectPerPlace) {
  const std::string sets = R"(
    "cameraSets": [{"name": "Turntable", "kind": 1, "firstCamera": 1}, {"name": "Again", "kind": 1, "firstCamera": 2},
                   {"name": "Path", "kind": 0, "firstCamera": 1}, {"name": "Ground", "kind": 1, "firstCamera": 3},
                   {"name": "Nothing", "kind": 1, "firstCamera": 0}, {"name": "Gone", "kind": 1, "firstCamera": 5},
                   {"name": "Flat", "kind": 1, "firstCamera": 4}],
    "cameras": [{"center": [1, 2, 1.5], "radius": 12, "objectViewAngle": 0.8, "horizontalViews": 12, "verticalViews": 7},
                {"center": [1.000001, 2, 1.5], "radius": 3, "horizontalViews": 4, "verticalViews": 4},
                {"center": [5, 6, 0], "radius": 0.5, "objectViewAngle": 1.2, "horizontalViews": 7, "verticalViews": 3},
                {"center": [-3, 0, 2], "radius": 1, "horizontalViews": 0, "verticalViews": 0}, null],)";
  ASSERT_EQ(save(sets + AddonTest::boxElements()), NoError);
  ASSERT_EQ(scene.viewObjects.size(), 3u);
  const AddonTest::ViewObjectSnapshot& first = scene.viewObjects[0];
  EXPECT_EQ(first.name, "Turntable");
  expectVector(first.center, 100, 200, 150, "Turntable");
  EXPECT_DOUBLE_EQ(first.radius, 1200);
  EXPECT_NEAR(first.focal, 0.8 * 180 / kPi, 1e-9);
  EXPECT_EQ(first.horizontalAngle, 360);
  EXPECT_EQ(first.verticalAngle, 180);
  // A step is the full angle divided by the number of views, here 360 / 12.
  EXPECT_EQ(first.horizontalStep, 30);
  EXPECT_EQ(first.verticalStep, 25);  // 180 / 7 as an integer division
  EXPECT_EQ(first.horizontalShift, 0);
  EXPECT_EQ(first.verticalShift, 0);
  EXPECT_EQ(first.originAngle, -90);
  EXPECT_EQ(scene.viewObjects[1].name, "Ground");
  // A centre at height 0 is expected just above it, at 0.0001 cm. The tolerance of 1e-9 is fine
  // enough to tell the two apart.
  expectVector(scene.viewObjects[1].center, 500, 600, 0.0001, "Ground");
  // The division drops the remainder, so 360 / 7 gives 51, while 180 / 3 gives exactly 60.
  EXPECT_EQ(scene.viewObjects[1].horizontalStep, 51);
  EXPECT_EQ(scene.viewObjects[1].verticalStep, 60);
  // No views at all count as one view.
  EXPECT_EQ(scene.viewObjects[2].name, "Flat");
  EXPECT_EQ(scene.viewObjects[2].horizontalStep, 360);
  EXPECT_EQ(scene.viewObjects[2].verticalStep, 180);
  EXPECT_EQ(host().currentDatabase(), APIWind_3D);
}

// A failed read of a camera set (elementGet:27) fails the whole export, unlike the failed read of
// a single camera (elementGet:26) in the floor plan walk, which only ends that walk.
TEST_F(SceneSave, AFailedReadOfOneLampMaterialOrCameraSetFailsTheExport) {
  struct Case {
    const char* what;
    const char* fault;
  } cases[] = {
      {"lamp 2", "\"get3DComponent:8:2\": -5"},
      {"material 2", "\"get3DComponent:7:2\": \"0x81060001\""},
      {"camera set 1", "\"elementGet:27:1\": \"0x81060001\""},
      {"the lamp count", "\"get3DNum:8\": -1"},
      {"the place", "\"environment:GPLA\": -1"},
      {"the sun settings", "\"environment:GSUN\": -1"},
      {"3D component access", "\"environment:C3DM\": -1"},
  };
  for (const Case& c : cases) {
    // The file is written again for each case, so finding its old text afterwards shows that the
    // failed export did not touch it.
    folder.write("house.orv", "an older file");
    EXPECT_EQ(save(std::string("\"photoRender\": {\"sun\": true, \"lamps\": true}, \"faults\": {") + c.fault + "}, " +
                       kLampsAndSets + ", " + AddonTest::boxElements()),
              kFailed)
        << c.what;
    EXPECT_FALSE(hooked) << c.what;
    EXPECT_EQ(folder.read("house.orv"), "an older file") << c.what;
    // A failure must leave the host as a success does: 3D access off, the process window closed
    // and the 3D window's database current.
    EXPECT_FALSE(host().access3D()) << c.what;
    EXPECT_FALSE(host().processWindowOpen()) << c.what;
    EXPECT_EQ(host().currentDatabase(), APIWind_3D) << c.what;
  }
  // The same faults on records that are not read leave the export alone.
  ASSERT_EQ(save(std::string("\"photoRender\": {\"sun\": true, \"lamps\": true}, \"faults\": {\"get3DComponent:8:9\": -5, "
                             "\"elementGet:27:4\": -5}, ") +
                     kLampsAndSets + ", " + AddonTest::boxElements()),
            NoError);
  // The faults name lamp 9 and camera set 4, but the model has four lamps and one set, so the sun
  // and all four lamps arrive.
  EXPECT_EQ(scene.lights.size(), 5u);
}

} // namespace
