// The public element operations of the environment records: the document's
// ambient, atmosphere and background, and the foreground, camera and
// radiosity lights, clipping box and depth of field of a view. Each record
// writes its element byte for byte, a record of another document reads it
// back to the same bytes, and failures are reported under the operation's
// own name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "NativeTestSupport.h"
#include "RecordingFeedback.h"

namespace {

using namespace TdOrv;
using TandrelXML::XIXMLElement;
using OrvTest::RecordingFeedback;
using OrvTest::TestTree;

// The view information of the document's first camera, made when there is none.
IOrvViewInfo* view(COrvMgr* doc) {
  // The camera is made only once, so a case's fill, put and init can each call this and reach the
  // same record. On an empty collection the new camera lands at index 0, which is the one
  // returned.
  if (doc->getCameras()->getNbObjects() == 0) doc->getCameras()->newOrvObject(-1);
  return doc->getCameras()->getOrvObject(0)->getViewInfo();
}

// One row of the table below. The three operations are plain function pointers, so the lambdas
// given for them cannot capture anything: whatever a case needs must be reached from the document
// passed in.
struct EnvironmentCase {
  const char* name;
  const char* where;  // the interface name the failures carry
  bool replaces;      // a second write replaces the element instead of adding one
  int revision;
  void (*fill)(COrvMgr*);
  // Returns the element written, or null on failure, which is what both tests check.
  XIXMLElement* (*put)(COrvMgr*, XIXMLElement*);
  bool (*init)(COrvMgr*, XIXMLElement*);
  // The whole tree, including the T root that the test tree supplies and each tab and line break.
  const char* written;
};

// All documents of a test report to the same feedback, so one look at it covers the writing and
// the reading document together.
class EnvironmentXML : public ::testing::TestWithParam<EnvironmentCase> {
protected:
  COrvMgr* newDocument(int revision) {
    COrvMgr* doc = orv_new_mgr(revision, &feedback, nullptr);
    documents.push_back(doc);
    return doc;
  }
  // Releasing here rather than at the end of a test also covers an ASSERT that returns early. The
  // body runs before the members are destroyed, so the feedback whose address the documents were
  // given still exists while they are released.
  ~EnvironmentXML() override {
    for (COrvMgr* doc : documents) doc->release();
  }
  RecordingFeedback feedback;
  std::vector<COrvMgr*> documents;
};

// Write, compare, read into a second document, write again and compare again. Both texts are held
// to the same literal, so a value lost in reading cannot be hidden by one lost in writing.
TEST_P(EnvironmentXML, WritesItsElementAndReadsItBack) {
  const EnvironmentCase& c = GetParam();
  COrvMgr* source = newDocument(c.revision);
  c.fill(source);
  TestTree tree;
  // Stops here on failure, since the rest needs the element that was written.
  ASSERT_NE(c.put(source, tree.top), nullptr) << ::testing::PrintToString(feedback.texts());
  EXPECT_EQ(tree.written(), c.written);

  // This document is never filled, so the values it writes below can come only from the element
  // read, or from defaults that happen to be equal.
  COrvMgr* target = newDocument(c.revision);
  ASSERT_TRUE(c.init(target, tree.top)) << ::testing::PrintToString(feedback.texts());
  TestTree again;
  // The result is not checked here because a failed write would show up in the comparison that
  // follows.
  c.put(target, again.top);
  EXPECT_EQ(again.written(), c.written);
  // Checked before the extra write below, so it covers two writes and one read.
  EXPECT_TRUE(feedback.messages.empty()) << ::testing::PrintToString(feedback.texts());

  // A second write under the same parent tells the two kinds of record apart. The ambient element
  // is replaced, leaving one child, while a second clipping box is added beside the first, leaving
  // two of the same name.
  c.put(target, again.top);
  XIXMLElement* first = again.top->GetFirstElement();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetNextSameName() == nullptr, c.replaces);
}

// Three calls that must fail: writing under a null parent, reading from a parent without the
// element, and reading from a null parent. The last two give the same message.
TEST_P(EnvironmentXML, FailuresCarryTheOperationName) {
  const EnvironmentCase& c = GetParam();
  COrvMgr* doc = newDocument(c.revision);
  EXPECT_EQ(c.put(doc, nullptr), nullptr);
  TestTree empty;
  EXPECT_FALSE(c.init(doc, empty.top));
  EXPECT_FALSE(c.init(doc, nullptr));
  const std::string where = c.where;
  // Comparing the full list fixes the order as well as the texts: one message per failed call, and
  // nothing extra, such as from the camera that the view cases create on the way.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in " + where + "::putInXML : exception (pointer is NULL)",
                                  "Exception in " + where + "::initWithXML : exception (pointer is NULL)",
                                  "Exception in " + where + "::initWithXML : exception (pointer is NULL)"}));
}

