// Rendering options: the document's main record, the clipping table with each
// setter's own message, the radiosity values held by the radiosity control,
// and copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvR.h"
#include "CRenderingOpt.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Members are initialised in the order they are declared: the feedback must exist before
// createDocument takes its address, and each later pointer is derived from the one before it. A
// null at any step passes on down to options, so a single check in SetUp covers the whole chain.
struct RenderingFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvMgrEx* ex = doc ? doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT) : nullptr;
  COrvRenderingOpt* options = ex ? ex->getRenderingOpt() : nullptr;
  // A fatal failure here makes GoogleTest skip the test body, so the tests can use options without
  // checking it again.
  void SetUp() override { ASSERT_NE(options, nullptr); }
  void TearDown() override {
    // TearDown runs even after SetUp has failed, so the document may be null. It is released here
    // while the feedback member, which it was given, is still alive.
    if (doc) doc->release();
  }
};

// Builds the message shared by the count setters and the two radiosity setters. Only the bare
// method name goes in, without its class; contrast and luminosity use texts of their own.
std::string clipped(const char* method) {
  return std::string("Method ") + method + " has clipped a value out of range.";
}

} // namespace

TEST_F(RenderingFixture, MainRecordDefaults) {
  EXPECT_TRUE(options->getRaytracing());
  EXPECT_TRUE(options->getShadow());
  EXPECT_TRUE(options->getTransparency());
  EXPECT_FALSE(options->getAlpha());
  EXPECT_EQ(options->getNbReflection(), 2);
  EXPECT_EQ(options->getNbRefraction(), 6);
  EXPECT_EQ(options->getHeight(), 240);
  EXPECT_EQ(options->getWidth(), 320);
  EXPECT_STREQ(options->getURL(), "");
  EXPECT_EQ(options->getOutputType(), 2);
  EXPECT_EQ(options->getAntialias(), 0);
  EXPECT_FALSE(options->getRenderAll());
  EXPECT_EQ(options->getRenderFirst(), 0);
  EXPECT_EQ(options->getRenderLast(), 0);
  EXPECT_FALSE(options->getUseViewOptions());
  EXPECT_FALSE(options->getPreviewAntialias());
  EXPECT_FALSE(options->getHeightWidthLinked());
  EXPECT_TRUE(options->getScaleOn());
  EXPECT_EQ(options->getParallelScale(), 100);
  EXPECT_EQ(options->getImageResolution(), 72);
  EXPECT_EQ(options->getPanoramaResolution(), 1);
  EXPECT_FALSE(options->getRadiosity());
  EXPECT_EQ(options->getRadiosityFactor(), 1.0);
  EXPECT_EQ(options->getRadiosityQuality(), 4.0);
  EXPECT_EQ(options->getContrast(), 1.0);
  EXPECT_EQ(options->getLuminosity(), 0.0);
  // Creating the document and reading its defaults must not report anything, so no default may
  // pass through a setter that would clip it.
  EXPECT_TRUE(feedback.messages.empty());
}

// Each row carries the method's name because the message must name the very setter that was
// called. A negative is stored as 0 and reported once; 0 itself is in range and is stored in
// silence, as is 12345, so no upper limit applies at that size.
TEST_F(RenderingFixture, CountSettersStoreZeroForNegatives) {
  using Set = void (COrvRenderingOpt::*)(int);
  using Get = int (COrvRenderingOpt::*)() const;
  const struct {
    const char* method;
    Set set;
    Get get;
  } setters[] = {
      {"setNbReflection", &COrvRenderingOpt::setNbReflection, &COrvRenderingOpt::getNbReflection},
      {"setNbRefraction", &COrvRenderingOpt::setNbRefraction, &COrvRenderingOpt::getNbRefraction},
      {"setHeight", &COrvRenderingOpt::setHeight, &COrvRenderingOpt::getHeight},
      {"setWidth", &COrvRenderingOpt::setWidth, &COrvRenderingOpt::getWidth},
      {"setRenderFirst", &COrvRenderingOpt::setRenderFirst, &COrvRenderingOpt::getRenderFirst},
      {"setRenderLast", &COrvRenderingOpt::setRenderLast, &COrvRenderingOpt::getRenderLast},
      {"setParallelScale", &COrvRenderingOpt::setParallelScale, &COrvRenderingOpt::getParallelScale},
      {"setImageResolution", &COrvRenderingOpt::setImageResolution, &COrvRenderingOpt::getImageResolution},
      {"setPanoramaResolution", &COrvRenderingOpt::setPanoramaResolution, &COrvRenderingOpt::getPanoramaResolution},
  };
  for (const auto& s : setters) {
    feedback.clear();
    (options->*s.set)(-5);
    EXPECT_EQ((options->*s.get)(), 0) << s.method;
    // Comparing the whole list proves that there was exactly one message, not just that the right
    // one is among them.
    EXPECT_EQ(feedback.texts(), std::vector<std::string>{clipped(s.method)});
    // Cleared again so that the final check covers the two accepted values alone.
    feedback.clear();
    (options->*s.set)(0);
    EXPECT_EQ((options->*s.get)(), 0) << s.method;
    (options->*s.set)(12345);
    EXPECT_EQ((options->*s.get)(), 12345) << s.method;
    EXPECT_TRUE(feedback.messages.empty()) << s.method;
  }
}

