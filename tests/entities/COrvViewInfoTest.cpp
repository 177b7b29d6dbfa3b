// The view information record: what a new view shows, the records it owns,
// and copying one view's information into another.
#include <gtest/gtest.h>

#include <cstring>

#include "COrvR.h"
#include "COrvViewInfo.h"
#include "DefaultLightsGroupID.h"
#include "OrvUUID.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Checks the view information that cameras, view objects, parallel views and camera paths carry.
// The first two tests reach the record through a view, while the copy test builds two standalone
// records on the document of an existing one. The record gathers lights groups, two light
// settings, background, foreground, atmosphere, depth of field, clipping box and renderer options.
// Copying has to reach into all of these and leave nothing shared between source and target.
struct ViewInfoFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  void SetUp() override { ASSERT_NE(doc, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// Every kind of view carries a record of its own.
IOrvViewInfo* viewInfoOfEachKind(COrvMgr* doc, int kind) {
  // The default branch serves kind 3, the camera paths, and makes sure that the function returns a
  // value for any argument.
  switch (kind) {
    case 0: return doc->getCameras()->newOrvObject(-1)->getViewInfo();
    case 1: return doc->getViewObjects()->newOrvObject(-1)->getViewInfo();
    case 2: return doc->getParallelViews()->newOrvObject(-1)->getViewInfo();
    default: return doc->getCameraPaths()->newOrvObject(-1)->getViewInfo();
  }
}

} // namespace

TEST_F(ViewInfoFixture, NewRecordOfEveryViewKind) {
  // Keeps the identifiers found so far. Each new one is compared with those before it, so kind 3
  // is checked against 0, 1 and 2.
  COrvUUID seen[4];
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    IOrvViewInfo* info = viewInfoOfEachKind(doc, kind);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(isNullUUID(*info->getUUID()));
    for (int before = 0; before < kind; ++before) EXPECT_FALSE(sameUUID(seen[before], *info->getUUID()));
    seen[kind] = *info->getUUID();
    EXPECT_FALSE(info->getLocked());
    EXPECT_EQ(info->getUIValue(), 0);
    // The list of groups is not empty at first: it holds the identifier of the default lights
    // group.
    ASSERT_EQ(info->getLightsGroups()->getNbObjects(), 1);
    EXPECT_TRUE(sameUUID(*info->getLightsGroups()->getOrvObject(0), defaultLightsGroupID()));
    EXPECT_STREQ(info->getHeliodonName(), "");
    // The camera light and the radiosity light offer the same interface, and this flag tells them
    // apart.
    EXPECT_FALSE(info->getCameraLight()->getRadiosityLight());
    EXPECT_TRUE(info->getRadiosityLight()->getRadiosityLight());
    ASSERT_NE(info->getBackground(), nullptr);
    EXPECT_TRUE(info->getBackground()->getUseDefault());
    EXPECT_NE(info->getForeground(), nullptr);
    EXPECT_TRUE(info->getAtmosphere()->getUseDefault());
    EXPECT_FALSE(info->getDepthOfField()->getUsed());
    EXPECT_FALSE(info->getClippingBox()->getActive());
    EXPECT_STREQ(info->getRendererInfo()->getName(), "");
    const TandrelXML::XIXMLElement* options = info->getRendererInfo()->getOptions();
    ASSERT_NE(options, nullptr);
    EXPECT_STREQ(options->GetName(), "Options");
  }
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(ViewInfoFixture, NullHeliodonNameIsEmpty) {
  IOrvViewInfo* info = viewInfoOfEachKind(doc, 0);
  info->setHeliodonName("Soleil");
  EXPECT_STREQ(info->getHeliodonName(), "Soleil");
  // Null clears the name set before; it does not keep "Soleil".
  info->setHeliodonName(nullptr);
  EXPECT_STREQ(info->getHeliodonName(), "");
}

TEST_F(ViewInfoFixture, CopyTakesEveryRecordAndStaysIndependent) {
  // These records belong to no view. They only borrow the document, and as locals they are
  // destroyed before TearDown releases it.
  COrvViewInfo source(static_cast<COrvViewInfo*>(viewInfoOfEachKind(doc, 0))->document());
  COrvViewInfo target(source.document());
  source.setLocked(true);
  source.setUIValue(7);
  source.setHeliodonName("Heliodon 2");
  source.getLightsGroups()->newOrvObject(-1);
  // Copied by value, because the source's list is changed further down and a pointer into it might
  // no longer be valid.
  COrvUUID second = *source.getLightsGroups()->getOrvObject(1);
  // One field is set in each owned record, so a record that copyFrom left out shows up in the
  // checks below.
  source.getBackground()->setLinePower(50);
  source.getForeground()->setPositionX(12);
  source.getCameraLight()->setPower(3);
  source.getRadiosityLight()->setUsed(true);
  source.getAtmosphere()->setUsed(true);
  source.getDepthOfField()->setType(2);
  source.getClippingBox()->setVisible(true);
  source.getRendererInfo()->setName("Other renderer");
  TandrelXML::XIXMLElement* options = source.getRendererInfo()->getOptions();
  options->AddElement(options->GetKey("Quality"))->AddData("high");

  target.copyFrom(source);

  // The identifier is taken over as well, so a copied record can't be told from its source by its
  // id.
  EXPECT_TRUE(sameUUID(*target.getUUID(), *source.getUUID()));
  EXPECT_TRUE(target.getLocked());
  EXPECT_EQ(target.getUIValue(), 7);
  EXPECT_STREQ(target.getHeliodonName(), "Heliodon 2");
  // The target had its own default group before the copy. A count of 2 shows that the list was
  // replaced; appending would give 3.
  ASSERT_EQ(target.getLightsGroups()->getNbObjects(), 2);
  EXPECT_TRUE(sameUUID(*target.getLightsGroups()->getOrvObject(0), defaultLightsGroupID()));
  EXPECT_TRUE(sameUUID(*target.getLightsGroups()->getOrvObject(1), second));
  EXPECT_EQ(target.getBackground()->getLinePower(), 50);
  EXPECT_EQ(target.getForeground()->getPositionX(), 12);
  EXPECT_EQ(target.getCameraLight()->getPower(), 3);
  // Each light keeps its kind after the copy, so the two settings have not been mixed up.
  EXPECT_FALSE(target.getCameraLight()->getRadiosityLight());
  EXPECT_TRUE(target.getRadiosityLight()->getUsed());
  EXPECT_TRUE(target.getRadiosityLight()->getRadiosityLight());
  EXPECT_TRUE(target.getAtmosphere()->getUsed());
  EXPECT_EQ(target.getDepthOfField()->getType(), 2);
  EXPECT_TRUE(target.getClippingBox()->getVisible());
  EXPECT_STREQ(target.getRendererInfo()->getName(), "Other renderer");
  TandrelXML::XIXMLElement* copied = target.getRendererInfo()->getOptions();
  // The options tree must be a new one; the child and its text are then checked to show that the
  // copy goes below the top element.
  ASSERT_NE(copied, options);
  EXPECT_STREQ(copied->GetName(), "Options");
  TandrelXML::XIXMLElement* quality = copied->GetFirstElement();
  ASSERT_NE(quality, nullptr);
  EXPECT_STREQ(quality->GetName(), "Quality");
  EXPECT_STREQ(quality->GetData()->GetText(), "high");

  // The copy owns its own records.
  source.getLightsGroups()->removeObject(-1);
  // Deletes the "Quality" element from the source's tree. The target still has its own, and still
  // counts two groups, so later edits to one record don't reach the other.
  source.getRendererInfo()->getOptions()->GetFirstElement()->AsNode()->Delete();
  EXPECT_EQ(target.getLightsGroups()->getNbObjects(), 2);
  EXPECT_NE(target.getRendererInfo()->getOptions()->GetFirstElement(), nullptr);
}
