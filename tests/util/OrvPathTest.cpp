/*
 * Table tests for turning a file path into a file URL and for joining a folder with a file name.
 * The last check chains both: the two joins differ in their separator, but the URL step turns
 * backslashes into slashes.
 */
#include <gtest/gtest.h>

#include "OrvPath.h"

namespace {

TEST(FileURL, EscapesOnlySpacePercentColonAndBackslash) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\My Maps\\50%.jpg", "file:///C|/My%20Maps/50%25.jpg"},
      {"/home/ann/My Maps/a.jpg", "file:///home/ann/My%20Maps/a.jpg"},
      {"/", "file:///"},
      {"rel/a#b?c.jpg", "file:///rel/a#b?c.jpg"},
      {"D:\\caf\xC3\xA9\\\xE9.png", "file:///D|/caf\xC3\xA9/\xE9.png"},
      {"", "file:///"},
      {"\\\\server\\share", "file://///server/share"},
  };
  for (const auto& c : cases) EXPECT_EQ(TdOrv::fileURL(c.first), c.second) << c.first;
}

TEST(JoinPath, AddsOneSeparatorUnlessThereIsOne) {
  const char* cases[][3] = {
      {"C:\\Out\\", "a.pic", "C:\\Out\\a.pic"},
      {"C:\\Out", "a.pic", "C:\\Out/a.pic"},
      {"/tmp/out/", "a.pic", "/tmp/out/a.pic"},
      {"/tmp/out", "a.pic", "/tmp/out/a.pic"},
      {"", "a.pic", "/a.pic"},
  };
  for (const auto& c : cases) EXPECT_EQ(TdOrv::joinPath(c[0], c[1]), c[2]) << c[0];
  // Either way a Windows folder gives the same URL.
  EXPECT_EQ(TdOrv::fileURL(TdOrv::joinPath("C:\\Out", "a.pic")),
            TdOrv::fileURL(TdOrv::joinPath("C:\\Out\\", "a.pic")));
}

} // namespace
