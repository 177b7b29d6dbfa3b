// The renderer information record: its options element and its persistence,
// which this build does not carry yet and refuses cleanly.
#include <gtest/gtest.h>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

TEST(COrvRendererInfo, PersistenceFailsThroughTheBoundary) {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  IOrvRendererInfo* info = doc->getCameras()->newOrvObject(-1)->getViewInfo()->getRendererInfo();
  TandrelXML::XIXMLElement* options = info->getOptions();
  EXPECT_EQ(info->putInXML(options), nullptr);
  EXPECT_FALSE(info->initWithXML(options));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvRendererInfo::putInXML : Not available in this build",
                                  "Exception in IOrvRendererInfo::initWithXML : Not available in this build"}));
  info->setName(nullptr);
  EXPECT_STREQ(info->getName(), "");
  doc->release();
}
