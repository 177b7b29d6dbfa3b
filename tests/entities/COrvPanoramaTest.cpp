// Panoramas: the document's first panorama, its own rendering options, the
// current-node index kept within the nodes with its message, copying, and
// persistence refused.
#include <gtest/gtest.h>

#include "CCompressionOpt.h"
#include "COrvPanorama.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// The tests use the panorama that a new document already holds at index 0, and add nodes and links
// to it as needed. Setting the current node depends on how many nodes exist at that moment: an
// index outside them is moved to the nearest valid one and reported with this text, while a valid
// one is stored silently. Nodes therefore have to be added before an index is chosen. Every test
// compares the recorded messages or the stored values directly.
const char* const kInvalid = "IOrvPanorama::setCurrentNode - index invalid";

struct PanoramaFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  // Fetches an existing panorama and creates none, so the count of one seen by the first test is
  // the document's own doing.
  IOrvPanorama* panorama = doc ? doc->getPanoramas()->getOrvObject(0) : nullptr;
  void SetUp() override { ASSERT_NE(panorama, nullptr); }
  void TearDown() override {
    if (doc) doc->release();
  }
};

} // namespace

TEST_F(PanoramaFixture, NewDocumentHasOneEmptyPanorama) {
  EXPECT_EQ(doc->getPanoramas()->getNbObjects(), 1);
  EXPECT_STREQ(panorama->getName(), "");
  EXPECT_EQ(panorama->getPanoNodes()->getNbObjects(), 0);
  EXPECT_EQ(panorama->getPanoLinks()->getNbObjects(), 0);
  EXPECT_EQ(panorama->getCurrentNode(), 0);
  // The document's nodes and links are those of its first panorama.
  EXPECT_EQ(doc->getPanoNodes(), panorama->getPanoNodes());
  EXPECT_EQ(doc->getPanoLinks(), panorama->getPanoLinks());
  // The panorama has its own options record, set up for panorama movies.
  const COrvPanoramaRenderingOpt* options = panorama->getRenderingOpt();
  ASSERT_NE(options, nullptr);
  // The two records have different static types, so their addresses are compared as plain pointers
  // to show that the panorama does not share the document's options.
  EXPECT_NE(static_cast<const void*>(options), static_cast<const void*>(doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->getVRRenderingOpt()));
  EXPECT_EQ(options->getRenderingOpt()->getOutputType(), 6);
  EXPECT_TRUE(options->getRenderingOpt()->getRaytracing());
  EXPECT_EQ(options->getRenderingOpt()->getAntialias(), 2);
  EXPECT_EQ(options->getCompressionOpt()->getCodec(), kCodecCinepak);
  EXPECT_EQ(options->getPanoramaResolution(), 1);
  EXPECT_TRUE(feedback.messages.empty());
}

// Two nodes make 0 and 1 the valid indices.
TEST_F(PanoramaFixture, CurrentNodeStaysWithinTheNodes) {
  panorama->getPanoNodes()->newOrvObject(-1);
  panorama->getPanoNodes()->newOrvObject(-1);
  struct Case {
    int given, stored;
    bool reported;
  };
  // The first value past the end is 2, which becomes 1 just as 9 does, and -1 becomes 0. The two
  // valid cases come after a different stored index, 0 before 1 and 1 before 0, so each has to
  // change the value to pass.
  const Case cases[] = {{2, 1, true}, {9, 1, true}, {-1, 0, true}, {1, 1, false}, {0, 0, false}};
  for (const Case& c : cases) {
    // Drops the message of the case before, since the full list of texts is compared each time.
    feedback.clear();
    panorama->setCurrentNode(c.given);
    EXPECT_EQ(panorama->getCurrentNode(), c.stored) << c.given;
    if (c.reported)
      EXPECT_EQ(feedback.texts(), std::vector<std::string>{kInvalid}) << c.given;
    else
      EXPECT_TRUE(feedback.messages.empty()) << c.given;
  }
}

// With no nodes there is no last index to fall back on, so 3 becomes 0 and is reported. Setting 0
// is accepted silently even though no node 0 exists.
TEST_F(PanoramaFixture, WithoutNodesTheIndexStaysZero) {
  panorama->setCurrentNode(3);
  EXPECT_EQ(panorama->getCurrentNode(), 0);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{kInvalid});
  feedback.clear();
  panorama->setCurrentNode(0);
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(PanoramaFixture, CopyTakesNodesLinksOptionsAndIndex) {
  panorama->setName("Visite");
  panorama->getPanoNodes()->newOrvObject(-1)->setName("Hall");
  panorama->getPanoNodes()->newOrvObject(-1)->setName("Terrasse");
  COrvPanoLink* link = panorama->getPanoLinks()->newOrvObject(-1);
  link->setIndex2(1);
  link->setZoom1(0.25);
  // Has to follow the two nodes: with fewer, index 1 would be moved to 0 and the copy could not be
  // told from a default.
  panorama->setCurrentNode(1);
  panorama->getRenderingOpt()->setPanoramaResolution(3);
  panorama->getRenderingOpt()->getRenderingOpt()->setHeight(480);

  auto* copy = static_cast<COrvPanorama*>(doc->getPanoramas()->newOrvObject(-1));
  ASSERT_NE(copy, nullptr);
  // Gives the target a node of its own. The count of 2 after the copy, and not 3, shows that the
  // lists are replaced and not extended.
  copy->getPanoNodes()->newOrvObject(-1)->setName("replaced");
  copy->copyFrom(*static_cast<COrvPanorama*>(panorama));
  EXPECT_STREQ(copy->getName(), "Visite");
  ASSERT_EQ(copy->getPanoNodes()->getNbObjects(), 2);
  EXPECT_STREQ(copy->getPanoNodes()->getOrvObject(0)->getName(), "Hall");
  EXPECT_STREQ(copy->getPanoNodes()->getOrvObject(1)->getName(), "Terrasse");
  ASSERT_EQ(copy->getPanoLinks()->getNbObjects(), 1);
  EXPECT_EQ(copy->getPanoLinks()->getOrvObject(0)->getIndex2(), 1);
  EXPECT_EQ(copy->getPanoLinks()->getOrvObject(0)->getZoom1(), 0.25);
  // The copied link is a separate object, so later changes to one panorama's link do not reach the
  // other.
  EXPECT_NE(copy->getPanoLinks()->getOrvObject(0), link);
  EXPECT_EQ(copy->getCurrentNode(), 1);
  EXPECT_EQ(copy->getRenderingOpt()->getPanoramaResolution(), 3);
  EXPECT_EQ(copy->getRenderingOpt()->getRenderingOpt()->getHeight(), 480);
}

TEST_F(PanoramaFixture, PersistenceFailsThroughTheBoundary) {
  EXPECT_EQ(panorama->putInXML(nullptr), nullptr);
  EXPECT_FALSE(panorama->initWithXML(nullptr));
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{
                                  "Exception in IOrvPanorama::putInXML : exception (pointer is NULL)",
                                  "Exception in IOrvPanorama::initWithXML : exception (pointer is NULL)"}));
}
