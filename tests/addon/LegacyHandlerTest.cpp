// The legacy save handler in this process, where the host's state can be
// seen and set: what each host setting puts into the two files, the
// properties made of the host's materials, cancels and failures.
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "AddonHost.h"
#include "ExportCheck.h"
#include "IOLocation.h"
#include "OutputOptions.h"
#include "PlatformPaths.h"
#include "SaveHandlers.h"
#include "TempFolder.h"

namespace {

using AddonTest::AddonHost;
using HostKit::host;
using HostKitTest::TempFolder;

const GSErrCode kFailed = static_cast<GSErrCode>(0x81060001);
// Kept apart from kFailed so that a test can tell a user's cancel from an error.
const GSErrCode kCancelled = static_cast<GSErrCode>(0x81060003);

// Works on raw memory so that a whole options record can go into the model's JSON. The cast to
// unsigned char keeps the table index between 0 and 15.
std::string hex(const void* data, size_t size) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < size; ++i) {
    unsigned char c = static_cast<const unsigned char*>(data)[i];
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

// A stored legacy record (version 4) with every row from the host.
std::string storedRecord(Int32 format, UInt8 additionalInfo = 0) {
  VEL::OutputOptions o;
  // All seven rows get 1; the fields not named here keep what the constructor gave them.
  o.materials = o.textures = o.cameras = o.viewObjects = o.panoramas = o.lights = o.sun = 1;
  o.format = format;
  o.additionalInfo = additionalInfo;
  // The 284 bytes become 568 digits. The text ends in a comma, so it can stand in front of another
  // member but not last.
  return "\"preferences\": {\"version\": 4, \"data\": \"" + hex(&o, sizeof o) + "\"}, ";
}

// bodies separate unit squares, each of material `material(i)`.
std::string squares(int bodies, int (*material)(int) = nullptr) {
  // Each square is a body with its own four vertices, so the contour is 0 to 3 in each. The
  // database numbers points through all bodies, which makes square i begin at point 4i there.
  std::string list;
  for (int i = 0; i < bodies; ++i) {
    std::string x0 = std::to_string(i), x1 = std::to_string(i + 1);
    list += (i ? "," : "") + ("{\"vertices\": [[" + x0 + ",0,0],[" + x1 + ",0,0],[" + x1 + ",1,0],[" + x0 +
                              ",1,0]], \"polygons\": [{\"contours\": [[0,1,2,3]], \"material\": " +
                              std::to_string(material != nullptr ? material(i) : 1) + "}]}");
  }
  // There is no comma at the end, so this member has to come last in the model.
  return "\"elements\": [{\"bodies\": [" + list + "]}]";
}

// Runs the legacy handler on a model without the dialog and reads the two files it writes. The
// database stands beside the options file and has its name with the ending DB. A test may save
// several times; each save replaces the host's model and writes to the same names.
class LegacySave : public AddonHost {
protected:
  // Source kind 5 is the 3D view, 6 the model of the front window. The kind decides where the
  // cameras come from and whether view objects and panoramas are exported.
  GSErrCode save(const std::string& json, Int16 sourceKind = 5) {
    use(json);
    location = IO::Location(folder.file("house.opt").c_str());
    HandlerParams params{};
    params.referenceNumber = 2;
    params.sourceKind = sourceKind;
    params.destination = &location;
    params.destinationName = "house.opt";
    params.noDialog = true;
    return VEL::SaveAsLegacy(&params);
  }
  std::string options() const { return folder.read("house.opt"); }
  std::string database() const { return folder.read("house.DB"); }
  // The search goes on one character after each match, so overlapping matches count too: "aa"
  // occurs twice in "aaa".
  static size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  TempFolder folder;
  IO::Location location;
};

TEST_F(LegacySave, ProcessWindowPhasesAndTheHostLeftAsFound) {
  ASSERT_EQ(save("{" + squares(3) + "}"), NoError);
  const std::vector<HostKit::ProcessEvent>& events = host().processEvents();
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].code + events[0].title, "IPWDSaving Velmorine R File");
  EXPECT_EQ(events[0].value, 3);
  EXPECT_EQ(events[1].code + events[1].title, "SPRPPrecalculating");
  EXPECT_EQ(events[1].value, 3);
  EXPECT_EQ(events[2].code + events[2].title, "SPRPSaving points");
  EXPECT_EQ(events[2].value, 12);
  EXPECT_EQ(events[3].code + events[3].title, "SPRPSaving polygons");
  // Polygons are written as triangles. Each square gives two, so three squares make 6, while the
  // points stay at 12.
  EXPECT_EQ(events[3].value, 6);
  EXPECT_EQ(events[4].code, "CPWD");
  // Access to the 3D data is off again and the 3D window is the current database, as before the
  // save.
  EXPECT_FALSE(host().access3D());
  EXPECT_EQ(host().currentDatabase(), APIWind_3D);
  EXPECT_EQ(host().liveModelRecords(), 0u);
  // No lamp and no sun: the files are written and the user is told.
  ASSERT_EQ(host().alerts().size(), 1u);
  EXPECT_EQ(host().alerts()[0].id, 129);
  EXPECT_EQ(database().find("Lights Settings"), std::string::npos);
}

