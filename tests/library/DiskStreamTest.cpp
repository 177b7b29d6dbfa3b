// The client's file streams on every platform: a document saved through a
// disk stream is the written bytes exactly (no line-end translation), a save
// replaces the file only when committed, and secondary files are found beside
// the main one whatever separators the path uses.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "COrvFileStreams.h"
#include "COrvR.h"

using namespace TdOrv;
namespace fs = std::filesystem;

namespace {

// Saves a new document through a disk stream and compares the bytes on disk with those the same
// document gives a memory stream, then opens files by name beside a main one. The fixture gives
// each test a folder of its own, so the number of entries in it shows whether a save left anything
// extra behind. A save takes effect at close() and is dropped when the stream is destroyed without
// it. Files are read back in binary, and one that cannot be opened reads as an empty string.
std::string fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DiskStreamFiles : public ::testing::Test {
protected:
  void SetUp() override {
    // Shared by the tests of one process. The random number in the name keeps apart processes that
    // run at the same time with the same seed.
    static std::atomic<int> counter{0};
    mFolder = fs::temp_directory_path() /
              ("orv-disk-stream-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(++counter) + "-" + std::to_string(std::random_device{}()));
    // create_directory returns false for a folder that already exists, so a name clash fails here
    // instead of mixing the files of two runs.
    ASSERT_TRUE(fs::create_directory(mFolder));
  }
  void TearDown() override {
    // With an error_code, remove_all reports file system errors there instead of throwing, so a
    // failed cleanup does not fail the test.
    std::error_code ignored;
    fs::remove_all(mFolder, ignored);
  }
  // The path as the platform writes it (backslashes on Windows).
  std::string path(const std::string& name) const { return (mFolder / name).make_preferred().string(); }
  std::size_t entries() const { return static_cast<std::size_t>(std::distance(fs::directory_iterator(mFolder), {})); }

  fs::path mFolder;
};

TEST_F(DiskStreamFiles, ASavedDocumentIsTheWrittenBytesAndReplacesTheFileOnlyWhenCommitted) {
  COrvMgr* document = COrvMgr::createDocument(nullptr, nullptr, ORV_VERSION_CURRENT);
  ASSERT_NE(document, nullptr);
  COrvMemoryStream memory;
  ASSERT_EQ(document->write(&memory), 0);
  // The document must hold line feeds and no carriage returns. Otherwise the comparison with the
  // saved file could not show a translated line end.
  ASSERT_NE(memory.bytes().find('\n'), std::string::npos);
  ASSERT_EQ(memory.bytes().find('\r'), std::string::npos);

  // The temporary stream is closed at the end of the statement, so "old" is on disk before the
  // save starts.
  std::ofstream(path("out.orv"), std::ios::binary) << "old";
  std::string error;
  std::unique_ptr<COrvDiskStream> dropped(COrvDiskStream::create(path("out.orv"), true, &error));
  ASSERT_NE(dropped, nullptr) << error;
  EXPECT_EQ(document->write(dropped.get()), 0);
  // Destroyed without close(), which gives the save up although the whole document was written.
  dropped.reset();
  EXPECT_EQ(fileBytes(path("out.orv")), "old") << "a save given up leaves the file";
  EXPECT_EQ(entries(), 1u) << "and no temporary file";

  std::unique_ptr<COrvDiskStream> saved(COrvDiskStream::create(path("out.orv"), true, &error));
  ASSERT_NE(saved, nullptr) << error;
  EXPECT_EQ(document->write(saved.get()), 0);
  EXPECT_TRUE(saved->close()) << saved->error();
  EXPECT_EQ(fileBytes(path("out.orv")), memory.bytes());
  EXPECT_EQ(entries(), 1u);

  std::unique_ptr<COrvDiskStream> in(COrvDiskStream::create(path("out.orv"), false, &error));
  ASSERT_NE(in, nullptr) << error;
  COrvMgr* again = COrvMgr::createDocument(nullptr, nullptr, ORV_VERSION_CURRENT);
  EXPECT_EQ(again->read(in.get()), 0);
  EXPECT_TRUE(in->close());
  again->release();
  document->release();
}

TEST_F(DiskStreamFiles, SecondaryFilesAreFoundBesideTheMainOne) {
  std::ofstream(path("main.opt"), std::ios::binary) << "m";
  std::ofstream(path("house.db"), std::ios::binary) << "line\r\nend\n";
  std::unique_ptr<COrvDiskStream> main(COrvDiskStream::create(path("main.opt"), false, nullptr));
  ASSERT_NE(main, nullptr);
  // The folder part is dropped for both kinds of separator and letter case is ignored, so all
  // three names lead to house.db.
  for (const char* name : {"house.db", "C:\\Scenes\\house.db", "Scenes/HOUSE.DB"}) {
    COrvStream* secondary = main->openSecondary(name, 0);
    ASSERT_NE(secondary, nullptr) << name << ": " << main->secondaryError();
    char buffer[32];
    int n = secondary->read(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "line\r\nend\n") << name;
    secondary->release();
  }
  EXPECT_EQ(main->openSecondary("other.db", 0), nullptr);
  // rfind with start 0 tests for a prefix. The reason after the colon is the system's own text and
  // differs between platforms, so it is not compared.
  EXPECT_EQ(main->secondaryError().rfind(path("other.db") + ": ", 0), 0u) << main->secondaryError();

  COrvStream* written = main->openSecondary("new.db", 1);
  ASSERT_NE(written, nullptr) << main->secondaryError();
  written->write("a\nb", 3);
  // The release completes the file, so it has to come before the bytes are read back.
  written->release();
  EXPECT_EQ(fileBytes(path("new.db")), "a\nb");
}

} // namespace