// Each row becomes a test named after its first field, so these names must be unique and made only
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, EnvironmentXML,
    ::testing::Values(
        // The ambient bytes are kept offset by 128 in the file.
        EnvironmentCase{"Ambient", "COrvAmbient", true, 8,
                        [](COrvMgr* d) {
                          // The values cover the wrap of the byte offset: 10 becomes 138, 200 +
                          // 128 = 328 wraps to 72, and 128 + 128 = 256 wraps to 0.
                          d->getAmbient()->setColor(COrvColor(10, 200, 128));
                          d->getAmbient()->setUsed(true);
                          // Clearing the flag keeps a Use.Default element out of the expected
                          // text. The background case leaves the flag alone and its text has one.
                          d->getAmbient()->setUseDefault(false);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return d->getAmbient()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return d->getAmbient()->initWithXML(p); },
                        "<T>\n\t<Ambient>\n\t\t<Used/>\n\t\t<Color\n\t\t\t R=\"138\"\n\t\t\t G=\"72\"\n\t\t\t B=\"0\"/>\n"
                        "\t</Ambient>\n</T>\n"},
        EnvironmentCase{"Atmosphere", "COrvAtmosphere", true, 8,
                        [](COrvMgr* d) {
                          COrvAtmosphere* a = d->getAtmosphere();
                          a->setColor(COrvColor(1, 2, 3));
                          // Fractions such as 0.25 and 0.125 are exact in binary and fit in the
                          // six decimals written, so reading the text gives the same number back.
                          a->setHighDensity(0.25);
                          a->setMediumDensity(0.5);
                          a->setLowDensity(0.75);
                          a->setScale(3);
                          a->setDistanceMinimum(-1);
                          a->setDistanceMaximum(10);
                          a->setNoise(0.125);
                          a->setUseDefault(false);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return d->getAtmosphere()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return d->getAtmosphere()->initWithXML(p); },
                        "<T>\n\t<Atmosphere>\n\t\t<Color\n\t\t\t R=\"1\"\n\t\t\t G=\"2\"\n\t\t\t B=\"3\"/>\n"
                        "\t\t<Density.High>0.250000</Density.High>\n\t\t<Density.Medium>0.500000</Density.Medium>\n"
                        "\t\t<Density.Low>0.750000</Density.Low>\n\t\t<Scale>3.000000</Scale>\n"
                        "\t\t<Distance.Minimum>-1.000000</Distance.Minimum>\n"
                        "\t\t<Distance.Maximum>10.000000</Distance.Maximum>\n\t\t<Noise>0.125000</Noise>\n"
                        "\t</Atmosphere>\n</T>\n"},
        EnvironmentCase{"Background", "COrvBackground", true, 8,
                        [](COrvMgr* d) {
                          COrvBackground* b = d->getBackground();
                          // Type 5 comes out as two attributes, Image.Type "Motif" and Color.Type
                          // "None".
                          b->setType(5);
                          b->setColor(COrvColor(1, 2, 3));
                          b->setSecondColor(COrvColor(4, 5, 6));
                          // At revision 8 the vector is written in the order given, so the 1 stays
                          // in Z. The clipping box case shows the other order.
                          b->setUpDirection({0, 0, 1});
                          b->setLinePower(50);
                          b->setURL("file:///a.jpg");
                          b->setOrigin(0.5);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return d->getBackground()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return d->getBackground()->initWithXML(p); },
                        "<T>\n\t<Background\n\t\t Image.Type=\"Motif\"\n\t\t Color.Type=\"None\">\n"
                        "\t\t<Color\n\t\t\t R=\"1\"\n\t\t\t G=\"2\"\n\t\t\t B=\"3\"/>\n"
                        "\t\t<Second.Color\n\t\t\t R=\"4\"\n\t\t\t G=\"5\"\n\t\t\t B=\"6\"/>\n"
                        "\t\t<Up.Direction\n\t\t\t X=\"0.000000\"\n\t\t\t Y=\"0.000000\"\n\t\t\t Z=\"1.000000\"/>\n"
                        "\t\t<Line.Power>50.000000</Line.Power>\n\t\t<URL>file:///a.jpg</URL>\n"
                        "\t\t<Origin>0.500000</Origin>\n\t\t<Use.Default/>\n\t</Background>\n</T>\n"},
        EnvironmentCase{"Foreground", "IOrvForeground", false, 8,
                        [](COrvMgr* d) {
                          IOrvForeground* f = view(d)->getForeground();
                          f->setURL("file:///f.png");
                          // The positions are written as whole numbers, 3 and -4, without the six
                          // decimals that other values get.
                          f->setPositionX(3);
                          f->setPositionY(-4);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getForeground()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getForeground()->initWithXML(p); },
                        "<T>\n\t<Foregroung>\n\t\t<URL>file:///f.png</URL>\n\t\t<Position.X>3</Position.X>\n"
                        "\t\t<Position.Y>-4</Position.Y>\n\t</Foregroung>\n</T>\n"},
        EnvironmentCase{"CameraLight", "IOrvCameraLight", false, 8,
                        [](COrvMgr* d) {
                          // The radiosity case after this one goes through the same interface, so
                          // its failures carry the same name. It sets only the power, and its text
                          // therefore shows the untouched color, 255 in each part, and no Used
                          // element.
                          IOrvCameraLight* l = view(d)->getCameraLight();
                          l->setUsed(true);
                          l->setColor(COrvColor(9, 8, 7));
                          l->setPower(0.5);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getCameraLight()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getCameraLight()->initWithXML(p); },
                        "<T>\n\t<Camera.Light>\n\t\t<Used/>\n\t\t<Color\n\t\t\t R=\"9\"\n\t\t\t G=\"8\"\n\t\t\t B=\"7\"/>\n"
                        "\t\t<Power>0.500000</Power>\n\t</Camera.Light>\n</T>\n"},
        EnvironmentCase{"RadiosityLight", "IOrvCameraLight", false, 8,
                        [](COrvMgr* d) { view(d)->getRadiosityLight()->setPower(2); },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getRadiosityLight()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getRadiosityLight()->initWithXML(p); },
                        "<T>\n\t<Radiosity.Light>\n\t\t<Color\n\t\t\t R=\"255\"\n\t\t\t G=\"255\"\n\t\t\t B=\"255\"/>\n"
                        "\t\t<Power>2.000000</Power>\n\t</Radiosity.Light>\n</T>\n"},
        // The older client revision writes every vector in its axis order.
        EnvironmentCase{"ClippingBox", "IOrvClippingBox", false, 7,
                        [](COrvMgr* d) {
                          IOrvClippingBox* b = view(d)->getClippingBox();
                          // Revision 7 exchanges the second and third components without changing
                          // a sign: {-1, -2, -3} is written as X -1, Y -3, Z -2. The three values
                          // differ so that the exchange can be seen, and reading must undo it for
                          // the second write to match.
                          b->setMinimum({-1, -2, -3});
                          b->setMaximum({1, 2, 3});
                          b->setActive(true);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getClippingBox()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getClippingBox()->initWithXML(p); },
                        "<T>\n\t<Clipping.Box>\n\t\t<Minimum\n\t\t\t X=\"-1.000000\"\n\t\t\t Y=\"-3.000000\"\n"
                        "\t\t\t Z=\"-2.000000\"/>\n\t\t<Maximum\n\t\t\t X=\"1.000000\"\n\t\t\t Y=\"3.000000\"\n"
                        "\t\t\t Z=\"2.000000\"/>\n\t\t<Active/>\n\t</Clipping.Box>\n</T>\n"},
        EnvironmentCase{"DepthOfField", "IOrvDepthOfField", false, 8,
                        [](COrvMgr* d) {
                          IOrvDepthOfField* f = view(d)->getDepthOfField();
                          f->setUsed(true);
                          // Type 1 is written as the attribute value "FromTarget".
                          f->setType(1);
                          f->setClearnessPoint({1, 2, 3});
                          f->setClearnessDistInv(0.5);
                          f->setClearnessSizeInv(0.25);
                        },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getDepthOfField()->putInXML(p); },
                        [](COrvMgr* d, XIXMLElement* p) { return view(d)->getDepthOfField()->initWithXML(p); },
                        "<T>\n\t<Depth.Of.Field Type=\"FromTarget\">\n\t\t<Used/>\n\t\t<Clearness.Point\n"
                        "\t\t\t X=\"1.000000\"\n\t\t\t Y=\"2.000000\"\n\t\t\t Z=\"3.000000\"/>\n"
                        "\t\t<Clearness.Dist.Inv>0.500000</Clearness.Dist.Inv>\n"
                        "\t\t<Clearness.Size.Inv>0.250000</Clearness.Size.Inv>\n\t</Depth.Of.Field>\n</T>\n"}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return std::string(info.param.name); });

// A record whose camera light became the radiosity light reads and writes
// the other element.
TEST(EnvironmentXMLRole, TheRoleNamesTheElement) {
  RecordingFeedback feedback;
  COrvMgr* doc = orv_new_mgr(ORV_VERSION_CURRENT, &feedback, nullptr);
  IOrvCameraLight* light = view(doc)->getCameraLight();
  // The role is a flag of the record itself, so the light got as the camera light now writes under
  // the other name.
  light->setRadiosityLight(true);
  TestTree tree;
  ASSERT_NE(light->putInXML(tree.top), nullptr);
  // The tab and line break around the tag make this match a whole line of its own, one level below
  // the root.
  EXPECT_NE(tree.written().find("\t<Radiosity.Light>\n"), std::string::npos);
  // Back in its first role the record looks for a camera light element. The tree holds only the
  // radiosity one, so the read fails as it does for an absent element.
  light->setRadiosityLight(false);
  EXPECT_FALSE(light->initWithXML(tree.top));
  // A single message also shows that the write above reported nothing.
  EXPECT_EQ(feedback.texts(),
            std::vector<std::string>{"Exception in IOrvCameraLight::initWithXML : exception (pointer is NULL)"});
  doc->release();
}

} // namespace