TEST_F(LegacySave, StoredRecordsAreTakenOrReplacedAndStoredBackWithVersion4) {
  struct Case {
    const char* what;
    std::string prefs;
    // The format expected in the record that is stored back.
    Int32 format;
  } cases[] = {
      {"nothing stored", "", 3},
      {"a legacy record of 3.0", storedRecord(1), 1},
      {"a legacy record of the native format", storedRecord(4), 3},
      {"a record of the native export", "\"preferences\": {\"version\": 1, \"data\": \"" + std::string(568, '0') + "\"}, ", 3},
  };
  // The last record has the right length, 568 digits for 284 bytes, so its size is no reason to
  // replace it. Its version 1 marks it as one of the native export.
  for (const Case& c : cases) {
    ASSERT_EQ(save("{" + c.prefs + squares(1) + "}"), NoError) << c.what;
    const HostKit::HostPreferences& prefs = host().model().preferences;
    EXPECT_EQ(prefs.version, 4) << c.what;
    ASSERT_EQ(prefs.bytes.size(), 284u) << c.what;
    VEL::OutputOptions stored;
    std::memcpy(&stored, prefs.bytes.data(), sizeof stored);
    EXPECT_EQ(stored.format, c.format) << c.what;
    EXPECT_EQ(stored.nativeExport, 0) << c.what;
    // Checks both directions: the version 4 line must be there when the format is 3 and must be
    // missing when it is 1.
    EXPECT_EQ(options().find("opt db version 4 0") != std::string::npos, c.format == 3) << c.what;
  }
}

TEST_F(LegacySave, AdditionalInformationFromTheTemplateLeavesTheHostsSettingsOut) {
  // Fog is switched on with a level above 0, so a fog section would be due if the additional
  // information came from the host.
  ASSERT_EQ(save("{" + storedRecord(3, 1) + "\"photoRender\": {\"fog\": true}, \"sun\": {\"fogLevel\": 2}, " +
                 squares(1) + "}"),
            NoError);
  const std::string text = options();
  for (const char* absent : {"BackGround", "Ambiant", "Fog Settings", "Preview Options"})
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  // Position 0 means that the file begins with these lines. The database is named without its
  // folder.
  EXPECT_EQ(text.find("#ArchiCAD Vel*morine extension output\r\nopt db version 4 0\r\n-dbfile   \"house.DB\"\r\n"), 0u);
  EXPECT_NE(text.find("-acam \"ACCamera\""), std::string::npos);
}

