// Options files through the document: failures and warnings on small texts,
// the sun record's conversion, and the database names asked for.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;

namespace {

// A database with one point and one polygon, so that it adds no warning.
const char* kDatabase = "0\n1\n0 0 0\n0\n1\np 0 3 0 0 0\n0\n";

// Reads the options text followed by the database line.
int readOptions(LegacyRead& scene, const std::string& options, const std::string& database = kDatabase) {
  // The database line comes last, on a line of its own. A record that is cut short therefore runs
  // into the -dbfile token where it still expects a value: CameraCutShort ends in "This is not a
  // number", not in an end of file.
  return scene.read(options + "\n-dbfile \"x.db\"\n", {{"x.db", database}});
}

// An empty database stands for kDatabase, so a case gives a text only when the error sits in the
// database itself. With atEnd set, no database is passed at all.
struct FailureCase {
  const char* name;
  std::string options;
  std::string database;
  const char* message;
  bool atEnd = false;  // the text ends the stream: no database line follows
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class LegacyFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LegacyFailure, EndsTheReadWithItsText) {
  const FailureCase& c = GetParam();
  LegacyRead scene;
  // MissingKeyCount and RecordAtTheEnd need the stream to stop right after the options text; with
  // the database line behind it, the next token would be -dbfile instead of the end.
  int result = c.atEnd ? scene.read(c.options) : readOptions(scene, c.options, c.database.empty() ? kDatabase : c.database);
  EXPECT_EQ(result, 1);
  // The whole feedback is compared, so a case also fails when a warning comes before the message
  // or when the message is reported twice.
  EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{c.message});
}

// Stops just before the two words of the link record, so that each case adds its own: "Y N" for a
// valid record, "7 N" for a number where a word belongs. The link needs two panorama nodes to
// survive.
const std::string kLink = "-link 1 0 1  1 0 0  0 1 0 ";
// The rest of a link record after the two words: zooms 0.5 and 0.6, vertical pans 0.1 and 0.1,
// then two hotspots of ten numbers each, read as five x and y pairs.
const std::string kHotspots = " 0.5 0.6 0.1 0.1  1 1 1 1 1 1 1 1 1 1  1 1 1 1 1 1 1 1 1 1";

