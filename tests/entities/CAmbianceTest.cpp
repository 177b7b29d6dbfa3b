// The document's ambient light: defaults as a client sees them, values stored
// unchecked, copies.
#include <gtest/gtest.h>

#include "CAmbiance.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;

TEST(CAmbiance, NewDocumentAmbient) {
  // Declared before the document is created, so it is still alive when release() runs at the end.
  OrvTest::RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  COrvAmbient* ambient = doc->getAmbient();
  const COrvColor* color = ambient->getColor();
  EXPECT_EQ(color->pad, 0);
  EXPECT_EQ(color->red, 37);
  EXPECT_EQ(color->green, 37);
  EXPECT_EQ(color->blue, 37);
  EXPECT_FALSE(ambient->getUsed());
  EXPECT_TRUE(ambient->getUseDefault());

  ambient->setColor(COrvColor(1, 2, 3));
  ambient->setUsed(true);
  ambient->setUseDefault(false);
  EXPECT_EQ(ambient->getColor()->red, 1);
  EXPECT_EQ(ambient->getColor()->blue, 3);
  EXPECT_TRUE(ambient->getUsed());
  EXPECT_FALSE(ambient->getUseDefault());

  // The copy has no document of its own. The values read from it differ from a new document's
  // defaults (green 2 against 37, used true against false), so a value that was not copied would
  // show.
  CAmbiance copy(nullptr);
  copy.copyFrom(*static_cast<CAmbiance*>(ambient));
  EXPECT_EQ(copy.getColor()->green, 2);
  EXPECT_TRUE(copy.getUsed());
  EXPECT_FALSE(copy.getUseDefault());
  EXPECT_TRUE(feedback.messages.empty());
  doc->release();
}