TEST_F(LegacySave, BackgroundAndFogFromTheHost) {
  struct Case {
    const char* what;
    std::string settings;
    // Pieces of text that the options file must contain, and pieces that it must not.
    std::vector<std::string> present, absent;
  } cases[] = {
      {"equal sky and ground", "\"photoRender\": {\"skyColor\": [0.5, 0.5, 0.5], \"groundColor\": [0.5, 0.5, 0.5]}, ",
       {"# Background color :\r\n-bg 127  127  127  \r\n"}, {"-bgtop", "Fog"}},
      {"fog level 0", "\"photoRender\": {\"fog\": true}, \"sun\": {\"fogLevel\": 0}, ", {}, {"Fog Settings"}},
      {"fog level 3", "\"photoRender\": {\"fog\": true}, \"sun\": {\"fogLevel\": 3}, ",
       {"-atm_dens_high 0.700000\r\n-atm_dens_midle 0.700000\r\n-atm_dens_low 0.700000\r\n-atm_scale 5.000000\r\n"},
       {}},
      {"sky and ground far out of range", "\"photoRender\": {\"skyColor\": [1e50, 0, 0], \"groundColor\": [1e50, 0, 0]}, ",
       {"-bg 2147483647  0  0  \r\n"}, {}},
#ifdef _WIN32
      {"a background picture", "\"photoRender\": {\"backgroundPicture\": \"C:/pictures/sky.jpg\"}, ",
       {"-backmapping\r\n-bg_map \"C:\\pictures\\sky.jpg\" \r\n\r\n"}, {"-bgtop", "-bg "}},
#else
      {"a background picture", "\"photoRender\": {\"backgroundPicture\": \"/pictures/sky.jpg\"}, ",
       {"-backmapping\r\n-bg_map \"/pictures/sky.jpg\" \r\n\r\n"}, {"-bgtop", "-bg "}},
#endif
  };
  // A colour of 0.5 gives 127.5, cut down to 127 for the background, whereas material colours are
  // rounded to 128. Equal sky and ground give a single -bg line without -bgtop. Fog level 0 leaves
  // the section out even though fog is switched on, and 1e50 stops at the largest 32-bit integer.
  for (const Case& c : cases) {
    ASSERT_EQ(save("{" + c.settings + squares(1) + "}"), NoError) << c.what;
    const std::string text = options();
    for (const std::string& s : c.present) EXPECT_NE(text.find(s), std::string::npos) << c.what << ": " << s;
    for (const std::string& s : c.absent) EXPECT_EQ(text.find(s), std::string::npos) << c.what << ": " << s;
  }
}

TEST_F(LegacySave, LampsOfEachKindAndTheirSwitches) {
  // One lamp each of kind 0, 1 and 2, in this order, so that light n in the database belongs to
  // kind n - 1.
  const std::string lamps =
      "\"lamps\": [{\"kind\": 0, \"position\": [0, 0, 3], \"direction\": [0, 0, -1], \"falloff\": 1},"
      "{\"kind\": 1, \"position\": [1, 1, 3]}, {\"kind\": 2, \"position\": [2, 2, 3], \"cosCone\": 0.5}], ";
  ASSERT_EQ(save("{\"photoRender\": {\"lamps\": true, \"lampShadows\": true}, " + lamps + squares(1) + "}"), NoError);
  // Positions are multiplied by 100 and the height moves to the second place, so [0, 0, 3] becomes
  // 0 300 0. The target of light 1 lies 120 below it, at 180.
  const std::string db = database();
  const std::string zero = "0.000000  ";
  // Parallel: the target and 0.0 0.0; point: nothing; spot: target, cone and sharpness.
  EXPECT_NE(db.find("#Light 1\r\n0.000000  300.000000  0.000000  255  255  255  0.000000  180.000000  0.000000  "
                    "  0.0    0.0      W  40.0      D  10.0  100.0   R "),
            std::string::npos)
      << db;
  // The W follows the colour directly, so no target or cone is written for a point light.
  EXPECT_NE(db.find("#Light 2\r\n100.000000  300.000000  100.000000  255  255  255      W  40.0  "), std::string::npos) << db;
  // The target lies 1200 below the lamp, from 300 down to -900. The cone is written in degrees:
  // the arc cosine of 0.5 is 60.
  EXPECT_NE(db.find("#Light 3\r\n200.000000  300.000000  200.000000  255  255  255  200.000000  -900.000000  "
                    "200.000000  60.000000  0.500000      W  40.0  "),
            std::string::npos)
      << db;
  // With a lamp in the file the message about missing light, seen in the first test, must not
  // appear.
  EXPECT_TRUE(host().alerts().empty());
  // Lamps off in the photorendering settings: none is taken.
  ASSERT_EQ(save("{\"photoRender\": {\"lamps\": false}, " + lamps + squares(1) + "}"), NoError);
  EXPECT_EQ(database().find("#Light"), std::string::npos);
  // Two lamps at the same place with the same target are one light.
  ASSERT_EQ(save("{\"photoRender\": {\"lamps\": true}, \"lamps\": [{\"position\": [1, 1, 1]}, {\"position\": [1, 1, 1]}], " +
                 squares(1) + "}"),
            NoError);
  EXPECT_NE(database().find("# lights number :\r\n1\r\n"), std::string::npos);
}

