#include <gtest/gtest.h>

#include "OrvPath.h"

namespace {

// Each case: the path, its URL on POSIX, its URL on Windows.
TEST(FileURL, EscapesOnlySpacePercentColonAndBackslash) {
  const char* cases[][3] = {
      {"C:\\My Maps\\50%.jpg", "file:///C|/My%20Maps/50%25.jpg", "file:///C|/My%20Maps/50%25.jpg"},
      {"/home/ann/My Maps/a.jpg", "file:///home/ann/My%20Maps/a.jpg", "file:////home/ann/My%20Maps/a.jpg"},
      {"/", "file:///", "file:////"},
      {"rel/a#b?c.jpg", "file:///rel/a#b?c.jpg", "file:///rel/a#b?c.jpg"},
      {"D:\\caf\xC3\xA9\\\xE9.png", "file:///D|/caf\xC3\xA9/\xE9.png", "file:///D|/caf\xC3\xA9/\xE9.png"},
      {"", "file:///", "file:///"},
      {"\\\\server\\share", "file://///server/share", "file://///server/share"},
  };
#if defined(_WIN32)
  const int platform = 2;
#else
  const int platform = 1;
#endif
  for (const auto& c : cases) EXPECT_EQ(TdOrv::fileURL(c[0]), c[platform]) << c[0];
}

// Each case: folder, name, the joined path on POSIX, on Windows.
TEST(JoinPath, AddsOneSeparatorUnlessThereIsOne) {
  const char* cases[][4] = {
      {"C:\\Out\\", "a.pic", "C:\\Out\\a.pic", "C:\\Out\\a.pic"},
      {"C:\\Out", "a.pic", "C:\\Out/a.pic", "C:\\Out\\a.pic"},
      {"/tmp/out/", "a.pic", "/tmp/out/a.pic", "/tmp/out/\\a.pic"},
      {"/tmp/out", "a.pic", "/tmp/out/a.pic", "/tmp/out\\a.pic"},
      {"", "a.pic", "/a.pic", "\\a.pic"},
  };
#if defined(_WIN32)
  const int platform = 3;
#else
  const int platform = 2;
#endif
  for (const auto& c : cases) EXPECT_EQ(TdOrv::joinPath(c[0], c[1]), c[platform]) << c[0];
  // Either way a Windows folder gives the same URL.
  EXPECT_EQ(TdOrv::fileURL(TdOrv::joinPath("C:\\Out", "a.pic")),
            TdOrv::fileURL(TdOrv::joinPath("C:\\Out\\", "a.pic")));
}

} // namespace
