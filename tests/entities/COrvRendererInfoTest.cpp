// The renderer information record: its options element, and persistence that
// refuses a parent inside the record's own options.
#include <gtest/gtest.h>

#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

// Takes the renderer record of a new camera's view information and passes the record's own options
// element as the XML parent. Writing is refused with an assertion text and reading with a null
// pointer text, both without an exception reaching the caller.
TEST(COrvRendererInfo, OwnOptionsAsParentFailThroughTheBoundary) {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  IOrvRendererInfo* info = doc->getCameras()->newOrvObject(-1)->getViewInfo()->getRendererInfo();
  TandrelXML::XIXMLElement* options = info->getOptions();
  EXPECT_EQ(info->putInXML(options), nullptr);
  EXPECT_FALSE(info->initWithXML(options));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvRendererInfo::putInXML : parent is inside the record's own data (assertion failed)",
                                  "Exception in IOrvRendererInfo::initWithXML : exception (pointer is NULL)"}));
  // The refused write must leave no partial element behind in the options.
  EXPECT_EQ(options->CountElements(), 0);
  info->setName(nullptr);
  EXPECT_STREQ(info->getName(), "");
  doc->release();
}