TEST_F(LegacySave, AFailedLampReadFailsTheSaveAndSwitchesAccessOff) {
  // The host's error for the lamp read is -1, but the handler answers with its own code for a
  // failed save.
  ASSERT_EQ(save("{\"photoRender\": {\"lamps\": true}, \"lamps\": [{}], \"faults\": {\"get3DComponent:8\": -1}, " +
                 squares(1) + "}"),
            kFailed);
  EXPECT_FALSE(host().access3D());
  EXPECT_FALSE(folder.exists("house.opt"));
  EXPECT_FALSE(folder.exists("house.DB"));
}

// Green and blue are 0, so the red value alone sets the colour. Both texture sizes get the same
// number, and the default of 0 means no texture map. std::to_string writes 1e50 out in full
// digits, not with an exponent.
std::string material(const std::string& name, double red, double textureSize = 0) {
  return "{\"name\": \"" + name + "\", \"surfaceColor\": [" + std::to_string(red) + ", 0, 0], \"textureSize\": [" +
         std::to_string(textureSize) + ", " + std::to_string(textureSize) + "]}";
}

TEST_F(LegacySave, IdenticalMaterialsShareAPropertyExceptWithTheFirst) {
  // 1 and 2 are identical, as are 3 and 5; 4 has the name of 3 and other colours.
  const std::string materials = "\"materials\": [" + material("A", 0.5) + "," + material("A", 0.5) + "," +
                                material("B", 1) + "," + material("B", 0) + "," + material("B", 1) + "], ";
  // Square i uses material i + 1, so each of the five materials is needed exactly once.
  ASSERT_EQ(save("{" + materials + squares(5, [](int i) { return i + 1; }) + "}"), NoError);
  const std::string db = database();
  // Five materials give four properties. 5 joins 3, but 2 does not join 1, although the same
  // comparison would find them equal.
  EXPECT_NE(db.find("# Number of property :\r\n4\r\n"), std::string::npos) << db;
  // Red 0.5 is 127.5 and is rounded up to 128. Two blocks named A show that the first material is
  // not shared.
  EXPECT_EQ(count(db, "#\"A\"\r\ne     128  0  0  "), 2u) << db;
  EXPECT_EQ(count(db, "#\"B\"\r\ne     255  0  0  "), 1u) << db;
  EXPECT_EQ(count(db, "#\"B\"\r\ne     0  0  0  "), 1u) << db;
  // Polygons of materials 1 to 5 use properties 0, 1, 2, 3, 2.
  for (const char* line : {"p 0 3 0 1 2 # 1", "p 1 3 4 5 6 # 3", "p 2 3 8 9 10 # 5", "p 3 3 12 13 14 # 7",
                           "p 2 3 16 17 18 # 9"})
    EXPECT_NE(db.find(line), std::string::npos) << line;
}

TEST_F(LegacySave, AColourFarOutOfRangeSaturates) {
  // One colour goes past each end of the 32-bit range. The file must show the nearest limit, not a
  // wrapped number.
  const std::string materials = "\"materials\": [" + material("Far", 1e50) + "," + material("Below", -1e50) + "], ";
  ASSERT_EQ(save("{" + materials + squares(2, [](int i) { return i + 1; }) + "}"), NoError);
  const std::string db = database();
  EXPECT_EQ(count(db, "#\"Far\"\r\ne     2147483647  0  0  "), 1u) << db;
  EXPECT_EQ(count(db, "#\"Below\"\r\ne     -2147483648  0  0  "), 1u) << db;
}

