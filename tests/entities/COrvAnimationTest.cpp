// Animations: the document's first animation, the current-path index kept
// within the paths with its message, copying, and persistence refused.
#include <gtest/gtest.h>

#include "COrvAnimation.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// The same text is expected for an index that is too high and for a negative one.
const char* const kInvalid = "IOrvAnimation::setCurrentPath - index invalid";

// Members are initialised in the order they are declared, so feedback has to stay before doc, and
// doc before animation.
struct AnimationFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  // Stays null if the document could not be created. SetUp then fails, which skips the test body,
  // and TearDown has nothing to release.
  IOrvAnimation* animation = doc ? doc->getAnimations()->getOrvObject(0) : nullptr;
  void SetUp() override { ASSERT_NE(animation, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(AnimationFixture, NewDocumentHasOneEmptyAnimation) {
  EXPECT_EQ(doc->getAnimations()->getNbObjects(), 1);
  EXPECT_STREQ(animation->getName(), "");
  EXPECT_EQ(animation->getCameraPaths()->getNbObjects(), 0);
  EXPECT_EQ(animation->getCurrentPath(), 0);
  // The document's camera paths are those of its first animation.
  EXPECT_EQ(doc->getCameraPaths(), animation->getCameraPaths());
  const IOrvViewOpt* options = animation->getRenderingOpt();
  EXPECT_EQ(options->getRenderingOpt()->getOutputType(), 7);
  EXPECT_EQ(options->getCompressionOpt()->getFrameRate(), 25.0);
}

TEST_F(AnimationFixture, CurrentPathStaysWithinThePaths) {
  // Three paths make 0, 1 and 2 the valid indexes.
  for (int i = 0; i < 3; ++i) animation->getCameraPaths()->newOrvObject(-1);
  struct Case {
    int given, stored;
    bool reported;
  };
  // An index past the end falls back to the last path, so both 3 and 7 give 2, and a negative one
  // becomes 0. Valid indexes are stored without a message.
  const Case cases[] = {{3, 2, true}, {7, 2, true}, {-1, 0, true}, {1, 1, false}, {0, 0, false}, {2, 2, false}};
  for (const Case& c : cases) {
    // Drops the previous row's messages, so the list compared below comes from this call alone.
    feedback.clear();
    animation->setCurrentPath(c.given);
    EXPECT_EQ(animation->getCurrentPath(), c.stored) << c.given;
    if (c.reported)
      EXPECT_EQ(feedback.texts(), std::vector<std::string>{kInvalid}) << c.given;
    else
      EXPECT_TRUE(feedback.messages.empty()) << c.given;
  }
}

// Index 0 is the resting value of an empty list: setting it is accepted silently although there is
// no path 0, while 3 is reported and leaves 0.
TEST_F(AnimationFixture, WithoutPathsTheIndexStaysZero) {
  animation->setCurrentPath(3);
  EXPECT_EQ(animation->getCurrentPath(), 0);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{kInvalid});
  feedback.clear();
  animation->setCurrentPath(0);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(AnimationFixture, CopyTakesPathsOptionsAndIndex) {
  animation->setName("Visite");
  animation->getCameraPaths()->newOrvObject(-1)->setName("A");
  animation->getCameraPaths()->newOrvObject(-1)->setName("B");
  // Set after the paths are added, because with an empty list the index would be held at 0.
  animation->setCurrentPath(1);
  animation->getRenderingOpt()->getRenderingOpt()->setHeight(480);
  // The collection returns the interface type, while copyFrom belongs to the concrete class, hence
  // the casts. The copy lives in the same document's list and goes away with it.
  auto* copy = static_cast<COrvAnimation*>(doc->getAnimations()->newOrvObject(-1));
  copy->copyFrom(*static_cast<COrvAnimation*>(animation));
  EXPECT_STREQ(copy->getName(), "Visite");
  ASSERT_EQ(copy->getCameraPaths()->getNbObjects(), 2);
  EXPECT_STREQ(copy->getCameraPaths()->getOrvObject(1)->getName(), "B");
  EXPECT_EQ(copy->getCurrentPath(), 1);
  // The height sits two levels down, so this shows that the nested options are copied too.
  EXPECT_EQ(copy->getRenderingOpt()->getRenderingOpt()->getHeight(), 480);
}

TEST_F(AnimationFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(animation->putInXML(nullptr), nullptr);
  EXPECT_FALSE(animation->initWithXML(nullptr));
  // The messages name the interface, not the concrete class, and follow the order of the calls.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvAnimation::putInXML : exception (pointer is NULL)",
                                  "Exception in IOrvAnimation::initWithXML : exception (pointer is NULL)"}));
}
