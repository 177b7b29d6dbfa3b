// The environment records' persistence fails cleanly on a null parent and on
// a parent without their element: one message under the interface's name, a
// neutral result, and the record unchanged. Also the defaults of the view
// records that only carry values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CAmbiance.h"
#include "CAtmosphere.h"
#include "CBackground.h"
#include "CORV.h"
#include "COrvCameraLight.h"
#include "COrvClippingBox.h"
#include "COrvDepthOfField.h"
#include "COrvForeground.h"
#include "COrvR.h"
#include "RecordingFeedback.h"
#include "XCXMLTree.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

struct PendingFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  IDocument* owner = doc ? dynamic_cast<IDocument*>(doc) : nullptr;
  void SetUp() override { ASSERT_NE(owner, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// A null parent fails both operations; a parent without the record's
// element fails the read with the null-pointer error.
template <class R>
void expectBoundary(RecordingFeedback& feedback, R& record, const std::string& name) {
  TandrelXML::XCXMLTree tree;
  TandrelXML::XIXMLElement* empty = tree.GetRoot()->AddElement(tree.GetRoot()->GetKey("Empty"));
  feedback.clear();
  EXPECT_EQ(record.putInXML(nullptr), nullptr) << name;
  EXPECT_FALSE(record.initWithXML(nullptr)) << name;
  EXPECT_FALSE(record.initWithXML(empty)) << name;
  const std::string null = " : exception (pointer is NULL)";
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Exception in " + name + "::putInXML" + null,
                                                        "Exception in " + name + "::initWithXML" + null,
                                                        "Exception in " + name + "::initWithXML" + null}));
}

} // namespace

TEST_F(PendingFixture, PersistenceFailuresAreReportedUnderTheInterfaceName) {
  expectBoundary(feedback, *doc->getAmbient(), "COrvAmbient");
  expectBoundary(feedback, *doc->getAtmosphere(), "COrvAtmosphere");
  expectBoundary(feedback, *doc->getBackground(), "COrvBackground");
  COrvForeground foreground(owner);
  expectBoundary(feedback, foreground, "IOrvForeground");
  COrvCameraLight light(owner, true);
  expectBoundary(feedback, light, "IOrvCameraLight");
  COrvClippingBox box(owner);
  expectBoundary(feedback, box, "IOrvClippingBox");
  COrvDepthOfField depth(owner);
  expectBoundary(feedback, depth, "IOrvDepthOfField");
  // Reading failed: the defaults are untouched.
  EXPECT_EQ(doc->getAmbient()->getColor()->red, 37);
  EXPECT_EQ(doc->getBackground()->getColorType(), 2);
}

TEST(ViewRecords, Defaults) {
  COrvForeground foreground(nullptr);
  EXPECT_STREQ(foreground.getURL(), "");
  EXPECT_EQ(foreground.getPositionX(), 0);
  EXPECT_EQ(foreground.getPositionY(), 0);
  foreground.setURL(nullptr);
  EXPECT_STREQ(foreground.getURL(), "");

  COrvClippingBox box(nullptr);
  for (const COrvVector* v : {box.getMinimum(), box.getMaximum()}) {
    EXPECT_EQ(v->x, 0.0);
    EXPECT_EQ(v->y, 0.0);
    EXPECT_EQ(v->z, 0.0);
  }
  EXPECT_FALSE(box.getVisible());
  EXPECT_FALSE(box.getActive());

  COrvDepthOfField depth(nullptr);
  EXPECT_FALSE(depth.getUsed());
  EXPECT_EQ(depth.getType(), 0);
  EXPECT_EQ(depth.getClearnessPoint()->x, 0.0);
  EXPECT_EQ(depth.getClearnessDistInv(), 0.0);
  EXPECT_EQ(depth.getClearnessSizeInv(), 0.0);
}
