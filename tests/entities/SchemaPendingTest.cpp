// The environment records' persistence fails cleanly until their element
// layouts are part of the build: one message under the interface's name, a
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

// Given the document's own file element as parent, so a real element is at hand.
template <class R>
void expectPending(RecordingFeedback& feedback, COrvMgr* doc, R& record, const std::string& name) {
  TandrelXML::XIXMLElement* parent = static_cast<CORV*>(doc)->fileNode();
  ASSERT_NE(parent, nullptr);
  feedback.clear();
  EXPECT_EQ(record.putInXML(parent), nullptr) << name;
  EXPECT_FALSE(record.initWithXML(parent)) << name;
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{"Exception in " + name + "::putInXML : Not available in this build",
                                                        "Exception in " + name + "::initWithXML : Not available in this build"}));
}

} // namespace

TEST_F(PendingFixture, PersistenceFailsUnderTheInterfaceName) {
  expectPending(feedback, doc, *doc->getAmbient(), "COrvAmbient");
  expectPending(feedback, doc, *doc->getAtmosphere(), "COrvAtmosphere");
  expectPending(feedback, doc, *doc->getBackground(), "COrvBackground");
  COrvForeground foreground(owner);
  expectPending(feedback, doc, foreground, "IOrvForeground");
  COrvCameraLight light(owner, true);
  expectPending(feedback, doc, light, "IOrvCameraLight");
  COrvClippingBox box(owner);
  expectPending(feedback, doc, box, "IOrvClippingBox");
  COrvDepthOfField depth(owner);
  expectPending(feedback, doc, depth, "IOrvDepthOfField");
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
