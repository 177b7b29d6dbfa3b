// Where orvtool writes: devices, pipes and links keep their kind, and a
// failed write names its cause and leaves the older file. Devices, links,
// FIFOs and file size limits are POSIX matters: this file is not built for
// Windows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "OrvToolFixture.h"
#include "PngRead.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

class Destinations : public OrvToolFixture {};

mode_t kindOf(const std::string& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

TEST_F(Destinations, PreviewOntoDevicesLinksAndPipes) {
  std::string scene = writeScene("scene.orv");
  ASSERT_EQ(::symlink("/dev/null", path("null-link").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/full", path("full-link").c_str()), 0);
  writeFile(path("real.png"), "older");
  ASSERT_EQ(::symlink("real.png", path("file-link").c_str()), 0);
  struct {
    std::string out;
    int status;
    const char* err;
    const char* device;  // keeps its kind
  } cases[] = {
      {"/dev/null", 0, "", "/dev/null"},
      {path("null-link"), 0, "", "/dev/null"},
      {"/dev/full", 1, "orvtool: /dev/full: cannot write: No space left on device\n", "/dev/full"},
      {path("full-link"), 1, nullptr, "/dev/full"},
      {path("file-link"), 0, "", nullptr},
  };
  for (const auto& c : cases) {
    ToolResult result = runTool({"preview", scene, c.out});
    EXPECT_EQ(result.status, c.status) << c.out << ": " << result.err;
    if (c.err) {
      EXPECT_EQ(result.err, c.err) << c.out;
    } else {
      EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
    }
    if (c.device) {
      EXPECT_EQ(kindOf(c.device), static_cast<mode_t>(S_IFCHR)) << c.out;
    }
  }
  EXPECT_EQ(kindOf(path("null-link")), static_cast<mode_t>(S_IFLNK));
  EXPECT_EQ(kindOf(path("file-link")), static_cast<mode_t>(S_IFLNK));
  PngPixels png = readPng(path("real.png"));
  EXPECT_TRUE(png.ok) << png.error;

  std::string fifo = path("pipe.png");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = fileBytes(fifo); });
  ToolResult result = runTool({"preview", scene, fifo});
  reader.join();
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(received.substr(0, 4), "\x89PNG");
  EXPECT_EQ(kindOf(fifo), static_cast<mode_t>(S_IFIFO));
}

// A failed preview leaves the older picture and no temporary file.
TEST_F(Destinations, TheFileSizeLimitLeavesTheOlderPicture) {
  SceneContent content;
  // Noise does not compress: the picture is well above the 1 KiB limit.
  content.preview = {{}, 64, 64, std::vector<unsigned int>(64 * 64)};
  for (std::size_t i = 0; i < content.preview.pixels.size(); ++i)
    content.preview.pixels[i] = 0xFF000000u | ((static_cast<unsigned int>(i) * 2654435761u) >> 8);
  std::string scene = writeScene("scene.orv", content);
  writeFile(path("out.png"), "older");
  std::string output;
  std::string command = "ulimit -f 1; '" + std::string(ORVTOOL_PATH) + "' preview '" + scene + "' '" +
                        path("out.png") + "' 2>&1; echo \"status $?\"";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ::pclose(pipe);
  EXPECT_EQ(output, "orvtool: " + path("out.png") + ": cannot write: File too large\nstatus 1\n");
  EXPECT_EQ(fileBytes(path("out.png")), "older");
  ASSERT_EQ(::system(("[ \"$(ls -A '" + path("") + "' | tr '\\n' ' ')\" = 'out.png scene.orv ' ]").c_str()), 0);
}

} // namespace
} // namespace OrvToolTest
