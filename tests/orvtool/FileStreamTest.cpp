// orvtool's file stream: secondary files, and going back on inputs that cannot seek.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <thread>

#include "CFileStream.h"
#include "OrvToolFixture.h"

namespace OrvToolTest {
namespace {

using orvtool::CFileStream;

class FileStream : public OrvToolFixture {};

// Stops at the first read that returns 0 or less, so a failed read looks like the end of the data;
// callers that care must look at the stream's error as well. A small chunk forces several reads:
// with 3, "database" arrives as 3, 3 and 2 bytes.
std::string readAll(TdOrv::COrvStream& stream, int chunk) {
  std::string out;
  std::vector<char> buffer(static_cast<std::size_t>(chunk));
  for (int n; (n = stream.read(buffer.data(), chunk)) > 0;) out.append(buffer.data(), static_cast<std::size_t>(n));
  return out;
}

// Only the last part of the name counts, after a slash or a backslash, and its letter case is
// ignored. So "Scenes/HOUSE.DB" finds house.db next to main.opt, although no Scenes directory was
// made.
TEST_F(FileStream, SecondaryIsTheFileBesideWhateverDirectoryOrCaseTheNameHas) {
  writeFile(path("main.opt"), "m");
  writeFile(path("house.db"), "database");
  std::unique_ptr<CFileStream> main(CFileStream::open(path("main.opt"), false, nullptr));
  ASSERT_NE(main, nullptr);
  for (const char* name : {"house.db", "C:\\Scenes\\house.db", "Scenes/HOUSE.DB", "../house.db"}) {
    TdOrv::COrvStream* secondary = main->openSecondary(name, 0);
    ASSERT_NE(secondary, nullptr) << name;
    EXPECT_EQ(readAll(*secondary, 3), "database") << name;
    // Each stream opened this way is a separate object that the caller must release.
    secondary->release();
  }
  // An empty name and "dir/" leave no file name, ".." is not a file, and other.db does not exist.
  // Each gives null together with a reason.
  for (const char* name : {"", "dir/", "..", "other.db"}) {
    EXPECT_EQ(main->openSecondary(name, 0), nullptr) << name;
    EXPECT_NE(main->secondaryError(), "") << name;
  }
  // "main.opt" has 8 characters and needs a ninth byte for the terminator, so a size of 9 just
  // fits. With 8 the call fails and does not report a shortened name as a success.
  char name[9];
  EXPECT_TRUE(main->getName(name, sizeof name));
  EXPECT_STREQ(name, "main.opt");
  EXPECT_FALSE(main->getName(name, 8));

  // The mode 1 opens the file for writing, where 0 above opened it for reading. The bytes are read
  // back only after the release, when the stream is done with the file.
  TdOrv::COrvStream* written = main->openSecondary("new.db", 1);
  ASSERT_NE(written, nullptr);
  written->write("abc", 3);
  written->release();
  EXPECT_EQ(fileBytes(path("new.db")), "abc");
}

// A pipe cannot seek, so going back depends on bytes the stream has kept. The input is 5000 bytes
// longer than the window, which leaves room for one step back that must work and one that must
// not.
TEST_F(FileStream, PipeGoesBackWithinTheWindowOnly) {
  std::string fifo = path("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::size_t size = CFileStream::kLookBack + 5000;
  std::string bytes(size, '\0');
  // The second term keeps the pattern from repeating every 256 bytes: byte 0 is 0 and byte 256 is
  // 1. Data replayed from the wrong place would therefore show up in the comparison.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  // The writer needs its own thread: opening a pipe waits for the other end, and a pipe holds only
  // a limited amount before a write blocks.
  std::thread writer([&] { writeFile(fifo, bytes); });
  std::unique_ptr<CFileStream> stream(CFileStream::open(fifo, false, nullptr));
  ASSERT_NE(stream, nullptr);

  char first[10];
  ASSERT_EQ(stream->read(first, 10), 10);
  int start = stream->getPosition();
  EXPECT_EQ(start, 10);
  char chunk[3000];
  ASSERT_EQ(stream->read(chunk, 3000), 3000);
  // Goes back from 3010 to 10, so the next 3000 bytes must come from the window and the rest from
  // the pipe.
  stream->setPosition(start);
  // Replayed bytes and fresh ones join seamlessly.
  std::string again = readAll(*stream, 4096);
  EXPECT_EQ(again.size(), size - 10);
  EXPECT_TRUE(again == bytes.substr(10));
  EXPECT_EQ(stream->error(), "");
  // The beginning has left the window.
  stream->setPosition(0);
  // Everything has been read by now, so position 0 lies further back than kLookBack. The failure
  // is kept in error(), and later reads give 0 bytes and not data from the wrong place.
  EXPECT_NE(stream->error(), "");
  EXPECT_EQ(stream->read(first, 10), 0);
  writer.join();
}

// An empty name yields the fixture's directory itself. On Linux a directory can be opened for
// reading, so refusing it takes more than a successful open call.
TEST_F(FileStream, OpenFailuresSayWhy) {
  std::string error;
  EXPECT_EQ(CFileStream::open(path("none"), false, &error), nullptr);
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_EQ(CFileStream::open(path(""), false, &error), nullptr);
  EXPECT_EQ(error, "Is a directory");
}

} // namespace
} // namespace OrvToolTest
