// The examples of the documentation run on the sample document of the build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "OrvToolFixture.h"
#include "PngRead.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

// Runs orvtool's preview, images and info commands on a document made by the build and compares
// the results with fixed values. The document is looked up under ORV_BUILD_DIR, or under the
// current folder when that is unset, so it must exist before the tests start. Each test asserts
// exit status 0 first, with the tool's error text as the message, and only then looks at the
// output.
std::string gallery() {
  const char* build = std::getenv("ORV_BUILD_DIR");
  return std::string(build ? build : ".") + "/samples/gallery.orv";
}

class SampleDocument : public OrvToolFixture {};

TEST_F(SampleDocument, PreviewExampleGivesTheDocumentedPicture) {
  std::string out = path("gallery.png");
  ToolResult result = runTool({"preview", gallery(), out});
  ASSERT_EQ(result.status, 0) << result.err;
  PngPixels png = readPng(out);
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(png.width, 96);
  EXPECT_EQ(png.height, 64);
  EXPECT_FALSE(png.hasAlpha);
}

TEST_F(SampleDocument, ImagesExampleWritesTheDocumentedFiles) {
  std::string dir = path("textures");
  ToolResult result = runTool({"images", gallery(), dir});
  ASSERT_EQ(result.status, 0) << result.err;
  // The whole output is compared, so the order of the two lines counts as well as the names.
  EXPECT_EQ(result.out, dir + kSeparator + "102132435465768798A9BACBDCEDFE0F.png\n" + dir +
                            kSeparator + "8091A2B3C4D5E6F708192A3B4C5D6E7F.png\n");
  PngPixels bricks = readPng(dir + kSeparator + "102132435465768798A9BACBDCEDFE0F.png");
  ASSERT_TRUE(bricks.ok) << bricks.error;
  EXPECT_EQ(bricks.width, 32);
  PngPixels checker = readPng(dir + kSeparator + "8091A2B3C4D5E6F708192A3B4C5D6E7F.png");
  ASSERT_TRUE(checker.ok) << checker.error;
  EXPECT_EQ(checker.width, 16);
  // Pixels are packed as 0xAARRGGBB: the first one is opaque, with 0xEB (235) in red, green and
  // blue.
  EXPECT_EQ(checker.pixels[0], 0xFFEBEBEBu);
}

TEST_F(SampleDocument, InfoCountsTheDocumentedContent) {
  ToolResult result = runTool({"info", gallery()});
  ASSERT_EQ(result.status, 0) << result.err;
  for (const char* line : {"Points                14\n", "Polygons              9\n", "Holes                 1\n",
                           "Materials             2\n", "Images                2\n", "Preview image         96 x 64\n"})
    EXPECT_NE(result.out.find(line), std::string::npos) << line << "\n" << result.out;
}

} // namespace
} // namespace OrvToolTest
