/*
 * Checks that a texture starts out blank and then gives back what was set, with no clipping and no
 * link between related values. One test reads the defaults, and the other sets values through the
 * interface and reads them back the same way.
 */
#include "COrvTexture.h"

#include <gtest/gtest.h>

using TdOrv::COrvColor;
using TdOrv::COrvTexture;
using TdOrv::COrvVector;
using TdOrv::IOrvTexture;

namespace {

// Exact comparison is right for doubles here, because the values are stored and returned without
// arithmetic.
bool Same(const COrvVector* v, double x, double y, double z) { return v->x == x && v->y == y && v->z == z; }
bool Same(const COrvColor* c, int r, int g, int b) { return c->red == r && c->green == g && c->blue == b; }

TEST(COrvTexture, StartsEmptyAtOriginWithoutCutOuts) {
  // Being const, it also proves that these getters work on a read-only texture.
  const COrvTexture texture;
  EXPECT_STREQ(texture.getURL(), "");
  EXPECT_TRUE(Same(texture.getOrigin(), 0, 0, 0));
  EXPECT_TRUE(Same(texture.getXAxis(), 0, 0, 0));
  EXPECT_TRUE(Same(texture.getYAxis(), 0, 0, 0));
  EXPECT_EQ(texture.getWidth(), 0.0);
  EXPECT_EQ(texture.getHeight(), 0.0);
  EXPECT_FALSE(texture.getCutOut1Used());
  EXPECT_FALSE(texture.getCutOut2Used());
  EXPECT_TRUE(Same(texture.getCutOut1(), 0, 0, 0));
  EXPECT_TRUE(Same(texture.getCutOut2(), 0, 0, 0));
  EXPECT_FALSE(texture.getCutSet());
}

TEST(COrvTexture, KeepsEveryValueUnchecked) {
  COrvTexture texture;
  IOrvTexture& t = texture;
  t.setURL("file:///tmp/leaf%20one.png");
  t.setOrigin({1, -2, 3});
  t.setXAxis({0.5, 0, 0});
  t.setYAxis({0, 0, -0.25});
  t.setWidth(-4.5);  // no range check
  t.setHeight(1e300);
  t.setCutOut1Used(true);
  t.setCutOut1(COrvColor(10, 20, 30));
  t.setCutOut2(COrvColor(40, 50, 60));
  t.setCutSet(true);

  EXPECT_STREQ(t.getURL(), "file:///tmp/leaf%20one.png");
  EXPECT_TRUE(Same(t.getOrigin(), 1, -2, 3));
  EXPECT_TRUE(Same(t.getXAxis(), 0.5, 0, 0));
  EXPECT_TRUE(Same(t.getYAxis(), 0, 0, -0.25));
  EXPECT_EQ(t.getWidth(), -4.5);
  EXPECT_EQ(t.getHeight(), 1e300);
  EXPECT_TRUE(t.getCutOut1Used());
  EXPECT_TRUE(Same(t.getCutOut1(), 10, 20, 30));
  EXPECT_FALSE(t.getCutOut2Used());  // a colour alone does not mark it used
  EXPECT_TRUE(Same(t.getCutOut2(), 40, 50, 60));
  EXPECT_TRUE(t.getCutSet());

  // A null URL clears the old one and reads back as an empty string, so getURL still gives text
  // that can be compared.
  t.setURL(nullptr);
  EXPECT_STREQ(t.getURL(), "");
}

} // namespace
