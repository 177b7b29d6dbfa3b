// Compression options: four-character codec values and the frame rate floor.
#include <gtest/gtest.h>

#include <limits>

#include "CCompressionOpt.h"

using namespace TdOrv;

// The first character sits in the highest byte: 0x72617720 is the bytes 72 61 77 20, the text
// "raw" and a space.
TEST(CCompressionOpt, CodecValuesReadBigEndian) {
  EXPECT_EQ(kCodecRaw, 0x72617720);
  EXPECT_EQ(kCodecCinepak, 0x63766964);
  CCompressionOpt options(kCodecRaw);
  EXPECT_EQ(options.getCodec(), 0x72617720);
  EXPECT_EQ(options.getDepth(), 0);
  EXPECT_EQ(options.getSpacialQuality(), 512);
  EXPECT_EQ(options.getTemporalQuality(), 0);
  // The default 0.0 lies below the floor of 1 that setFrameRate applies, so the default must not
  // go through that setter.
  EXPECT_EQ(options.getFrameRate(), 0.0);
  EXPECT_EQ(options.getKeyFrameRate(), 0);
}

TEST(CCompressionOpt, FrameRateIsAtLeastOne) {
  CCompressionOpt options(kCodecRaw);
  const struct {
    double given;
    double stored;
  } cases[] = {{0.5, 1}, {-3, 1}, {1, 1}, {29.97, 29.97}, {std::numeric_limits<double>::quiet_NaN(), 1}};
  // Comparisons with NaN are false, so a plain "less than 1" test would let NaN through; the last
  // row demands that it is stored as 1.
  for (const auto& c : cases) {
    options.setFrameRate(c.given);
    EXPECT_EQ(options.getFrameRate(), c.stored) << c.given;
  }
}
