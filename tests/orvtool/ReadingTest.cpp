// Reading documents: progress on a terminal, Ctrl-C, standard input.
#include <gtest/gtest.h>

#if !defined(_WIN32)
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#endif
#include <nlohmann/json.hpp>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

class Reading : public OrvToolFixture {};

#if !defined(_WIN32)
// Pseudo-terminals are POSIX only.
// The library's first look at the clock during the points always reports.
TEST_F(Reading, ProgressOnlyWhenStandardErrorIsATerminal) {
  std::string file = writeScene("big.orv", SceneContent(), 5000);
  ToolOptions terminal;
  terminal.stderrOnTerminal = true;
  ToolResult shown = runTool({"info", "--json", file}, terminal);
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.err.find("\rorvtool: " + file + ": reading "), std::string::npos) << shown.err;
  EXPECT_NE(shown.err.find("%"), std::string::npos);
  // The line is wiped when the read ends, and standard output stays clean.
  EXPECT_NE(shown.err.find("\r\033[K"), std::string::npos);
  EXPECT_EQ(nlohmann::json::parse(shown.out)["counts"]["points"], 5009);

  ToolResult piped = runTool({"info", "--json", file});
  ASSERT_EQ(piped.status, 0);
  EXPECT_EQ(piped.err, "");
}

#endif

TEST_F(Reading, StandardInputIsReadThroughTheLookBackWindow) {
  std::string file = writeScene("scene.orv");
  ToolOptions options;
  options.feedStdin = true;
  options.stdinBytes = fileBytes(file);
  ToolResult result = runTool({"info", "--json", "-"}, options);
  ASSERT_EQ(result.status, 0) << result.err;
  nlohmann::json json = nlohmann::json::parse(result.out);
  EXPECT_EQ(json["file"], "-");
  EXPECT_EQ(json["counts"]["points"], 9);
  EXPECT_EQ(json["counts"]["images"], 2);

  options.stdinBytes = fileBytes(file);
  ToolResult check = runTool({"check", "-"}, options);
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out, "-: native document, Velmorine (5.0)\n");
}

#if !defined(_WIN32)
// FIFOs and signals are POSIX only.
// The document comes through a FIFO: orvtool has its Ctrl-C handler in place
// once it opened the FIFO, and the interrupt is pending before any byte
// arrives, so the first progress report of the points cancels the read.
TEST_F(Reading, CtrlCCancelsTheReadCleanly) {
  std::string bytes = fileBytes(writeScene("scene.orv", SceneContent(), 1000));
  std::string fifo = path("pipe.orv");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ToolProcess process({"info", fifo});
  int fd = -1;
  // Opening a FIFO for writing without blocking succeeds once the reader has it open.
  const timespec pause = {0, 2000000};
  for (int attempt = 0; attempt < 15000 && fd < 0; ++attempt) {
    fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd < 0) {
      ASSERT_EQ(errno, ENXIO);
      ASSERT_TRUE(process.running()) << "orvtool ended before opening its input";
      nanosleep(&pause, nullptr);
    }
  }
  ASSERT_GE(fd, 0);
  ASSERT_EQ(kill(static_cast<pid_t>(process.id()), SIGINT), 0);
  fcntl(fd, F_SETFL, 0);
  std::size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;  // orvtool stopped reading
    written += static_cast<std::size_t>(n);
  }
  close(fd);
  ToolResult result = process.finish();
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "");
  EXPECT_NE(result.err.find("Operation cancelled"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("orvtool: " + fifo + ": reading interrupted\n"), std::string::npos) << result.err;
}
#endif

} // namespace
} // namespace OrvToolTest