TEST_F(LegacySave, Format30KeepsAtMost254Properties) {
  std::string list;
  // The names M1 to M300 all differ, so no two materials are merged and the count reaches the
  // limit unreduced.
  for (int i = 1; i <= 300; ++i) list += (i > 1 ? "," : "") + material("M" + std::to_string(i), 0.5);
  // Format 1 is version 3.0 with the limit, format 3 is version 4.0 without it.
  for (Int32 format : {1, 3}) {
    ASSERT_EQ(save("{" + storedRecord(format) + "\"materials\": [" + list + "], " +
                   squares(300, [](int i) { return i + 1; }) + "}"),
              NoError);
    const std::string db = database();
    if (format == 1) {
      // The message about the properties comes first; the one about missing lights makes it two,
      // since this model has no lamp and no sun.
      ASSERT_EQ(host().alerts().size(), 2u);
      EXPECT_EQ(host().alerts()[0].id, 134);
      EXPECT_NE(db.find("# Number of property :\r\n254\r\n"), std::string::npos);
      // Material 253 belongs to square 252 counted from 0: its points start at 4 * 252 = 1008 and
      // its first triangle is 2 * 252 + 1 = 505.
      EXPECT_NE(db.find("p 252 3 1008 1009 1010 # 505"), std::string::npos);  // material 253
      EXPECT_NE(db.find("p 253 3 1012 1013 1014 # 507"), std::string::npos);  // material 254
      // Material 300 has no property of its own and uses 253, the last one, together with material
      // 254. Its geometry is still written in full.
      EXPECT_NE(db.find("p 253 3 1196 1197 1198 # 599"), std::string::npos);  // material 300
    } else {
      EXPECT_EQ(host().alerts()[0].id, 129);
      EXPECT_NE(db.find("# Number of property :\r\n300\r\n"), std::string::npos);
      // Without the limit the same triangle keeps its own property, 299.
      EXPECT_NE(db.find("p 299 3 1196 1197 1198 # 599"), std::string::npos);
    }
  }
}

TEST_F(LegacySave, HostTexturesBecomeImagesAndTextureMaps) {
  const std::string model =
      "\"textures\": [{\"name\": \"none\"}, {\"name\": \"brick.png\", \"width\": 1, \"height\": 1, "
      "\"pixels\": [\"FF0000\"]}], "
      "\"materials\": [{\"name\": \"Brick\", \"texture\": 2, \"textureSize\": [0.5, 0.25], \"textureRotation\": 0.5}, "
      "{\"name\": \"Flat\", \"texture\": 2}], ";
  // Texture numbers count from 1, so 2 is brick.png and the entry "none" fills the first place.
  ASSERT_EQ(save("{" + model + squares(2, [](int i) { return i + 1; }) + "}"), NoError);
  // The image goes into a folder named after the options file and gets the ending jpg, whatever
  // the texture was called in the host.
  EXPECT_TRUE(folder.exists("house_Textures/brick.jpg"));
  const std::string db = database();
  // The texture sizes 0.5 and 0.25 appear as 50.0 and 25.0, multiplied by 100 like the
  // coordinates.
  EXPECT_NE(db.find("#\"Brick\"\r\nm     \"brick.jpg\" \"" + AddonTest::pathIn(folder.file("house_Textures"), "") +
                    "\" -1   0.000000  0.000000  0.000000  0.000000  0.000000  1.000000  -1.000000  0.000000  "
                    "0.000000  0.000000  -1.000000  0.000000  0.500000   50.0   25.0    0.0  0.500000  0.500000  X "),
            std::string::npos)
      << db;
  // In a property with a map the m line comes first and the colour line is indented below it;
  // without a map the colour line starts at the margin, as for Flat.
  EXPECT_NE(db.find("\r\n     e     "), std::string::npos);
  // Texture sizes of 0: no map, whatever the options say.
  EXPECT_NE(db.find("#\"Flat\"\r\ne     "), std::string::npos) << db;
}

