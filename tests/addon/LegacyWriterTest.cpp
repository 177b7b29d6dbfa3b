// The legacy writers on records filled by the test: each section's text with
// the fields only a template gives, the record limits at and past their
// size, fixed fields cut safely, and the text form itself (line ends, number
// forms in any locale, a failing sink).
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "LegacyLights.h"
#include "LegacyOptionsWriter.h"
#include "LegacyProperties.h"
#include "LegacyScene.h"
#include "LegacyText.h"

namespace {

using namespace VEL;

// The text with carriage return and line feed as the writers give it.
std::string crlf(const std::string& text) {
  // A carriage return goes in before every line feed without looking at what precedes it, so the
  // expected texts have to be written with bare line feeds: "a\n" becomes "a\r\n".
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Writes a scene into memory and returns the bytes. The default format 3 is the one whose header
// carries "opt db version 4 0"; the database name is fixed, so every expected header can name
// house.DB.
std::string optionsText(const LegacyScene& scene, Int32 format = 3) {
  LegacyStringSink sink;
  LegacyText out(sink);
  writeLegacyOptions(out, scene, format, "house.DB");
  // The text object may still be holding output back, so the sink's bytes are complete only after
  // the flush.
  out.flush();
  return sink.bytes;
}

// The search goes on one character after each match, so overlapping matches would be counted too.
size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Kept with bare line feeds; it has to pass through crlf before it is compared with written bytes.
const char* const kHeader40 = "#ArchiCAD Vel*morine extension output\nopt db version 4 0\n-dbfile   \"house.DB\"\n";

// A whole number is written with one decimal in a width of five, any other with six decimals, and
// two blanks follow each. So 1 gives "  1.0", 0.25 gives "0.250000" and -1 gives " -1.0", which
// explains the uneven gaps in the expected text. Integers and triples are followed by two blanks
// as well, without padding.
TEST(LegacyText, LineEndsNumberFormsAndLocale) {
  const char* previous = std::setlocale(LC_NUMERIC, nullptr);
  // The name is copied because the string returned by setlocale may be overwritten by the next
  // call.
  std::string saved = previous != nullptr ? previous : "C";
  // If this locale is not installed, setlocale returns null and changes nothing. The test then
  // still checks the number forms, and its failure message tells which of the two cases ran.
  bool comma = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  LegacyStringSink sink;
  LegacyText out(sink);
  out.real(1);
  out.real(0.25);
  out.real(-1);
  out.vector(1.5, -2, 0);
  out.triple(1, -2, 3);
  out.integer(7);
  out.text("a\nb\n");
  out.printf("%f\n", 2.5);
  out.flush();
  // Put back before the comparison, so that the tests that follow run in the locale they expect
  // even if this check fails.
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_EQ(sink.bytes, "  1.0  0.250000   -1.0  1.500000  -2.000000  0.000000  1  -2  3  7  a\r\nb\r\n2.500000\r\n")
      << (comma ? "with a decimal-comma locale" : "in the C locale");
}

class FailingSink : public LegacySink {
public:
  bool write(const char*, std::size_t) override { return false; }
};

// A short text is only buffered, so the refusal of the sink shows at the flush and not at the call
// that added the text. A caller therefore has to look at the result of flush, or at failed after
// it, before taking the output as written.
TEST(LegacyText, AFailedWriteMarksTheTextFailed) {
  FailingSink sink;
  LegacyText out(sink);
  out.text("x\n");
  EXPECT_FALSE(out.failed());
  EXPECT_FALSE(out.flush());
  EXPECT_TRUE(out.failed());
}

// The lengths kept are one less than the field size, since the last place belongs to the
// terminating zero: 23 for a camera name, 31 for a view object name, 255 for a map path.
TEST(LegacyFields, TextsAreCutToTheFieldAndAlwaysTerminated) {
  const std::string longText(400, 'n');
  LegacyCamera camera;
  setField(camera.name, longText.c_str());
  EXPECT_EQ(std::string(camera.name), std::string(23, 'n'));
  LegacyViewObject object;
  setField(object.name, longText.c_str());
  EXPECT_EQ(std::string(object.name), std::string(31, 'n'));
  LegacyBackground background;
  setField(background.mapPath, longText.c_str());
  EXPECT_EQ(std::string(background.mapPath), std::string(255, 'n'));
  // A null text empties the field, here over the 23 characters stored before.
  setField(camera.name, nullptr);
  EXPECT_EQ(std::string(camera.name), "");
}

// Each list takes entries up to its limit and counts the ones past it;
// the file has exactly the entries kept.
TEST(LegacyOptions, RecordLimitsAtAndPastTheirSize) {
  // A case is a line token, the limit of its list and a function that adds one entry. The lambdas
  // capture nothing, which is what lets them convert to plain function pointers.
  struct Case {
    const char* token;
    size_t limit;
    void (*add)(LegacyScene&);
  } cases[] = {
      {"-acam ", 254, [](LegacyScene& s) { s.cameras.add(LegacyCamera()); }},
      {"-view_object ", 100, [](LegacyScene& s) { s.viewObjects.add(LegacyViewObject()); }},
      {"-pano ", 150, [](LegacyScene& s) { s.panoramas.add(LegacyPanorama()); }},
      {"-link ", 255,
       [](LegacyScene& s) {
         // This case adds no panorama, so the record that the links are written along with is
         // marked present by hand.
         s.panoramas.present = true;
         s.links.add(LegacyLink());
       }},
      {"-anim ", 255, [](LegacyScene& s) { s.animations.add(LegacyAnimation()); }},
  };
  for (const Case& c : cases) {
    // Exactly at the limit, one past it and several past it: nothing may be lost in the first
    // case, and the counter has to go on after the first entry refused in the last.
    for (size_t extra : {0, 1, 5}) {
      LegacyScene scene;
      size_t kept = 0;
      for (size_t i = 0; i < c.limit + extra; ++i) c.add(scene);
      std::string text = optionsText(scene);
      // The line feed in front makes sure that only tokens at the start of a line are counted.
      kept = count(text, "\n" + std::string(c.token));
      EXPECT_EQ(kept, c.limit) << c.token << " + " << extra;
      // A case fills one list only, so the sum over all lists equals what that list refused and
      // also shows that the others dropped nothing.
      size_t dropped = scene.cameras.dropped + scene.viewObjects.dropped + scene.panoramas.dropped +
                       scene.links.dropped + scene.animations.dropped;
      EXPECT_EQ(dropped, extra) << c.token;
    }
  }
}

// Format 1 has no version line, and it leaves the heliodon out even when the record is present.
// Format 2 writes it, and present alone is enough: the fields left unset come out as zeros.
TEST(LegacyOptions, AnEmptySceneWritesTheHeaderOnly) {
  LegacyScene scene;
  EXPECT_EQ(optionsText(scene, 3), crlf(kHeader40));
  EXPECT_EQ(optionsText(scene, 1), crlf("#ArchiCAD Vel*morine extension output\n-dbfile   \"house.DB\"\n"));
  scene.heliodon.present = true;
  EXPECT_EQ(optionsText(scene, 1).find("heliodon"), std::string::npos);
  EXPECT_NE(optionsText(scene, 2).find("-heliodon_h 0.000000 0.000000 0 0 0 0\r\n\r\n-heliodon_pt 0 0 0 0\r\n"),
            std::string::npos);
}

// The record has no field naming its form; the writer chooses it from the values. Each case fills
// just enough to select one form and compares the whole output, so a line too many fails as well
// as a missing one.
TEST(LegacyOptions, BackgroundForms) {
  const std::string rule = "####################################\n";
  const std::string head = std::string(kHeader40) + rule + "###      BackGround Settings     ###\n" + rule;
  struct Case {
    const char* what;
    void (*fill)(LegacyBackground&);
    const char* body;
  } cases[] = {
      {"one colour",
       [](LegacyBackground& b) {
         // Equal top and bottom colours are written as a single -bg line.
         b.top = b.bottom = {10, 20, 30};
       },
       "# Background color :\n-bg 10  20  30  \n\n"},
      {"gradient",
       [](LegacyBackground& b) {
         // The bottom colour stays at 0 0 0 and so differs from the top, which selects the
         // gradient lines.
         b.top = {1, 2, 3};
         b.up = {0, 1, 0};
         b.power = 1;
         b.level = 1;
       },
       "# Background Gradiant Colors :\n-bgtop 1  2  3  \n-bgbot 0  0  0  \n-bgup 0.000000 1.000000 0.000000\n"
       "-bgpow 1.000000\n-bglevel 1.000000\n\n"},
      {"map",
       [](LegacyBackground& b) {
         b.map = true;
         // The quotes inside the path are each written with the byte 0x7F before them, while the
         // quote that closes the field has none.
         setField(b.mapPath, "/pics/sky \"a\".jpg");
       },
       "# BackGround Map (2D Image):\n-backmapping\n-bg_map \"/pics/sky \x7F\"a\x7F\".jpg\" \n\n"},
      {"metasphere",
       [](LegacyBackground& b) {
         // motif is set as well, but the expected text has no -motif line: the metasphere takes
         // precedence over the pattern. The last case shows the pattern without it.
         b.map = b.metasphere = b.motif = true;
         setField(b.mapPath, "m.jpg");
         b.metasphereAngle = 360;
         b.metasphereOrigin = 0.5;
       },
       "# BackGround Map (2D Image):\n-backmapping\n-bg_map \"m.jpg\" \n"
       "# Vendresse MetaSpheric background (3D Image):\n-metasphere\n-metasphereangle 360.000000\n"
       "-metasphereorigin 0.500000\n\n"},
      {"motif",
       [](LegacyBackground& b) {
         b.map = b.motif = true;
         setField(b.mapPath, "t.jpg");
       },
       "# BackGround Map (2D Image):\n-backmapping\n-bg_map \"t.jpg\" \n# BackGround Pattern (Motif Image):\n-motif\n\n"},
  };
  for (const Case& c : cases) {
    LegacyScene scene;
    scene.background.present = true;
    c.fill(scene.background);
    EXPECT_EQ(optionsText(scene), crlf(head + c.body)) << c.what;
  }
}

// The three densities get different values because they are written from high to low, the reverse
// of the order they are set in here; a swap would show. The turbulence lines depend on noise, and
// noiseValue gives their number.
TEST(LegacyOptions, FogWithTurbulence) {
  LegacyScene scene;
  scene.fog.present = true;
  scene.fog.on = 1;
  scene.fog.color = {1, 2, 3};
  scene.fog.low = 0.1;
  scene.fog.middle = 0.2;
  scene.fog.high = 0.3;
  scene.fog.noise = true;
  scene.fog.noiseValue = 0.75;
  const std::string rule = "####################################\n";
  EXPECT_EQ(optionsText(scene),
            crlf(std::string(kHeader40) + rule + "###          Fog Settings        ###\n" + rule +
                 "-atm_on 1\n-atm_color 1  2  3  \n# Distance cue :\n-atm_mini 0.000000\n-atm_maxi 0.000000\n"
                 "# Density Variations :\n-atm_dens_high 0.300000\n-atm_dens_midle 0.200000\n"
                 "-atm_dens_low 0.100000\n-atm_scale 0.000000\n# Fog Turbulency :\n-atm_noise 0.750000\n\n"));
}

// Without the preview-only flag every block is written, the view object
// output with its defaults.
TEST(LegacyOptions, RenderOptionsOfEveryOutput) {
  // Only a few fields are set, each chosen to show up in one place of the expected text. The rest
  // checks what an untouched record gives, such as the -helio_ss_shadows line, which nothing here
  // asks for.
  LegacyScene scene;
  LegacyRenderOptions& r = scene.render;
  r.present = true;
  r.previewRaytracing = true;
  setField(r.render.file, "a.pic");
  r.render.folderKind = 0;
  setField(r.render.folder, "/out");
  r.render.alpha = true;
  r.vr.type = 7;
  r.vrResolution = 2;
  // The three animation values meet in one line: the codec comes first and the two rates last, as
  // "1 0 0 0 12.50 3". This frame rate has two decimals, whereas the one of the heliodon film is
  // written with six, as 25.000000.
  r.anim.codec = 1;
  r.animFrameRate = 12.5;
  r.animKeyFrameRate = 3;
  r.animAntiFlicker = true;
  r.helioFilmFrameRate = 25;
  r.helioInYear = true;
  r.helio.raytracing = true;
  // Index 1 is the second number of -helio_ss_mth_period, hence "0 12 0 0".
  r.helioMonthPeriod[1] = 12;
  const std::string rule = "####################################\n";
  // The title has to bring its own line feed, as the closing rule is attached directly to it.
  auto banner = [&rule](const char* title) { return rule + title + rule; };
  // The order of the blocks is part of the check, and so are the blank lines: one follows the
  // preview, rendering, VR and view object blocks, none the animation and heliodon blocks. The
  // view object size 375 500 and its compression numbers are defaults, since the test sets nothing
  // for that output.
  std::string expected =
      std::string(kHeader40) + banner("###        Preview Options       ###\n") +
      "-raytracing\n-reflex 0\n-refrac 0\n\n" + banner("###     Rendering Parameters     ###\n") +
      "-render_output \"a.pic\"\n-render_output_folder 0 \"/out\"\n-render_compression 0 0 0\n"
      "-render_output_type 0\n-render_size 0 0\n-render_antialias 0\n-render_reflex 0\n-render_refrac 0\n"
      "-render_alpha\n\n" +
      banner("###    VR Rendering Parameters   ###\n") +
      "-vr_output \"\"\n-vr_output_type 7\n-vr_output_folder 0 \"\"\n-vr_size 0 0\n-vr_antialias 0\n"
      "-vr_reflex 0\n-vr_refrac 0\n-vr_compression 0 0 0\n-vr_resolution 2\n\n" +
      banner("### Animation Rendering Settings ###\n") +
      "-anim_output \"\"\n-anim_output_type 0\n-anim_output_folder 0 \"\"\n-anim_size 0 0\n-anim_antialias 0\n"
      "-anim_reflex 0\n-anim_refrac 0\n-anim_compression 1 0 0 0 12.50 3\n-anim_anti_flicker\n" +
      banner("###  Heliodon Rendering Options  ###\n") +
      "-helio_ss_output \"\"\n-helio_ss_output_folder 0 \"\"\n-helio_ss_output_type 0\n-helio_ss_size 0 0\n"
      "-helio_ss_antialias 0\n-helio_ss_reflex 0\n-helio_ss_refrac 0\n-helio_ss_shadows\n"
      "-helio_ss_compression 0 0 0\n-helio_ss_fframe_rate 25.000000\n-helio_ss_freq_hr 0\n-helio_ss_freq_min 0\n"
      "-helio_ss_freq_day 0\n-helio_ss_freq_mth 0\n-helio_ss_typ_freq_yr 0\n-helio_ss_typ_freq_day 0\n"
      "-helio_ss_duree_img 0 0\n-helio_ss_mth_period 0 12 0 0\n-helio_ss_hr_period 0 0\n-helio_ss_in_year\n"
      "-helio_ss_raytracing\n" +
      banner("###     View Object Settings     ###\n") +
      "-vrobj_output \"\"\n-vrobj_output_type 0\n-vrobj_output_folder 0 \"\"\n-vrobj_size 375 500\n"
      "-vrobj_antialias 0\n-vrobj_reflex 1\n-vrobj_refrac 1\n-vrobj_compression 1918990112 512 0\n\n";
  EXPECT_EQ(optionsText(scene), crlf(expected));
}

TEST(LegacyOptions, CamerasViewObjectsPanoramasLinksAndAnimations) {
  LegacyScene scene;
  LegacyCamera far;
  setField(far.name, "Far");
  far.kind = 2;
  // A value this large is written with an exponent, 1.000000e+30, while the 0.5 of the second
  // camera keeps the plain form. Both are the last number of their line.
  far.real2 = 1e30;
  far.position = {1, 2, 3};
  scene.cameras.add(far);
  LegacyCamera near = far;
  near.real2 = 0.5;
  scene.cameras.add(near);
  LegacyViewObject object;
  setField(object.name, "Vase");
  object.flags = 3;
  object.radius = 50;
  object.horizontalAngle = 360;
  object.originAngle = -90;
  scene.viewObjects.add(object);
  LegacyPanorama pano;
  setField(pano.name, "Hall");
  pano.flags = 35;
  pano.real1 = 103.5;
  // The number is set by hand to agree with the one link added below; it ends the -pano line.
  pano.links = 1;
  scene.panoramas.add(pano);
  LegacyLink link;
  // The target is the third number of the -link line. flag1 becomes the letter Y and the flag left
  // unset N, and the first outline value follows after four more numbers.
  link.target = 1;
  link.flag1 = true;
  link.outline1[0][0] = 100;
  scene.links.add(link);
  LegacyAnimation walk;
  setField(walk.name, "Walk");
  walk.integer = 3;
  // One point stands for three vectors in points, so the file has the count 1 and then nine
  // numbers. The 1 after those is the number of keys, here the single default key.
  walk.pointCount = 1;
  walk.points.assign(3, LegacyVector{1, 0, 0});
  walk.keys.push_back(LegacyCameraKey());
  scene.animations.add(walk);
  const std::string text = optionsText(scene);
  const std::string zero = "0.000000  0.000000  0.000000  ";
  // The search text runs on into the next "-acam", which shows that no blank line stands between
  // two cameras.
  EXPECT_NE(text.find("-acam \"Far\" 1.000000  2.000000  3.000000  " + zero + zero + zero + zero +
                      "2 0 0.000000 0.000000 0.000000 1.000000e+30\r\n-acam"),
            std::string::npos)
      << text;
  // The second camera closes the list: two blank lines come before the rule of the next block,
  // where the panoramas have only one.
  EXPECT_NE(text.find(" 0.000000 0.500000\r\n\r\n\r\n####"), std::string::npos) << text;
  EXPECT_NE(text.find("###         View Objects         ###\r\n####################################\r\n"
                      "-view_object \"Vase\" 3 0.000000 0.000000 0.000000 50.000000 0.000000 360 0 0 0 0 0 "
                      "0.000000 0.000000 -90 \r\n\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("-pano \"Hall\" " + zero + zero + "35 103.500000 0.000000 0.000000 1\r\n\r\n####"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("###     Virtual Reality Links    ###\r\n####################################\r\n"
                      "-link 0 0 1 " + zero + zero + "Y N 0.000000 0.000000 0.000000 0.000000 100.000000 0.000000 "),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("-anim \"Walk\" 3 0.000000 0 0 0.000000 0 1 1.000000  0.000000  0.000000  "
                      "1.000000  0.000000  0.000000  1.000000  0.000000  0.000000  1 "
                      "0.000000 0.000000 0 0 0 0.000000 0.000000 0.000000 0 0.000000 0 0.000000 " + zero +
                      "\r\n\r\n"),
            std::string::npos)
      << text;
}

// The version code decides which fields a light line has; the tests use 30, 35 and 40.
std::string lightsText(const LegacyLights& lights, Int32 versionCode) {
  LegacyStringSink sink;
  LegacyText out(sink);
  writeLegacyLights(out, lights, versionCode);
  out.flush();
  return sink.bytes;
}

// Each version extends the line of the one before: 35 adds W with the power, 40 adds the Z and G
// groups. The kind decides the middle part: spot and parallel lights have a second vector and two
// numbers there, a point light has none. Comparing the same three lights at each version shows
// that a field is left out where it is not known.
TEST(LegacyLights, EveryKindAndVersion) {
  LegacyLights lights;
  LegacyLight spot;
  setField(spot.name, "Spot");
  spot.kind = kLegacySpot;
  spot.cone = 30;
  spot.sharpness = 0.5;
  spot.power = 40;
  // Shadow kind 2 is written as S, and the 0 of the other two lights as N.
  spot.shadowKind = 2;
  spot.flags = kLegacyOn;
  lights.add(spot);
  LegacyLight point;
  // The writer makes up a name from the position, counted from 1, so this light appears as
  // #Light-2.
  point.kind = kLegacyPoint;  // an empty name stands second
  lights.add(point);
  LegacyLight parallel;
  setField(parallel.name, "Par");
  parallel.kind = kLegacyParallel;
  // The P group is written only with this flag. As the flag for a lit lamp is not set along with
  // it, the line has F where the spot has O.
  parallel.flags = kLegacyShadowPower;
  parallel.shadowPower = 0.7;
  // These two fill the Z group and the three below it the G group, so version 40 ends in "Z 512
  // 0.250000" and "G 1 2.000000 3". The earlier versions leave them out.
  parallel.zInteger = 512;
  parallel.zReal = 0.25;
  parallel.gOn = 1;
  parallel.gPower = 2;
  parallel.gQuality = 3;
  lights.add(parallel);
  const std::string head =
      "####################################\n###        Lights Settings       ###\n"
      "####################################\n# lights number :\n3\n";
  const std::string zero = "0.000000  0.000000  0.000000  ";
  struct Case {
    Int32 version;
    std::string expected;
  } cases[] = {
      {30, head + "#Spot\n" + zero + "0  0  0  " + zero + " 30.0  0.500000      D   0.0    0.0   S     O \n" +
               "#Light-2\n" + zero + "0  0  0      D   0.0    0.0   N     F \n" + "#Par\n" + zero + "0  0  0  " +
               zero + "  0.0    0.0      D   0.0    0.0   N     P 0.700000      F \n\n"},
      {35, head + "#Spot\n" + zero + "0  0  0  " + zero + " 30.0  0.500000      W  40.0      D   0.0    0.0   S     O \n" +
               "#Light-2\n" + zero + "0  0  0      W   0.0      D   0.0    0.0   N     F \n" + "#Par\n" + zero +
               "0  0  0  " + zero + "  0.0    0.0      W   0.0      D   0.0    0.0   N     P 0.700000      F \n\n"},
      {40, head + "#Spot\n" + zero + "0  0  0  " + zero +
               " 30.0  0.500000      W  40.0      D   0.0    0.0   S  Z 0 0.000000     O     G 0 0.000000 0\n" +
               "#Light-2\n" + zero + "0  0  0      W   0.0      D   0.0    0.0   N  Z 0 0.000000     F     G 0 0.000000 0\n" +
               "#Par\n" + zero + "0  0  0  " + zero +
               "  0.0    0.0      W   0.0      D   0.0    0.0   N     P 0.700000   Z 512 0.250000     F     G 1 2.000000 3\n\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(lightsText(lights, c.version), crlf(c.expected)) << c.version;
}

// add takes an optional second argument that lowers the limit for that call. Three entries past
// kHostLimit are refused and counted, and the list stays at that size.
TEST(LegacyLights, TheRecordTakesNoMoreThanItsCapacity) {
  LegacyLights lights;
  for (size_t i = 0; i < LegacyLights::kHostLimit + 3; ++i) lights.add(LegacyLight(), LegacyLights::kHostLimit);
  EXPECT_EQ(lights.entries.size(), LegacyLights::kHostLimit);
  EXPECT_EQ(lights.dropped, 3u);
  // Without the argument the full capacity applies, so the same list grows again. Five more calls
  // have to reach kCapacity, which holds as long as it lies no more than five above kHostLimit.
  for (size_t i = 0; i < 5; ++i) lights.add(LegacyLight());
  EXPECT_EQ(lights.entries.size(), LegacyLights::kCapacity);
}

std::string propertiesText(const LegacyPropertyTable& table) {
  LegacyStringSink sink;
  LegacyText out(sink);
  writeLegacyProperties(out, table);
  out.flush();
  return sink.bytes;
}

// The chain is map, transform, combine and then two surfaces. Each step is indented by five more
// blanks, and both branches of the combine node stand at the same depth, fifteen blanks in, with
// next before second.
TEST(LegacyProperties, NodeChainsAreWrittenOneLevelDeeperPerNode) {
  LegacyPropertyTable table;
  table.present = true;
  LegacyProperty p;
  setField(p.name, "Stone \"grey\"");
  setField(p.shader, "noshader");
  // 384 is 256 + 128; the number is written to the ##-P line as it is.
  p.flags = 384;
  p.smoothing = 0.5;
  p.scale = 1;
  std::unique_ptr<LegacyNode> map(new LegacyNode(LegacyNode::Map));
  setField(map->fileName, "stone.jpg");
  setField(map->folder, "/tex/");
  map->mapIndex = -1;
  map->flags = 1 | 2;
  map->mappingKind = 8;
  map->normal = {0, 0, 1};
  map->xAxis = {-1, 0, 0};
  map->yAxis = {0, -1, 0};
  map->rotation = 0.5;
  map->sizeX = 50;
  map->sizeY = 25;
  map->repeat[0] = map->repeat[1] = 0.5;
  map->defaultColor = {127, 127, 127};
  map->glossy = 6;
  std::unique_ptr<LegacyNode> turbulence(new LegacyNode(LegacyNode::Transform));
  turbulence->size = 2;
  // The table is written as its length and then its values: "2  0.500000    1.0".
  turbulence->table = {0.5, 1};
  std::unique_ptr<LegacyNode> chess(new LegacyNode(LegacyNode::Combine));
  chess->smoothed = true;
  chess->geometry = 'a';
  chess->next.reset(new LegacyNode(LegacyNode::Surface));
  chess->second.reset(new LegacyNode(LegacyNode::Surface));
  // The two surfaces would otherwise give equal lines; this colour shows which branch was written
  // last.
  chess->second->colors[0] = {1, 2, 3};
  // Every node is owned by the one before it, so the chain is put together from its end. After
  // each move the local pointer is null, which is why the fields of a node are filled in first.
  turbulence->next = std::move(chess);
  map->next = std::move(turbulence);
  p.head = std::move(map);
  table.entries.push_back(std::move(p));
  const std::string v0 = "0.000000  0.000000  0.000000  ";
  // The line of an untouched surface. Its first twelve integers are four colours of three
  // components, so the second surface differs only in starting with 1 2 3.
  const std::string e = "e     0  0  0  0  0  0  0  0  0  0  0  0    0.0    0.0  0  0  0    0.0    1.0  0  \n";
  const std::string expected =
      "########################################################\n# Number of property :\n1\n"
      "##-P 384 0.500000 1.000000\n##-S \"noshader\"\n#\"Stone \x7F\"grey\x7F\"\"\n"
      "m     \"stone.jpg\" \"/tex/\" -1   " + v0 + "0.000000  0.000000  1.000000  -1.000000  0.000000  0.000000  "
      "0.000000  -1.000000  0.000000  0.500000   50.0   25.0    0.0  0.500000  0.500000  X   0.0  Y   0.0  "
      "C 0  0  0  N  0  0  0  N  N  Y  N  P  N  127  127  127  V 0.000000   0  0  0  0  0  0  0  0  0    6.0  \n"
      "     t     " + v0 + v0 + v0 + "  2.0  2  0.500000    1.0  \n"
      "          c     " + v0 + v0 + v0 + v0 + v0 + v0 + " Smoothed  S a\n"
      "               " + e +
      "               e     1  2  3  0  0  0  0  0  0  0  0  0    0.0    0.0  0  0  0    0.0    1.0  0  \n"
      "\n";
  EXPECT_EQ(propertiesText(table), crlf(expected));
}

} // namespace
