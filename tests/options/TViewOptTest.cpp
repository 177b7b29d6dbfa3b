// The document's view options of every kind: sizes, output types and
// compression settings as a table, reached the way a client reaches them;
// options of one kind copied into another.
#include <gtest/gtest.h>

#include <string>

#include "CAnimRenderingOpt.h"
#include "CImageRenderingOpt.h"
#include "COrvR.h"
#include "CViewObjectOpt.h"
#include "RecordingFeedback.h"

using namespace TdOrv;

namespace {

// One row of the table, filled by position, so the order of the fields matters: in the image row,
// 384, 288, 2, 6, 2, 0 are width, height, reflections, refractions, output type and antialiasing.
// The kind only labels failures.
struct Expected {
  const char* kind;
  int width, height, reflections, refractions, outputType, antialias;
  bool raytracing, transparency;
  const char* url;
  int codec;
  double frameRate;
  int temporalQuality, keyFrameRate;
};

// Written as numbers and not taken from the library's constants, so the table would not follow a
// change made to those.
const int kRaw = 0x72617720;
const int kCvid = 0x63766964;

// The two assertions leave only this helper, not the calling test, so the remaining kinds are
// still checked after a null. The kind is added to each message because the same lines run for
// every row.
void expectOptions(const COrvRenderingOpt* r, const COrvCompressionOpt* c, const Expected& e) {
  ASSERT_NE(r, nullptr) << e.kind;
  ASSERT_NE(c, nullptr) << e.kind;
  EXPECT_EQ(r->getWidth(), e.width) << e.kind;
  EXPECT_EQ(r->getHeight(), e.height) << e.kind;
  EXPECT_EQ(r->getNbReflection(), e.reflections) << e.kind;
  EXPECT_EQ(r->getNbRefraction(), e.refractions) << e.kind;
  EXPECT_EQ(r->getOutputType(), e.outputType) << e.kind;
  EXPECT_EQ(r->getAntialias(), e.antialias) << e.kind;
  EXPECT_EQ(r->getRaytracing(), e.raytracing) << e.kind;
  EXPECT_EQ(r->getTransparency(), e.transparency) << e.kind;
  EXPECT_STREQ(r->getURL(), e.url) << e.kind;
  EXPECT_EQ(c->getCodec(), e.codec) << e.kind;
  EXPECT_EQ(c->getFrameRate(), e.frameRate) << e.kind;
  EXPECT_EQ(c->getTemporalQuality(), e.temporalQuality) << e.kind;
  EXPECT_EQ(c->getKeyFrameRate(), e.keyFrameRate) << e.kind;
  // These last three values are the same for all kinds, so they are not columns of the table.
  EXPECT_EQ(c->getSpacialQuality(), 512) << e.kind;
  EXPECT_EQ(c->getDepth(), 0) << e.kind;
  EXPECT_EQ(r->getPanoramaResolution(), 1) << e.kind;
}

// The null check has to come first, because the call below reads both option sets through the
// pointer.
void expectViewOpt(const IOrvViewOpt* v, const Expected& e) {
  ASSERT_NE(v, nullptr) << e.kind;
  expectOptions(v->getRenderingOpt(), v->getCompressionOpt(), e);
}

} // namespace

// Panorama and parallel options can be reached in two ways, as view options and through their own
// interfaces; both routes are held to the same row. They differ from each other only in output
// type, 6 against 5.
TEST(TViewOpt, NewDocumentOptionsOfEveryKind) {
  OrvTest::RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ASSERT_NE(doc, nullptr);
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  ASSERT_NE(ex, nullptr);
  expectViewOpt(ex->getImageRenderingOpt(), {"image", 384, 288, 2, 6, 2, 0, true, true, "", kRaw, 0.0, 0, 0});
  expectViewOpt(ex->getAnimRenderingOpt(), {"animation", 320, 240, 2, 6, 7, 0, true, true, "", kRaw, 25.0, 512, 10});
  expectViewOpt(ex->getViewObjectOpt(),
                {"view object", 375, 500, 2, 6, 2, 0, true, true, "file:///C|/ViewObject", kRaw, 0.0, 0, 0});
  expectViewOpt(ex->getHeliodonOpt(), {"sun study", 320, 200, 2, 6, 7, 0, true, true, "", kRaw, 25.0, 512, 10});
  const Expected panorama{"panorama", 320, 240, 1, 6, 6, 2, true, true, "", kCvid, 25.0, 512, 10};
  expectViewOpt(ex->getPanoramaViewOpt(), panorama);
  expectOptions(ex->getVRRenderingOpt()->getRenderingOpt(), ex->getVRRenderingOpt()->getCompressionOpt(), panorama);
  const Expected parallel{"parallel", 320, 240, 1, 6, 5, 2, true, true, "", kCvid, 25.0, 512, 10};
  expectViewOpt(ex->getParallelViewOpt(), parallel);
  expectOptions(ex->getParallelViewsOpt()->getRenderingOpt(), ex->getParallelViewsOpt()->getCompressionOpt(), parallel);
  // The view object has two output types: its rendering options hold 2, as in the table, and this
  // separate one is 7. It is read through the concrete class, hence the cast.
  EXPECT_EQ(static_cast<CViewObjectOpt*>(ex->getViewObjectOpt())->viewObjectOutputType(), 7);
  // Every kind is its own record.
  EXPECT_NE(ex->getImageRenderingOpt()->getRenderingOpt(), ex->getAnimRenderingOpt()->getRenderingOpt());
  // These two kinds share most of their values, so equal contents would not reveal a shared
  // record; only the addresses do.
  EXPECT_NE(ex->getPanoramaViewOpt(), ex->getParallelViewOpt());
  EXPECT_TRUE(feedback.messages.empty());
  doc->release();
}

// The image options start at 384 x 288 with frame rate 0 and must end up with the animation's 320
// x 240, output type 7 and frame rate 25. The URL stands for the rendering set and key frame rate
// 11, against a default of 10, for the compression set.
TEST(TViewOpt, CopyTakesBothSetsOfAnotherKind) {
  CAnimRenderingOpt animation(nullptr);
  CImageRenderingOpt image(nullptr);
  animation.rendering().setURL("file:///movie.mov");
  animation.compression().setKeyFrameRate(11);
  image.copyOptionsFrom(animation);
  expectViewOpt(&image, {"copied", 320, 240, 2, 6, 7, 0, true, true, "file:///movie.mov", kRaw, 25.0, 512, 11});
}
