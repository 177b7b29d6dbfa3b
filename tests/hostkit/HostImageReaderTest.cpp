// Texture files read into the host's pixels, by each platform's decoder
// (libjpeg and libpng, or stb_image on Windows): the pixels decoded from a
// file another encoder made, and the messages for files that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "HostImageReader.h"
#include "TempFolder.h"

namespace {

const std::string kData = std::string(ORV_TEST_DATA) + "/hostkit";

// Channel c (0 blue, 1 green, 2 red, 3 alpha) of the pixel at x, y.
int channel(const HostKit::HostImage& image, int x, int y, int c) {
  return static_cast<int>((image.pixels[static_cast<size_t>(y * image.width + x)] >> (8 * c)) & 0xFF);
}

TEST(HostImageReader, AProgressiveJpegOfAnotherEncoderGivesItsColours) {
  // Four 16 x 16 quadrants: red, green / blue, white (libjpeg, quality 95, progressive).
  HostKit::HostImage image;
  std::string error;
  ASSERT_TRUE(HostKit::readHostImage(kData + "/quadrants32x32.jpg", image, error)) << error;
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  struct Probe {
    int x, y, red, green, blue;
  } probes[] = {{8, 8, 255, 0, 0}, {24, 8, 0, 255, 0}, {8, 24, 0, 0, 255}, {24, 24, 255, 255, 255}};
  for (const Probe& p : probes) {
    EXPECT_NEAR(channel(image, p.x, p.y, 2), p.red, 8) << p.x << "," << p.y;
    EXPECT_NEAR(channel(image, p.x, p.y, 1), p.green, 8) << p.x << "," << p.y;
    EXPECT_NEAR(channel(image, p.x, p.y, 0), p.blue, 8) << p.x << "," << p.y;
    EXPECT_EQ(channel(image, p.x, p.y, 3), 255) << p.x << "," << p.y;
  }
}

TEST(HostImageReader, FilesThatCannotBeReadAreNamed) {
  HostKitTest::TempFolder folder;
  folder.write("text.png", "plain text");
  folder.write("broken.jpg", std::string("\xFF\xD8\xFF\x01 no frame here", 18));
  struct Case {
    std::string path, message;
  } cases[] = {
      {folder.file("missing.jpg"), "cannot open image file " + folder.file("missing.jpg")},
      {folder.file("text.png"), "not a PNG or JPEG file: " + folder.file("text.png")},
      {folder.file("broken.jpg"), "cannot decode JPEG file " + folder.file("broken.jpg") + ": "},
  };
  for (const Case& c : cases) {
    HostKit::HostImage image;
    std::string error;
    EXPECT_FALSE(HostKit::readHostImage(c.path, image, error)) << c.path;
    EXPECT_EQ(error.compare(0, c.message.size(), c.message), 0) << error;
  }
}

} // namespace
