// orvtool preview and orvtool images: pictures of a document as PNG files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "OrvToolFixture.h"
#include "PngRead.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

class Pictures : public OrvToolFixture {};

// Asks for the file's status instead of its content, so an empty file counts as existing.
bool exists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

// Images read back from a document are opaque, so the PNG is RGB with the same pixels.
void expectPng(const std::string& file, const TestImage& image) {
  PngPixels png = readPng(file);
  // A failed ASSERT leaves only this helper, before sizes and pixels are compared; the calling
  // test goes on.
  ASSERT_TRUE(png.ok) << file << ": " << png.error;
  EXPECT_EQ(png.width, image.width);
  EXPECT_EQ(png.height, image.height);
  EXPECT_FALSE(png.hasAlpha);
  EXPECT_EQ(png.pixels, image.pixels);
}

TEST_F(Pictures, PreviewIsWrittenAsPngWithTheSamePixels) {
  SceneContent content;
  std::string file = writeScene("scene.orv", content);
  ToolResult result = runTool({"preview", file, path("preview.png")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "");
  expectPng(path("preview.png"), content.preview);
  // No temporary file is left beside it.
  int files = 0;
  // path("") is the test's directory with a trailing separator. The two files expected are
  // scene.orv and preview.png.
  for (const auto& entry : std::filesystem::directory_iterator(path(""))) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
}

TEST_F(Pictures, PreviewToStandardOutput) {
  SceneContent content;
  std::string file = writeScene("scene.orv", content);
  ToolResult result = runTool({"preview", file, "-"});
  ASSERT_EQ(result.status, 0) << result.err;
  // readPng takes a path, so the captured bytes go through a file. Any text mixed into standard
  // output would damage the picture.
  writeFile(path("out.png"), result.out);
  expectPng(path("out.png"), content.preview);
}

// The options file old.opt is accepted as a document that merely has no preview, unlike notes.txt,
// which is rejected as unreadable. In each case the whole message is compared and no output file
// may appear.
TEST_F(Pictures, PreviewMissingOrNotADocumentGivesStatusOne) {
  SceneContent content;
  content.withPreview = false;
  std::string bare = writeScene("bare.orv", content);
  writeFile(path("notes.txt"), "hello\n");
  writeFile(path("old.opt"), "opt db version 4 0\n-dbfile \"old.db\"\n");
  struct {
    std::string file;
    std::string message;
  } cases[] = {
      {bare, "the document has no preview image"},
      {path("old.opt"), "the document has no preview image"},
      {path("notes.txt"), "not a document the library can read"},
      {path("missing.orv"), "cannot open: No such file or directory"},
  };
  for (const auto& c : cases) {
    ToolResult result = runTool({"preview", c.file, path("out.png")});
    EXPECT_EQ(result.status, 1) << c.file;
    EXPECT_EQ(result.err, "orvtool: " + c.file + ": " + c.message + "\n");
    EXPECT_FALSE(exists(path("out.png"))) << c.file;
  }
}

TEST_F(Pictures, PreviewIntoAMissingDirectoryFails) {
  std::string file = writeScene("scene.orv");
  // Missing parent directories are an error for preview, whereas the images command below creates
  // out/images with both levels missing.
  std::string out = path("no/such/dir/p.png");
  ToolResult result = runTool({"preview", file, out});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "orvtool: " + out + ": cannot write: No such file or directory\n");
}

TEST_F(Pictures, ImagesAreWrittenByIdentifierIntoANewDirectory) {
  SceneContent content;
  // A third image without identifier, a fourth with the first one's, a fifth without pixels.
  content.images.push_back({{}, 1, 1, {0xFF0A0B0Cu}});
  // The identifier is copied into the new element before push_back can move the vector's storage.
  content.images.push_back({content.images[0].uuid, 2, 1, {0xFF000001u, 0xFF000002u}});
  content.images.push_back({{0xAAu, 0, 0, {0}}, 0, 0, {}});
  std::string file = writeScene("scene.orv", content);
  std::string dir = path("out/images");
  ToolResult result = runTool({"images", file, dir});
  ASSERT_EQ(result.status, 0) << result.err;
  // A plain name is the identifier in hexadecimal. The suffix is the image's index in the
  // document, counted from 0: the third image has an all-zero identifier and gets -2, the fourth
  // repeats the first one's and gets -3, while the first keeps its plain name.
  const std::string names[] = {"67452301AB89EFCD0102030405060708.png", "1032547698BADCFE0807060504030201.png",
                               "00000000000000000000000000000000-2.png", "67452301AB89EFCD0102030405060708-3.png"};
  std::string listed;
  for (const std::string& name : names) listed += dir + kSeparator + name + "\n";
  EXPECT_EQ(result.out, listed);
  // The fifth image, index 4, is left out: it has no file to compare, only the note on standard
  // error, and the status stays 0.
  for (int i = 0; i < 4; ++i) expectPng(dir + kSeparator + names[i], content.images[static_cast<std::size_t>(i)]);
  EXPECT_EQ(result.err, "orvtool: " + file + ": image 4 (AA000000000000000000000000000000) has no pixels, skipped\n");
  EXPECT_FALSE(exists(dir + kSeparator + "AA000000000000000000000000000000.png"));
}

TEST_F(Pictures, ImagesOfADocumentWithoutImages) {
  SceneContent content;
  content.images.clear();
  std::string file = writeScene("scene.orv", content);
  ToolResult result = runTool({"images", file, path("out")});
  // Having nothing to export is no failure: the status is 0 and the note goes to standard error,
  // so standard output stays an empty list.
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "orvtool: " + file + ": the document holds no images\n");
}

TEST_F(Pictures, ImagesOfABadFileOrIntoAFileFail) {
  std::string file = writeScene("scene.orv");
  writeFile(path("plain"), "x");
  ToolResult intoFile = runTool({"images", file, path("plain")});
  EXPECT_EQ(intoFile.status, 1);
  // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
  // reason that follows open.
  EXPECT_EQ(intoFile.err.rfind("orvtool: " + path("plain") + ": cannot create the directory", 0), 0u) << intoFile.err;

  writeFile(path("page.orv"), "<html/>");
  ToolResult bad = runTool({"images", path("page.orv"), path("out")});
  EXPECT_EQ(bad.status, 1);
  // Two messages are expected in this order, first the specific reason, then the general failure.
  EXPECT_EQ(bad.err, "orvtool: " + path("page.orv") + ": XML mais pas ORV\norvtool: " + path("page.orv") +
                         ": the library could not read the document\n");
  // An unreadable document must not leave an output directory behind.
  EXPECT_FALSE(exists(path("out")));
}

} // namespace
} // namespace OrvToolTest