// The name of each case becomes part of the test name, so it must be unique in the list and made
// of letters and digits. Polygons are numbered from 0 in the messages: in PolygonWithAMissingPoint
// the first polygon is good and the second has index -1, which gives "polygon 1". The database has
// a single point, so 0 is the one valid index, and PolygonBeyondThePoints fails on its 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, LegacyFailure,
    ::testing::Values(
        FailureCase{"UnknownVersion", "opt db version 5 0", "", "Error in COPTIO::read()!"},
        FailureCase{"HeaderWithoutDb", "opt dv version 4 0", "", "Error in COPTIO::read()!"},
        FailureCase{"HeaderWithoutVersion", "opt db revision 4 0", "", "Error in COPTIO::read()!"},
        FailureCase{"PanoramaOutputType", "-vr_output_type 9", "", "Error in COPTIO::read : wrong vr output type()"},
        FailureCase{"AnimationOutputType", "-anim_output_type 9", "",
                    "Error in COPTIO::read() : animation output type!"},
        FailureCase{"ViewObjectOutputType", "-vrobj_output_type 14", "",
                    "Error in COPTIO::read() : view object output type!"},
        FailureCase{"OlderSunStudyNinthValue",
                    "opt db version 3 5\n-heliodon_es 1 0 0 0 0 0 0 25 9 5 \"a\"\n 0 0 \"b\" 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1",
                    "", "Error in COPTIO::read()!"},
        FailureCase{"DecimalForAnInteger", "-reflex 7.5", "", "This is not an integer"},
        FailureCase{"WordForANumber", "-atm_scale abc", "", "This is not a number"},
        FailureCase{"NumberForALinkWord", kLink + "7 N" + kHotspots, "", "Reading wrong data type!"},
        FailureCase{"AnimationFlag", "-anim \"Path\" 4 1 1 1 1 1  0  0 0 0  0 0 0  0", "", "Wrong animation flag!"},
        FailureCase{"MissingKeyCount", "-anim \"Path\" 0 1 1 1 1 1  0  0 0 0  0 0 0", "",
                    "Error converting token to decimal!", true},
        FailureCase{"KeysBeyondTheRecord", "-anim \"Path\" 0 1 1 1 1 1  0  0 0 0  0 0 0  1000000 1 2", "",
                    "This is not a number"},
        FailureCase{"CameraCutShort", "-acam \"A\" 0 0 0  1 1", "", "This is not a number"},
        FailureCase{"RecordAtTheEnd", "-acam", "", "End of file unexpected", true},
        FailureCase{"BadShaderLine", "", "1\n##-P 0 1 1\n# Nothing\ne 1 1 1 1 1 1 1 1 1 1 1 1 6 1\n0\n0\n0\n0\n",
                    "Error in CPropertyDBIO::read()!"},
        FailureCase{"LightFlag", "", "0\n1\n0 0 0\n0\n1\np 0 3 0 0 0\n1\n#Lamp\n0 0 300 255 255 255 W 40 X\n",
                    "Error in CLightIO::read() : error reading flags!"},
        FailureCase{"LightWithoutRecord", "", "0\n1\n0 0 0\n0\n1\np 0 3 0 0 0\n1\n", "Error in CLightIO::read()!"},
        FailureCase{"PolygonWithAMissingPoint", "", "0\n1\n0 0 0\n0\n2\np 0 3 0 0 0\np 0 3 0 -1 0\n0\n",
                    "Error \"Polygon: invalid point index.\" while reading the database at polygon 1"},
        FailureCase{"PolygonBeyondThePoints", "", "0\n1\n0 0 0\n0\n1\nh 0 2 3 0 0 0 3 0 0 1\n0\n",
                    "Error \"Polygon: invalid point index.\" while reading the database at polygon 0"},
        FailureCase{"LightNameTooLong", "",
                    "0\n1\n0 0 0\n0\n1\np 0 3 0 0 0\n1\n#" + std::string(1024, 'n') + "\n0 0 0 1 1 1 O\n",
                    "Name of light too long."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(LegacyFailure, MissingDatabaseFailsAfterTheOptionsAreRead) {
  LegacyRead scene;
  EXPECT_EQ(scene.read("-ambiant 1 2 3\n-dbfile \"C:\\Scenes\\gone.db\"\n"), 1);
  EXPECT_EQ(scene.feedback.texts(), std::vector<std::string>{"Can't open secondary stream!"});
  EXPECT_EQ(scene.stream->openedSecondaries, std::vector<std::string>{"gone.db"});
  // What was read before the failure stays.
  EXPECT_EQ(scene.document->getAmbient()->getColor()->green, 2);
}

TEST(LegacyFailure, AFailedRecordLeavesNoEntityBehind) {
  LegacyRead scene;
  // A new document may already hold cameras, so the count is taken first. It is also the index at
  // which the first camera from the text must appear.
  int before = scene.document->getCameras()->getNbObjects();
  EXPECT_EQ(readOptions(scene, "-acam \"Good\" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 0 0 0 50 0\n-acam \"Bad\" 0 0"), 1);
  ASSERT_EQ(scene.document->getCameras()->getNbObjects(), before + 1);
  EXPECT_STREQ(scene.document->getCameras()->getOrvObject(before)->getName(), "Good");
  // The output locations are applied only when the text is read to its end.
  EXPECT_STREQ(scene.ex()->getImageRenderingOpt()->getRenderingOpt()->getURL(),
               LegacyRead().ex()->getImageRenderingOpt()->getRenderingOpt()->getURL());
}

// The messages are the complete feedback in the order reported; an empty list means that the text
// must be read without any message.
struct WarningCase {
  const char* name;
  std::string options;
  std::vector<std::string> messages;
};

void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.name; }

class LegacyWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(LegacyWarning, IsReportedAndReadingGoesOn) {
  const WarningCase& c = GetParam();
  LegacyRead scene;
  EXPECT_EQ(readOptions(scene, c.options), 0);
  EXPECT_EQ(scene.feedback.texts(), c.messages);
}

// An unknown token is skipped by itself, and its arguments are then taken as tokens too:
// -anim_anti_flicker 12 "on" gives three messages. The same count can be treated differently by
// record: -1 is clipped with a warning for -vr_reflex but passes silently for -render_reflex. The
// sun-study tokens depend on the header: -helio_ss_size is refused in a 3.5 file, -heliodon_es in
// a text without a header.
INSTANTIATE_TEST_SUITE_P(
    Texts, LegacyWarning,
    ::testing::Values(
        WarningCase{"SecondUniformBackground", "-bg 10 20 30\n-bg 1 2 3", {"Incompatible bg value"}},
        WarningCase{"MetasphereAngle", "-backmapping -metasphere -metasphereangle 180", {"metasphereangle must be 360.0"}},
        WarningCase{"BackgroundLevel", "-bglevel 1", {"bglevel must be 0.0"}},
        WarningCase{"PanoramaCountsClip", "-vr_reflex -1", {"Method setNbReflection has clipped a value out of range."}},
        WarningCase{"ImageCountsStoredAsRead", "-render_reflex -1", {}},
        WarningCase{"UnknownTokensAndTheirArguments",
                    "-helio_ss_raytracing -helio_ss_alpha -anim_anti_flicker 12 \"on\"",
                    {"Unrecognize token -helio_ss_raytracing", "Unrecognize token -helio_ss_alpha",
                     "Unrecognize token -anim_anti_flicker", "Unrecognize token 12", "Unrecognize token on"}},
        WarningCase{"SunStudyInAnOlderFile", "opt db version 3 5\n-helio_ss_size 640 480",
                    {"You're reading the wrong format!"}},
        WarningCase{"OlderSunStudyInACurrentFile", "-heliodon_es\n", {"You're reading the wrong format!"}},
        WarningCase{"SunValuesOutOfRange", "-heliodon_h 2 400 1 1 1 1",
                    {"Method setSunshine has clipped a value out of range.",
                     "Method setNorthAngle has clipped a value out of range."}},
        WarningCase{"InfiniteNumber", "-atm_mini inf", {"NaN or INF double."}},
        WarningCase{"ColourOutOfRange", "-atm_color 300 0 0", {"Invalid color value"}},
        WarningCase{"SignedColourOutOfRange", "-ambiant 70 0 0", {"Invalid color value"}}),
    [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

TEST(LegacyOptions, LinksToMissingNodesAreDroppedOnceAllAreRead) {
  // After the 3 come focal length 50, zoom 1 and vertical pan 0. No token opens a panorama: node
  // and link both end up in panorama 0.
  const std::string node = "-pano \"N\" 0 0 0 1 0 0 3 50 1 0 0\n";
  struct Case {
    std::string options;
    int links;
    std::vector<std::string> messages;
  } cases[] = {
      {kLink + "Y N" + kHotspots + "\n" + node + node, 1, {}},  // a link before its nodes
      {node + kLink + "Y N" + kHotspots, 0, {"Panorama link to a missing node dropped"}},
  };
  // In the first case the link stands before both nodes and is kept, so a check made while the
  // link record is read would drop it wrongly. In the second the only node comes first, and the
  // link still goes because its other end is never read.
  for (const Case& c : cases) {
    LegacyRead scene;
    ASSERT_EQ(readOptions(scene, c.options), 0) << c.options;
    EXPECT_EQ(scene.document->getPanoramas()->getOrvObject(0)->getPanoLinks()->getNbObjects(), c.links) << c.options;
    EXPECT_EQ(scene.feedback.texts(), c.messages) << c.options;
  }
}

TEST(LegacyOptions, BackgroundTypesFollowTheirTokens) {
  struct Case {
    const char* options;
    int type;
    double linePower;
  };
  // The number after -bgpow decides the type: 10 gives type 2 with line power 10, while 5 gives
  // type 1 and a line power of 1.
  const Case cases[] = {{"-bg 10 20 30", 0, 1.0}, {"-bgpow 10", 2, 10.0}, {"-bgpow 5", 1, 1.0},
                        {"-backmapping -motif", 5, 1.0}, {"-backmapping -metasphere", 4, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    LegacyRead scene;
    ASSERT_EQ(readOptions(scene, c.options), 0);
    EXPECT_EQ(scene.document->getBackground()->getType(), c.type);
    EXPECT_DOUBLE_EQ(scene.document->getBackground()->getLinePower(), c.linePower);
  }
}

// A -bg_map path is turned into a file URL: the drive colon becomes a bar, backslashes become
// slashes and the space becomes %20. A -bg_url value is already a URL and must come through
// unchanged.
TEST(LegacyOptions, BackgroundImagePaths) {
  LegacyRead scene;
  ASSERT_EQ(readOptions(scene, "-backmapping\n-bg_map \"C:\\Sky Maps\\clouds.jpg\""), 0);
  EXPECT_STREQ(scene.document->getBackground()->getURL(), "file:///C|/Sky%20Maps/clouds.jpg");
  LegacyRead other;
  ASSERT_EQ(readOptions(other, "-backmapping\n-bg_url \"file:///D|/sky.jpg\"\n-metasphere\n-metasphereorigin 0.25"), 0);
  EXPECT_STREQ(other.document->getBackground()->getURL(), "file:///D|/sky.jpg");
  EXPECT_DOUBLE_EQ(other.document->getBackground()->getOriginObsolete(), 0.25);
}

TEST(LegacyOptions, HeaderlessTextKeepsTheFileVersion) {
  LegacyRead scene;
  ASSERT_EQ(readOptions(scene, "-ambiant 1 1 1"), 0);
  int major = 0, minor = 0;
  scene.document->getFileVersion(&major, &minor);
  EXPECT_EQ(major, 5);
  EXPECT_EQ(minor, 0);
}

TEST(LegacyOptions, OutputLocationsJoinFolderAndFile) {
  LegacyRead scene;
  ASSERT_EQ(readOptions(scene,
                        "-output \"a.pic\"\n-render_output_folder 0 \"C:\\Out\"\n"
                        "-vr_output_folder 0 \"C:\\Pano\\\"\n-vr_output pano.mov\n"
                        "-vrobj_output \"turn.mov\"\n-anim_output_folder 0 \"E:\\Films\""),
            0);
  COrvMgrEx* ex = scene.ex();
  EXPECT_STREQ(ex->getImageRenderingOpt()->getRenderingOpt()->getURL(), "file:///C|/Out/a.pic");
  EXPECT_STREQ(ex->getVRRenderingOpt()->getRenderingOpt()->getURL(), "file:///C|/Pano/pano.mov");
  EXPECT_STREQ(ex->getViewObjectOpt()->getRenderingOpt()->getURL(), "file:///turn.mov");
  EXPECT_STREQ(ex->getAnimRenderingOpt()->getRenderingOpt()->getURL(), "file:///E|/Films/");
}

// The sun record's conversion into heliodon 0 and the sun-study options.
TEST(LegacyOptions, SunStudyConversion) {
  struct Case {
    const char* name;
    const char* options;
    int type, unit;
    double value, duration;
    int startMonth, startDay, startHour, startMinute, endMonth, endDay, endHour, endMinute;
  };
  // Daily periods count minutes from midnight: 615 is 10:15 and 1000 is 16:40, on the day of the
  // -heliodon_h line, 10 April. The duration is the second number of -helio_ss_duree_img divided
  // by the frame rate, 50 / 25 = 2; a rate of 0 leaves 50. OneImage gives no rate, and its 0.4 for
  // 10 matches a rate of 25. YearlyInMonths reads 3 9 5 25 as months 3 and 9, then days 5 and 25,
  // both at noon.
  const Case cases[] = {
      {"Daily", "-heliodon_h 0.5 0 10 4 8 20\n-helio_ss_hr_period 615 1000\n-helio_ss_freq_min 5\n-helio_ss_duree_img 6 50\n-helio_ss_fframe_rate 25",
       1, 1, 5, 2.0, 4, 10, 10, 15, 4, 10, 16, 40},
      {"DailyInHours", "-helio_ss_typ_freq_day 1\n-helio_ss_freq_hr 2\n-helio_ss_fframe_rate 0\n-helio_ss_duree_img 6 50",
       1, 2, 2, 50.0, 1, 15, 10, 0, 1, 15, 15, 0},
      {"YearlyInMonths", "-helio_ss_in_year\n-helio_ss_typ_freq_yr 1\n-helio_ss_freq_mth 2\n-helio_ss_mth_period 3 9 5 25",
       2, 4, 2, 0.0, 3, 5, 12, 0, 9, 25, 12, 0},
      {"YearlyAtTheFrameRate", "-helio_ss_in_year\n-helio_ss_typ_freq_yr 2\n-helio_ss_fframe_rate 12",
       2, 0, 12, 0.0, 1, 1, 12, 0, 12, 31, 12, 0},
      {"OneImage", "-helio_ss_this_day\n-helio_ss_duree_img 1 10", 0, 0, 1, 0.4, 1, 15, 10, 0, 1, 15, 15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LegacyRead scene;
    ASSERT_EQ(readOptions(scene, c.options), 0) << ::testing::PrintToString(scene.feedback.texts());
    COrvHeliodonOpt* study = scene.ex()->getHeliodonOpt();
    EXPECT_FALSE(study->getAllRange());
    EXPECT_EQ(study->getFrequencyType(), c.type);
    EXPECT_EQ(study->getFrequencyUnit(), c.unit);
    EXPECT_DOUBLE_EQ(study->getFrequencyValue(), c.value);
    EXPECT_DOUBLE_EQ(study->getMovieDuration(), c.duration);
    const COrvTime* start = study->getStartTime();
    const COrvTime* end = study->getEndTime();
    EXPECT_EQ(start->getMonth(), c.startMonth);
    EXPECT_EQ(start->getDay(), c.startDay);
    EXPECT_EQ(start->getHour(), c.startHour);
    EXPECT_EQ(start->getMinute(), c.startMinute);
    EXPECT_EQ(end->getMonth(), c.endMonth);
    EXPECT_EQ(end->getDay(), c.endDay);
    EXPECT_EQ(end->getHour(), c.endHour);
    EXPECT_EQ(end->getMinute(), c.endMinute);
    // The record's defaults reach the study: 375 x 500 and its own output.
    EXPECT_EQ(study->getRenderingOpt()->getWidth(), 375);
    EXPECT_STREQ(study->getRenderingOpt()->getURL(), "file:///C|/Heliodon");
  }
}

TEST(LegacyOptions, NoSunTokenLeavesHeliodonAndStudyAlone) {
  LegacyRead fresh;
  LegacyRead scene;
  // The two heliodon tokens stand here without values, which must not count as sun data. If the
  // conversion ran anyway, it would put its defaults into the study, such as the width of 375 that
  // SunStudyConversion expects.
  ASSERT_EQ(readOptions(scene, "-heliodon_h\n-heliodon_pt\n-ambiant 0 0 0"), 0);
  EXPECT_DOUBLE_EQ(scene.document->getHeliodon()->getSunshine(), fresh.document->getHeliodon()->getSunshine());
  EXPECT_EQ(scene.document->getHeliodon()->getTime()->getMonth(), fresh.document->getHeliodon()->getTime()->getMonth());
  EXPECT_EQ(scene.ex()->getHeliodonOpt()->getRenderingOpt()->getWidth(),
            fresh.ex()->getHeliodonOpt()->getRenderingOpt()->getWidth());
  EXPECT_EQ(scene.ex()->getHeliodonOpt()->getAllRange(), fresh.ex()->getHeliodonOpt()->getAllRange());
}

TEST(LegacyOptions, SunStudyOutputSurvivesTheConversion) {
  LegacyRead scene;
  ASSERT_EQ(readOptions(scene, "-helio_ss_output \"sun.mov\"\n-helio_ss_output_folder 0 \"D:\\Movies\"\n-helio_ss_size 64 48"), 0);
  EXPECT_STREQ(scene.ex()->getHeliodonOpt()->getRenderingOpt()->getURL(), "file:///D|/Movies/sun.mov");
  EXPECT_EQ(scene.ex()->getHeliodonOpt()->getRenderingOpt()->getWidth(), 64);
}

// The database is asked for by its last path component only.
TEST(LegacyOptions, DatabaseNameAskedFor) {
  struct Case {
    std::string line;
    std::string asked;
  };
  // A backslash takes precedence as the separator: a/b\c/d.db is cut after the backslash and keeps
  // c/d.db, while paths without one are cut at the last slash. In the long case the path is
  // shortened first: "dir/" takes 4 of the 255 bytes, which leaves 251 of the 300 letters.
  const Case cases[] = {
      {"-dbfile \"C:\\Scenes\\house.db\"", "house.db"},
      {"-dbfile Scenes/house.db", "house.db"},
      {"-dbfile \"../../secret\"", "secret"},
      {"-dbfile \"/etc/passwd\"", "passwd"},
      {"-dbfile \"a/b\\c/d.db\"", "c/d.db"},
      // The path field holds 255 bytes; a longer path is cut, never overrun.
      {"-dbfile \"dir/" + std::string(300, 'x') + "\"", std::string(251, 'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    LegacyRead scene;
    EXPECT_EQ(scene.read(c.line + "\n"), 1);
    EXPECT_EQ(scene.stream->openedSecondaries, std::vector<std::string>{c.asked});
  }
}

TEST(LegacyOptions, AnUnknownVersionChangesNothing) {
  LegacyRead scene;
  EXPECT_EQ(scene.read("opt db version 5 0\n"), 1);
  int major = 0, minor = 0;
  scene.document->getFileVersion(&major, &minor);
  EXPECT_EQ(major, 5);
  EXPECT_EQ(minor, 0);
}

TEST(LegacyOptions, ASecondScenePerDocumentIsReadToo) {
  LegacyRead scene;
  ASSERT_EQ(readOptions(scene, "opt db version 3 5\n-ambiant 1 1 1"), 0);
  // The second read adds to the same document: each text brings the one point of kDatabase, which
  // makes two, while the ambient colour is replaced. The second text has no header, although the
  // first was a 3.5 file.
  ASSERT_EQ(readOptions(scene, "-ambiant 2 2 2"), 0);
  EXPECT_EQ(scene.document->getAmbient()->getColor()->red, 2);
  EXPECT_EQ(scene.document->getPoints()->getNbObjects(), 2);
  EXPECT_EQ(scene.document->getObjectInstances()->getNbObjects(), 1);
}

} // namespace