TEST_F(LegacySave, AFailedExportRemovesTheImagesItWrote) {
  const std::string model =
      "\"textures\": [{\"name\": \"none\"}, {\"name\": \"brick.png\", \"width\": 1, \"height\": 1, "
      "\"pixels\": [\"FF0000\"]}, {\"name\": \"slate\", \"width\": 1, \"height\": 1, \"pixels\": [\"808080\"]}], "
      "\"materials\": [{\"name\": \"Brick\", \"texture\": 2, \"textureSize\": [0.5, 0.25]}], ";
  // The material read of the database step fails after both images are written.
  ASSERT_EQ(save("{\"faults\": {\"get3DComponent:7:1\": -5}, " + model + squares(1) + "}"), kFailed);
  // The export created the folder in this save, so the folder has to go along with its images.
  EXPECT_FALSE(folder.exists("house_Textures"));
  EXPECT_FALSE(folder.exists("house.opt"));
  // A folder that was there stays, with what it held before.
  ASSERT_TRUE(std::filesystem::create_directory(folder.file("house_Textures")));
  folder.write("house_Textures/notes.txt", "kept");
  ASSERT_EQ(save("{\"faults\": {\"get3DComponent:7:1\": -5}, " + model + squares(1) + "}"), kFailed);
  // The clean-up may remove the files this save wrote, but not the folder or foreign files in it.
  EXPECT_EQ(folder.read("house_Textures/notes.txt"), "kept");
  EXPECT_FALSE(folder.exists("house_Textures/brick.jpg"));
  EXPECT_FALSE(folder.exists("house_Textures/slate.jpg"));
  // Images that cannot be encoded fail the export and leave none.
  ASSERT_EQ(save("{\"faults\": {\"writePixMap\": -7200}, " + model + squares(1) + "}"), kFailed);
  EXPECT_FALSE(folder.exists("house_Textures/brick.jpg"));
  // Without a failure both images are written.
  ASSERT_EQ(save("{" + model + squares(1) + "}"), NoError);
  // The same model without a fault, which shows that the checks above did not pass merely because
  // no image was due. The texture slate is written although no material uses it.
  EXPECT_TRUE(folder.exists("house_Textures/brick.jpg"));
  EXPECT_TRUE(folder.exists("house_Textures/slate.jpg"));
}

