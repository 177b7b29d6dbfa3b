// Camera lights: the flag given at creation names the element; copies keep
// the role of the light they land in.
#include <gtest/gtest.h>

#include "COrvCameraLight.h"

using namespace TdOrv;

// Checks that a camera light's element name follows its radiosity flag and that the other defaults
// do not depend on it.
TEST(COrvCameraLight, DefaultsAndElementName) {
  COrvCameraLight camera(nullptr, false);
  COrvCameraLight radiosity(nullptr, true);
  for (const COrvCameraLight* light : {&camera, &radiosity}) {
    EXPECT_FALSE(light->getUsed());
    EXPECT_EQ(light->getColor()->red, 255);
    EXPECT_EQ(light->getColor()->green, 255);
    EXPECT_EQ(light->getColor()->blue, 255);
    EXPECT_EQ(light->getPower(), 1.0);
  }
  EXPECT_FALSE(camera.getRadiosityLight());
  EXPECT_TRUE(radiosity.getRadiosityLight());
  EXPECT_STREQ(camera.elementName(), "Camera.Light");
  EXPECT_STREQ(radiosity.elementName(), "Radiosity.Light");
  // The name is worked out from the current flag, so changing the flag after creation changes the
  // name too.
  camera.setRadiosityLight(true);
  EXPECT_STREQ(camera.elementName(), "Radiosity.Light");
}

// Copying takes the used flag, colour and power but not the radiosity flag, which tells what the
// receiving light serves as. Source and target start with opposite flags so that a copied flag
// would be noticed.
TEST(COrvCameraLight, CopyKeepsTheRole) {
  COrvCameraLight source(nullptr, true);
  source.setUsed(true);
  source.setColor(COrvColor(10, 20, 30));
  source.setPower(2.5);
  COrvCameraLight target(nullptr, false);
  target.copyFrom(source);
  EXPECT_TRUE(target.getUsed());
  EXPECT_EQ(target.getColor()->green, 20);
  EXPECT_EQ(target.getPower(), 2.5);
  EXPECT_FALSE(target.getRadiosityLight());
}