// Clipping is reported, but losing a fraction is not: quality 3e9 is cut to 2147483647 with a
// message, while 4.9 becomes 4 without one. The factor keeps its fraction, as 3.5 shows. The
// limits themselves count as in range, so contrast 0 and luminosity -1 and 1 pass in silence.
TEST_F(RenderingFixture, DoubleSettersClipAndReport) {
  using Set = void (COrvRenderingOpt::*)(double);
  using Get = double (COrvRenderingOpt::*)() const;
  // These two texts carry the class name, and only the second ends with a full stop. They are
  // compared whole, so the punctuation matters.
  const std::string contrast = "COrvRenderingOpt::setContrast value must be positive";
  const std::string luminosity = "COrvRenderingOpt::setLuminosity value must be between -1 and 1.";
  const struct {
    Set set;
    Get get;
    double given;
    double stored;
    std::string message;  // empty: none
  } cases[] = {
      {&COrvRenderingOpt::setRadiosityFactor, &COrvRenderingOpt::getRadiosityFactor, -1, 0, clipped("setRadiosityFactor")},
      {&COrvRenderingOpt::setRadiosityFactor, &COrvRenderingOpt::getRadiosityFactor, 3.5, 3.5, ""},
      {&COrvRenderingOpt::setRadiosityQuality, &COrvRenderingOpt::getRadiosityQuality, 3e9, 2147483647.0,
       clipped("setRadiosityQuality")},
      {&COrvRenderingOpt::setRadiosityQuality, &COrvRenderingOpt::getRadiosityQuality, -1, 0, clipped("setRadiosityQuality")},
      {&COrvRenderingOpt::setRadiosityQuality, &COrvRenderingOpt::getRadiosityQuality, 4.9, 4, ""},
      {&COrvRenderingOpt::setContrast, &COrvRenderingOpt::getContrast, -0.5, 0, contrast},
      {&COrvRenderingOpt::setContrast, &COrvRenderingOpt::getContrast, 0, 0, ""},
      {&COrvRenderingOpt::setContrast, &COrvRenderingOpt::getContrast, 8, 8, ""},
      {&COrvRenderingOpt::setLuminosity, &COrvRenderingOpt::getLuminosity, 2, 1, luminosity},
      {&COrvRenderingOpt::setLuminosity, &COrvRenderingOpt::getLuminosity, -1.5, -1, luminosity},
      {&COrvRenderingOpt::setLuminosity, &COrvRenderingOpt::getLuminosity, -1, -1, ""},
      {&COrvRenderingOpt::setLuminosity, &COrvRenderingOpt::getLuminosity, 1, 1, ""},
  };
  for (const auto& c : cases) {
    feedback.clear();
    (options->*c.set)(c.given);
    EXPECT_EQ((options->*c.get)(), c.stored) << c.given;
    // An empty message has to become an empty list: a list holding one empty string would instead
    // demand that a blank message was reported.
    EXPECT_EQ(feedback.texts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message})
        << c.given;
  }
}

// The values are set through the public options and read back from the control, which shows that
// the setters write there. The quality arrives already cut to a whole number, 7.8 as 7.0.
TEST_F(RenderingFixture, RadiosityLivesInTheControl) {
  options->setRadiosity(true);
  options->setRadiosityFactor(2);
  options->setRadiosityQuality(7.8);
  // The cast is not checked at run time; it relies on the document's rendering options being a
  // CRenderingOpt.
  const CRadiosityControl& control = static_cast<CRenderingOpt*>(options)->radiosityControl();
  EXPECT_TRUE(control.getUsed());
  EXPECT_EQ(control.getFactor(), 2.0);
  EXPECT_EQ(control.getQuality(), 7.0);
  EXPECT_TRUE(options->getRadiosity());
}

// The source belongs to a document and the copy does not. After copyFrom the copy has the source's
// values, but its document is still null, so the link to a document is not one of the values
// copied.
TEST_F(RenderingFixture, CopyTakesValuesAndKeepsItsDocument) {
  options->setURL("file:///out.tga");
  options->setWidth(800);
  options->setAlpha(true);
  options->setRadiosityQuality(9);
  options->setLuminosity(0.5);
  CRenderingOpt copy(nullptr, 1, 1, 0, 0);
  copy.copyFrom(*static_cast<CRenderingOpt*>(options));
  EXPECT_STREQ(copy.getURL(), "file:///out.tga");
  EXPECT_EQ(copy.getWidth(), 800);
  // The height was not set above, so 240 is the document's default and must have replaced what the
  // copy was built with.
  EXPECT_EQ(copy.getHeight(), 240);
  EXPECT_TRUE(copy.getAlpha());
  EXPECT_EQ(copy.getRadiosityQuality(), 9.0);
  EXPECT_EQ(copy.getLuminosity(), 0.5);
  EXPECT_EQ(copy.document(), nullptr);
  // A record without a document clips all the same, without a message.
  copy.setWidth(-1);
  EXPECT_EQ(copy.getWidth(), 0);
  // A null URL is stored as an empty string. EXPECT_STREQ tells a null pointer from an empty
  // string, so the getter must return a real string here.
  options->setURL(nullptr);
  EXPECT_STREQ(options->getURL(), "");
}