TEST_F(LegacySave, CamerasViewObjectsAndPanoramasFromTheFloorPlan) {
  // A set names its first camera, counted from 1, and the others follow through next: Walk is 1
  // and 2, Tour is 4, 5 and 6. Vase and Bowl have one entry each, with a centre and a radius
  // instead of an eye.
  const std::string sets =
      "\"cameraSets\": [{\"name\": \"Walk\", \"kind\": 0, \"firstCamera\": 1},"
      "{\"name\": \"Vase\", \"kind\": 1, \"firstCamera\": 3},"
      "{\"name\": \"Tour\", \"kind\": 2, \"firstCamera\": 4},"
      "{\"name\": \"Bowl\", \"kind\": 1, \"firstCamera\": 7}], "
      "\"cameras\": [{\"eye\": [1, 2, 3], \"target\": [0, 0, 0], \"next\": 2},"
      "{\"eye\": [4, 5, 6], \"target\": [0, 0, 0]},"
      "{\"center\": [1, 1, 0], \"radius\": 2, \"horizontalViews\": 36, \"verticalViews\": 4},"
      "{\"name\": \"Hall\", \"eye\": [0, 0, 1.5], \"next\": 5, \"links\": [{\"target\": 5, \"place\": [1, 0]}]},"
      "{\"name\": \"Room\", \"eye\": [2, 0, 1.5], \"next\": 6},"
      "{\"name\": \"Yard\", \"eye\": [4, 0, 1.5]},"
      "{\"center\": [3, 3, 1], \"radius\": 1, \"horizontalViews\": 0, \"verticalViews\": 0}], ";
  // From the 3D view: the view's camera, the view objects and the panoramas.
  ASSERT_EQ(save("{" + sets + squares(1) + "}", 5), NoError);
  std::string text = options();
  // The two cameras of Walk stay out; the single line is the camera of the 3D view.
  EXPECT_EQ(count(text, "-acam "), 1u);
  // 36 views around and 4 from top to bottom give steps of 360 / 36 = 10 and 180 / 4 = 45 degrees.
  // Centre and radius are multiplied by 100, and a height of 0 is written as 0.000100. The
  // 57.295780 is one radian in degrees.
  EXPECT_NE(text.find("-view_object \"Vase\" 3 100.000000 0.000100 100.000000 200.000000 57.295780 360 180 10 45 0 0 "
                      "0.000000 0.000000 -90 \r\n"),
            std::string::npos)
      << text;
  // A set without views gets one view over each whole angle.
  EXPECT_NE(text.find("-view_object \"Bowl\" 2 300.000000 100.000000 300.000000 100.000000 57.295780 360 180 360 180 "
                      "0 0 0.000000 0.000000 -90 \r\n"),
            std::string::npos)
      << text;
  // The eye height 1.5 gives 150 in the second place. The last number is 1 for Hall, which has a
  // link, and 0 for Room, which has none.
  EXPECT_NE(text.find("-pano \"Hall\" 0.000000  150.000000  0.000000  1.000000  0.000000  0.000000  "
                      "35 103.500000 0.600000 0.000000 1\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("-pano \"Room\" 200.000000  150.000000  0.000000  1.000000  0.000000  0.000000  "
                      "2 103.500000 0.600000 0.000000 0\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("-pano \"Yard\" "), std::string::npos);
  // The link's target is camera 5, which is Room, the second camera of the tour.
  EXPECT_NE(text.find("-link 0 0 1 -1.000000  0.000000  0.000000  1.000000  0.000000  0.000000  N N "
                      "0.600000 0.600000 0.000000 0.000000 100.000000 0.000000 0.100000 0.380000 "),
            std::string::npos)
      << text;
  // The cameras come from the floor plan, but the 3D window must be the current database again
  // afterwards.
  EXPECT_EQ(host().currentDatabase(), APIWind_3D);
  // From the model of the front window: the floor plan's cameras, no view objects or panoramas.
  ASSERT_EQ(save("{" + sets + squares(1) + "}", 6), NoError);
  text = options();
  // The name is the set's name with the camera's number in the set. The eye [1, 2, 3] becomes 100
  // 300 200, with the height in the middle.
  EXPECT_NE(text.find("-acam \"Walk_1\" 100.000000  300.000000  200.000000  "), std::string::npos) << text;
  EXPECT_NE(text.find("-acam \"Walk_2\" 400.000000  600.000000  500.000000  "), std::string::npos) << text;
  EXPECT_EQ(text.find("-view_object"), std::string::npos);
  EXPECT_EQ(text.find("-pano"), std::string::npos);
}

TEST_F(LegacySave, CamerasPastTheLimitAreDroppedWithAMessage) {
  // 254 cameras fill the limit exactly and must pass without a message; 256 exceed it by two.
  for (int cameras : {254, 256}) {
    std::string list;
    for (int i = 1; i <= cameras; ++i)
      list += (i > 1 ? "," : "") + ("{\"eye\": [" + std::to_string(i) + ", 0, 0], \"next\": " +
                                    std::to_string(i < cameras ? i + 1 : 0) + "}");
    ASSERT_EQ(save("{\"cameraSets\": [{\"name\": \"S\", \"firstCamera\": 1}], \"cameras\": [" + list + "], " +
                       squares(1) + "}",
                   6),
              NoError);
    // Both counts give 254 lines, so the surplus is dropped and the save still succeeds.
    EXPECT_EQ(count(options(), "-acam "), 254u) << cameras;
    const std::vector<std::string>& lines = host().debugLines();
    if (cameras > 254) {
      // One message covers all the dropped cameras and gives their number: 256 - 254 = 2.
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], "Velmorine_Out:: 2 cameras beyond the limit of 254 were not exported\n");
    } else {
      EXPECT_TRUE(lines.empty());
    }
  }
}

