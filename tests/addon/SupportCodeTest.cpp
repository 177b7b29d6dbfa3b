// The add-on's support code: file URLs both ways, the code page transcoder
// with its stack arrays, and the file stream.
#include <cstdio>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#ifdef _WIN32
#include <direct.h>
#endif

#include <gtest/gtest.h>

#include "COrvFileStream.h"
#include "COrvUtf8Transcoder.h"
#include "FileUrl.h"
#include "TOrvStackArray.h"
#include "TempFolder.h"

namespace {

using TdOrv::COrvFileStream;
using TdOrv::COrvUtf8Transcoder;

TEST(FileUrl, PathsBecomeUrls) {
  struct Case {
    const char* path;
    const char* url;
  } cases[] = {
      {"C:\\My Maps\\50%.jpg", "file:///C|/My%20Maps/50%25.jpg"},
#ifdef _WIN32
      // Windows: the path as it is, its backslashes as "/".
      {"D:\\srv\\caf\xe9.jpg", "file:///D|/srv/caf\xc3\xa9.jpg"},  // the code page's e-acute becomes UTF-8
      {"\\\\server\\share\\a.jpg", "file://///server/share/a.jpg"},
      {"/", "file:////"},
#else
      {"/home/ann/My Maps/50%.jpg", "file:///home/ann/My%20Maps/50%25.jpg"},
      {"/srv/caf\xe9.jpg", "file:///srv/caf\xc3\xa9.jpg"},  // the code page's e-acute becomes UTF-8
      {"/", "file:///"},
#endif
      {"", "file:///"},
  };
  // The path is added to the message because a failing row is otherwise known only by its URL.
  for (const Case& c : cases) EXPECT_EQ(VEL::pathToFileUrl(c.path), c.url) << c.path;
}

// The reverse direction turns "|" back into ":" and takes hex digits of either case: %41, %4a and
// %6b give A, J and k. On POSIX a slash is put before the path unless it starts with a drive,
// which is why "C|/My%20Maps" comes back as "C:/My Maps" and "home/ann" as "/home/ann".
TEST(FileUrl, UrlsBecomePaths) {
  struct Case {
    const char* url;
    const char* path;
  } cases[] = {
#ifdef _WIN32
      // Windows: each "/" gives a backslash, nothing is put before the path.
      {"file:///C|/My%20Maps/50%25.jpg", "C:\\My Maps\\50%.jpg"},
      {"file:///D|/srv/caf\xc3\xa9.jpg", "D:\\srv\\caf\xe9.jpg"},
      {"file:///a%41%4a%6b", "aAJk"},
      {"file://///server/share/a.jpg", "\\\\server\\share\\a.jpg"},
      {"file:///", ""},
#else
      {"file:///C|/My%20Maps/50%25.jpg", "C:/My Maps/50%.jpg"},
      {"file:///home/ann/My%20Maps/50%25.jpg", "/home/ann/My Maps/50%.jpg"},
      {"file:///srv/caf\xc3\xa9.jpg", "/srv/caf\xe9.jpg"},
      {"file:///a%41%4a%6b", "/aAJk"},
      {"file:///", "/"},
#endif
  };
  for (const Case& c : cases) EXPECT_EQ(VEL::fileUrlToPath(c.url), c.path) << c.url;
  // A path comes back from its own URL.
#ifdef _WIN32
  for (const char* path : {"C:\\My Maps\\50%.jpg", "C:\\a b\\c.d", "E:\\x\\caf\xe9 %20.jpg"})
#else
  for (const char* path : {"/home/ann/My Maps/50%.jpg", "C:/a b/c.d", "/x/caf\xe9 %20.jpg"})
#endif
    EXPECT_EQ(VEL::fileUrlToPath(VEL::pathToFileUrl(path).c_str()), path) << path;
}

// The rows fail for different reasons: a host after two slashes, another scheme, a character that
// is no hex digit, an escape cut off after one digit or none, an empty text, and a scheme in
// capitals, since the prefix is compared case by case.
TEST(FileUrl, InvalidUrlsAreRefused) {
  for (const char* url : {"file://server/share/a.jpg", "http://x/a.jpg", "file:///C|/a%2x.jpg", "file:///a%4",
                          "file:///a%", "", "FILE:///a"}) {
    try {
      VEL::fileUrlToPath(url);
      // Reached when nothing was thrown; the failure is recorded and the loop goes on to the
      // remaining URLs.
      ADD_FAILURE() << url << " was taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "URL invalid") << url;
    }
  }
  EXPECT_THROW(VEL::fileUrlToPath(nullptr), std::invalid_argument);
}

// One code page byte can need several UTF-8 bytes: 0x80 is the euro sign U+20AC and takes three,
// 0xe9 is U+00E9 and takes two. An undefined byte maps to the control character of the same
// number, 0x81 to U+0081, so it survives the way there and back.
TEST(Utf8Transcoder, ConvertsTheCodePageBothWays) {
  COrvUtf8Transcoder transcoder(0);
  struct Case {
    const char* os;
    const char* utf8;
  } cases[] = {
      {"Brick", "Brick"},
      {"\x80 \xe9\xff", "\xe2\x82\xac \xc3\xa9\xc3\xbf"},
      {"\x81\x8d", "\xc2\x81\xc2\x8d"},  // bytes the code page leaves undefined
      {"\x93Oak\x94", "\xe2\x80\x9cOak\xe2\x80\x9d"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(transcoder.toUtf8(c.os), c.utf8);
    EXPECT_EQ(transcoder.fromUtf8(c.utf8), c.os);
  }
  // A question mark stands for a whole character, not for a byte: the three-byte and the four-byte
  // sequence each give one.
  EXPECT_EQ(transcoder.fromUtf8("\xe6\x97\xa5 \xf0\x9f\x98\x80"), "? ?");  // beyond the code page
  // 0xc3 announces a second byte, but "(" cannot be one, so 0xc3 alone is replaced and "(" is kept
  // as text.
  EXPECT_EQ(transcoder.fromUtf8("a\xc3(\xff"), "a?(?");                    // malformed UTF-8
  EXPECT_EQ(transcoder.toUtf8(""), "");
  EXPECT_EQ(transcoder.fromUtf8(""), "");
}

TEST(Utf8Transcoder, RefusesNullTextsAndUnknownCodePages) {
  COrvUtf8Transcoder transcoder(0);
  struct Case {
    bool toUtf8;
    const char* message;
  } nulls[] = {{true, "COrvUtf8Transcoder: inOS is NULL"}, {false, "COrvUtf8Transcoder: inUtf8 is NULL"}};
  for (const Case& c : nulls) {
    try {
      c.toUtf8 ? transcoder.toUtf8(nullptr) : transcoder.fromUtf8(nullptr);
      ADD_FAILURE() << c.message;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Construction with an unknown code page must succeed, since it stands outside the try blocks;
  // the error comes with the first conversion, with a message for each direction.
  COrvUtf8Transcoder unknown(437);
  try {
    unknown.toUtf8("a");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "COrvUtf8Transcoder: Can't translate to unicode");
  }
  try {
    unknown.fromUtf8("a");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "COrvUtf8Transcoder: Can't translate to OS");
  }
}

// The text alternates e-acute with ASCII letters, 300 of each, so it has 600 bytes in the code
// page and 300 * 2 + 300 = 900 in UTF-8. Both directions therefore need more than the 512 elements
// shown below to fit in the array itself.
TEST(Utf8Transcoder, LongTextsMoveTheBuffersToTheHeap) {
  std::string os, utf8;
  for (int i = 0; i < 600; ++i) {
    os += i % 2 == 0 ? '\xe9' : static_cast<char>('a' + i % 26);
    utf8 += i % 2 == 0 ? std::string("\xc3\xa9") : std::string(1, static_cast<char>('a' + i % 26));
  }
  COrvUtf8Transcoder transcoder(0);
  EXPECT_EQ(transcoder.toUtf8(os.c_str()), utf8);
  EXPECT_EQ(transcoder.fromUtf8(utf8.c_str()), os);

  // 601 elements are room for 600 characters and a terminator. The last valid index, 600, is
  // written through the operator and read through data() to show that both reach the same heap
  // storage.
  TdOrv::TOrvStackArray<char16_t> inside(512), outside(601);
  EXPECT_FALSE(inside.onHeap());
  EXPECT_TRUE(outside.onHeap());
  outside[600] = u'x';
  EXPECT_EQ(outside.data()[600], u'x');
  try {
    // The index equals the size, one past the last element; the check applies to an array that is
    // not on the heap too.
    inside[512] = 0;
    ADD_FAILURE();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "TOrvStackArray: Index out of bound");
  }
}

// Returns 0 on success and makes one level, so the parent folder has to exist already.
int makeFolder(const std::string& path) {
#ifdef _WIN32
  return ::_mkdir(path.c_str());
#else
  return ::mkdir(path.c_str(), 0777);
#endif
}

// The order of the members matters: folder is initialised from temp.path(), so temp has to be
// declared, and thereby constructed, first.
class FileStream : public ::testing::Test {
protected:
  HostKitTest::TempFolder temp;
  std::string folder = temp.path();
};

TEST_F(FileStream, WritesReadsAndNames) {
  std::string path = folder + "/a.orv";
  {
    // Mode 1 opens for writing and mode 0 for reading. The block ends the writer's life before the
    // same path is opened again, so the reader meets a finished file.
    COrvFileStream out(path.c_str(), 1);
    out.write("0123456789", 10);
    EXPECT_EQ(out.getPosition(), 10);
    EXPECT_EQ(out.queryStatus(), 1);
  }
  COrvFileStream in(path.c_str(), 0);
  char buffer[16] = {};
  EXPECT_EQ(in.read(buffer, 4), 4);
  EXPECT_STREQ(buffer, "0123");
  in.setPosition(8);
  // Two of the ten bytes are left after position 8. A short read returns the count it got and is
  // no error; at the end of the file the count is 0.
  EXPECT_EQ(in.read(buffer, 16), 2);
  EXPECT_EQ(in.read(buffer, 16), 0);
  // Six characters are just enough for "a.orv" and its terminator; the name is the part after the
  // last separator, without the folder.
  char name[6];
  EXPECT_TRUE(in.getName(name, 6));
  EXPECT_STREQ(name, "a.orv");
  EXPECT_FALSE(in.getName(name, 5));  // no room for the terminator
  EXPECT_THROW(COrvFileStream((folder + "/missing").c_str(), 0), std::runtime_error);
  try {
    COrvFileStream((folder + "/no/such/dir/x").c_str(), 1);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unable to open file");
  }
}

// The given name replaces everything after the last separator of the stream's own path. The caller
// owns the returned stream and has to release it; a missing file or a null name gives a null
// pointer, not an exception.
TEST_F(FileStream, OpenSecondaryOpensTheNameInTheSameFolder) {
  std::string dir = folder + "/dir";
  ASSERT_EQ(makeFolder(dir), 0);
  std::FILE* db = std::fopen((dir + "/b.DB").c_str(), "wb");
  std::fputs("database", db);
  std::fclose(db);
  COrvFileStream stream((dir + "/a.orv").c_str(), 1);
  TdOrv::COrvStream* secondary = stream.openSecondary("b.DB", 0);
  ASSERT_NE(secondary, nullptr);
  EXPECT_EQ(static_cast<COrvFileStream*>(secondary)->path(), dir + "/b.DB");
  char buffer[9] = {};
  EXPECT_EQ(secondary->read(buffer, 8), 8);
  EXPECT_STREQ(buffer, "database");
  secondary->release();
  EXPECT_EQ(stream.openSecondary("c.DB", 0), nullptr);
  EXPECT_EQ(stream.openSecondary(nullptr, 0), nullptr);

#ifndef _WIN32
  // A path stored with backslashes splits at its last backslash (a name of
  // its own in a POSIX folder; on Windows every path has them).
  std::string windows = folder + "/C:\\dir\\a.orv";
  COrvFileStream stored(windows.c_str(), 1);
  TdOrv::COrvStream* beside = stored.openSecondary("b.DB", 1);
  ASSERT_NE(beside, nullptr);
  EXPECT_EQ(static_cast<COrvFileStream*>(beside)->path(), folder + "/C:\\dir\\b.DB");
  char name[16];
  EXPECT_TRUE(stored.getName(name, sizeof name));
  EXPECT_STREQ(name, "a.orv");
  beside->release();
#endif
}

TEST_F(FileStream, ErrorsGoToStandardOutputAndTheStreamGoesOn) {
  std::string path = folder + "/a.orv";
  { COrvFileStream(path.c_str(), 1).write("abc", 3); }
  COrvFileStream in(path.c_str(), 0);
  // Capturing has to start before the failing calls and end before the comparison, because both
  // errors are printed and neither is thrown.
  testing::internal::CaptureStdout();
  in.setPosition(-1);
  in.write("x", 1);  // the file is open for reading
  std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(printed, "COrvFileStream::setPosition (Can't set pos)\nUnable to write in file\n");
  // The refused position leaves the stream at the start, so the read still gets all three bytes.
  char buffer[4] = {};
  EXPECT_EQ(in.read(buffer, 3), 3);
  EXPECT_STREQ(buffer, "abc");
}

} // namespace
