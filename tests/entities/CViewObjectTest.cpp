// Object views: defaults, the centre in both axis conventions, the silent
// clipping of focal, radius and angles, copying, and persistence refused.
#include <gtest/gtest.h>

#include "COrvR.h"
#include "CViewObject.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Drives one object view through the document that owns it. The fixture creates a document wired
// to a recording feedback and asks its view-object manager for a new element; SetUp ends the test
// when that pointer is null, so test bodies use view unchecked. The feedback is declared first
// because members are initialised in declaration order and doc takes its address. TearDown
// releases the document and leaves the view alone, after checking doc, since it also runs when
// SetUp has failed.
struct ViewObjectFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  COrvViewObject* view = doc ? doc->getViewObjects()->newOrvObject(-1) : nullptr;
  void SetUp() override { ASSERT_NE(view, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(ViewObjectFixture, NewObjectView) {
  EXPECT_STREQ(view->getName(), "Vue objet 1");
  EXPECT_EQ(view->getViewFlags(), 3);
  EXPECT_EQ(view->getFocal(), 50);
  EXPECT_EQ(view->getRadius(), 110);
  EXPECT_EQ(view->getHorizontalAngle(), 360);
  EXPECT_EQ(view->getVerticalAngle(), 180);
  EXPECT_EQ(view->getHorizontalStep(), 10);
  EXPECT_EQ(view->getVerticalStep(), 10);
  EXPECT_EQ(view->getHorizontalShift(), 0);
  EXPECT_EQ(view->getVerticalShift(), 0);
  EXPECT_EQ(view->getHorizontalStart(), 270);
  EXPECT_EQ(view->getVerticalStart(), 0);
  EXPECT_EQ(view->getOriginAngle(), -90);
  EXPECT_NE(view->getViewInfo(), nullptr);
  // Animation-type options: a QuickTime movie of 320 x 240.
  const COrvRenderingOpt* rendering = view->getRenderingOpt()->getRenderingOpt();
  EXPECT_EQ(rendering->getWidth(), 320);
  EXPECT_EQ(rendering->getHeight(), 240);
  EXPECT_EQ(rendering->getOutputType(), 7);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST(CViewObject, CentreIsTheSameInBothAxisConventions) {
  // Three equal coordinates make the centre immune to an exchange of y and z, so both revisions
  // must give (50, 50, 50).
  for (int revision : {7, 20}) {
    COrvMgr* doc = COrvMgr::createDocument(nullptr, nullptr, static_cast<EVersionORV>(revision));
    ASSERT_NE(doc, nullptr);
    const COrvVector* center = doc->getViewObjects()->newOrvObject(-1)->getCenter();
    EXPECT_EQ(center->x, 50);
    EXPECT_EQ(center->y, 50);
    EXPECT_EQ(center->z, 50);
    // Released last, because center was obtained through this document.
    doc->release();
  }
}

TEST_F(ViewObjectFixture, SettersClipSilently) {
  struct FocalCase {
    double given, stored;
  };
  // The range kept is 1 to 180: 0 and -5 are stored as 1, 181 as 180, and the ends themselves pass
  // unchanged.
  for (const FocalCase& c : {FocalCase{0, 1}, FocalCase{-5, 1}, FocalCase{1, 1}, FocalCase{35, 35},
                             FocalCase{180, 180}, FocalCase{181, 180}}) {
    view->setFocal(c.given);
    EXPECT_EQ(view->getFocal(), c.stored) << c.given;
  }
  struct AngleCase {
    // Member pointers let one loop drive both angles. The setters return nothing, so a clipped
    // value shows only in the getter.
    void (COrvViewObject::*set)(int);
    int (COrvViewObject::*get)() const;
    int given, stored;
  };
  // Horizontal angles end at 360 and vertical ones at 180; negative values become 0 for both.
  const AngleCase angles[] = {
      {&COrvViewObject::setHorizontalAngle, &COrvViewObject::getHorizontalAngle, 400, 360},
      {&COrvViewObject::setHorizontalAngle, &COrvViewObject::getHorizontalAngle, -1, 0},
      {&COrvViewObject::setHorizontalAngle, &COrvViewObject::getHorizontalAngle, 90, 90},
      {&COrvViewObject::setVerticalAngle, &COrvViewObject::getVerticalAngle, 200, 180},
      {&COrvViewObject::setVerticalAngle, &COrvViewObject::getVerticalAngle, -30, 0},
      {&COrvViewObject::setVerticalAngle, &COrvViewObject::getVerticalAngle, 180, 180},
  };
  for (const AngleCase& c : angles) {
    (view->*c.set)(c.given);
    EXPECT_EQ((view->*c.get)(), c.stored) << c.given;
  }
  // Unlike the angle setters, setRadius answers whether the value was taken as given: -1 is stored
  // as 0 and yields false, while a plain 0 yields true.
  EXPECT_FALSE(view->setRadius(-1));
  EXPECT_EQ(view->getRadius(), 0);
  EXPECT_TRUE(view->setRadius(0));
  EXPECT_TRUE(view->setRadius(250));
  EXPECT_EQ(view->getRadius(), 250);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(ViewObjectFixture, CopyTakesFieldsViewInfoAndOptions) {
  view->setName("Maison");
  view->setCenter(COrvVector{1, 2, 3});
  view->setHorizontalStep(30);
  view->setOriginAngle(45);
  view->getViewInfo()->setHeliodonName("Sud");
  view->getRenderingOpt()->getRenderingOpt()->setWidth(640);
  // The target is a fresh element with its own defaults, so the matches below come from copyFrom:
  // the step goes from 10 to 30, the rendering width from 320 to 640.
  auto* copy = static_cast<CViewObject*>(doc->getViewObjects()->newOrvObject(-1));
  copy->copyFrom(*static_cast<CViewObject*>(view));
  EXPECT_STREQ(copy->getName(), "Maison");
  EXPECT_EQ(copy->getCenter()->z, 3);
  EXPECT_EQ(copy->getHorizontalStep(), 30);
  EXPECT_EQ(copy->getOriginAngle(), 45);
  EXPECT_STREQ(copy->getViewInfo()->getHeliodonName(), "Sud");
  EXPECT_EQ(copy->getRenderingOpt()->getRenderingOpt()->getWidth(), 640);
}

TEST_F(ViewObjectFixture, PersistenceFailsThroughTheBoundary) {
  // The exception stays inside the call: the caller gets null or false, and the feedback gets one
  // message per call, in call order.
  EXPECT_EQ(view->putInXML(nullptr), nullptr);
  EXPECT_FALSE(view->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in COrvViewObject::putInXML : exception (pointer is NULL)",
                                  "Exception in COrvViewObject::initWithXML : exception (pointer is NULL)"}));
}
