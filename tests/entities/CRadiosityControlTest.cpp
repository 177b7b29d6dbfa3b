// The radiosity control keeps its quality as a whole number, and a quality no
// int can hold does not overflow the conversion.
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "CRadiosityControl.h"

using namespace TdOrv;

TEST(CRadiosityControl, DefaultsAndWholeQuality) {
  CRadiosityControl control;
  EXPECT_FALSE(control.getUsed());
  EXPECT_EQ(control.getQuality(), 4.0);
  EXPECT_EQ(control.getFactor(), 1.0);
  const struct {
    double given;
    double stored;
  } cases[] = {{4.9, 4},
               {-2.7, -2},
               {0.99, 0},
               {3e9, INT_MAX},
               {-3e9, INT_MIN},
               {std::numeric_limits<double>::infinity(), INT_MAX},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const auto& c : cases) {
    control.setQuality(c.given);
    EXPECT_EQ(control.getQuality(), c.stored) << c.given;
  }
  control.setFactor(-1);
  EXPECT_EQ(control.getFactor(), -1.0);
}