TEST_F(LegacySave, CameraLinksThatCircleEnd) {
  // Camera 1 leads to 2 and 2 back to 1, so a walk that waited for a next of 0 would not end.
  ASSERT_EQ(save("{\"cameraSets\": [{\"name\": \"S\", \"firstCamera\": 1}], \"cameras\": ["
                 "{\"eye\": [1, 0, 0], \"next\": 2}, {\"eye\": [2, 0, 0], \"next\": 1}], " +
                     squares(1) + "}",
                 6),
            NoError);
  EXPECT_EQ(count(options(), "-acam "), 2u);
}

// Many bodies with several triangles over few points, so that the triangle
// count passes the point count and the cancel comes while polygons are written.
std::string trianglesOverFewPoints(int bodies) {
  // Each body has 3 points and 5 equal triangles, so 3000 bodies make 9000 points but 15000
  // triangles.
  std::string list;
  for (int i = 0; i < bodies; ++i)
    list += std::string(i ? "," : "") +
            "{\"vertices\": [[0,0,0],[1,0,0],[0,1,0]], \"polygons\": [{\"contours\": [[0,1,2]]},"
            "{\"contours\": [[0,1,2]]},{\"contours\": [[0,1,2]]},{\"contours\": [[0,1,2]]},{\"contours\": [[0,1,2]]}]}";
  return "\"elements\": [{\"bodies\": [" + list + "]}]";
}

TEST_F(LegacySave, ACancelWhilePolygonsAreWrittenKeepsThePartialDatabaseOnly) {
  use("{}");
  const std::string model = "{" + trianglesOverFewPoints(3000) + "}";
  folder.write("model.json", model);
  HostKit::HostModel hostModel;
  std::string error;
  ASSERT_TRUE(HostKit::loadHostModelText(model, "", hostModel, error)) << error;
  // The model goes to the host directly instead of through use(), and the function table is handed
  // to the add-on again after the reset.
  HostKit::host().reset(hostModel);
  API_HostFunctionTable table = HostKit::host().functionTable();
  ASSERT_EQ(SetImportedFuncAddrs(&table), NoError);
  // Set after the reset and before the handler runs. With 9000 points in all, 9001 cannot be
  // reached in the points phase.
  HostKit::host().setCancelAt(9001);  // past every point count, reached by the polygons
  location = IO::Location(folder.file("house.opt").c_str());
  HandlerParams params{};
  params.referenceNumber = 2;
  params.sourceKind = 5;
  params.destination = &location;
  params.destinationName = "house.opt";
  params.noDialog = true;
  // The code is the one for cancelled, whereas the native export reports a cancel during its
  // geometry as failed.
  EXPECT_EQ(VEL::SaveAsLegacy(&params), kCancelled);
  EXPECT_FALSE(folder.exists("house.opt"));
  const std::string db = database();
  // The check after body 2000 stops the walk: 10000 of 15000 triangles are in the file.
  const std::string last = "p 0 3 5997 5998 5999 # 10000\r\n";
  // Checked first because the subtraction below is unsigned and would wrap for a shorter file.
  ASSERT_GE(db.size(), last.size());
  EXPECT_EQ(db.substr(db.size() - last.size()), last);
}

TEST_F(LegacySave, AFailureWhileTheDatabaseIsWrittenRemovesBothFiles) {
  // The database from before is not brought back: once writing has begun, a failure removes the
  // file under that name. The native export leaves an older document alone when it fails while
  // reading the model.
  folder.write("house.DB", "an older database");
  ASSERT_EQ(save("{\"faults\": {\"get3DComponent:3\": -5}, " + squares(2) + "}"), kFailed);
  EXPECT_FALSE(folder.exists("house.opt"));
  EXPECT_FALSE(folder.exists("house.DB"));
  EXPECT_FALSE(host().access3D());
}

} // namespace
