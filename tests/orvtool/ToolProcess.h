// Runs the orvtool program as a child process and collects what it prints.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace OrvToolTest {

struct ToolResult {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  std::string out;
  std::string err;
};

struct ToolOptions {
  bool feedStdin = false;  // standard input is a pipe fed with `stdinBytes` (else /dev/null)
  std::string stdinBytes;
  bool stderrOnTerminal = false;  // standard error is a pseudo-terminal
};

class ToolProcess {
public:
  ToolProcess(const std::vector<std::string>& args, const ToolOptions& options = ToolOptions());
  ~ToolProcess();
  ToolProcess(const ToolProcess&) = delete;
  ToolProcess& operator=(const ToolProcess&) = delete;

  pid_t pid() const { return mPid; }
  // True while the child has not ended (it is not reaped).
  bool running() const;
  // Feeds the rest of standard input, reads both outputs to their end and
  // reaps the child.
  ToolResult finish();

private:
  pid_t mPid = -1;
  int mIn = -1, mOut = -1, mErr = -1;
  std::string mStdin;
  bool mFinished = false;
};

// Runs orvtool with the arguments and waits for it.
ToolResult runTool(const std::vector<std::string>& args, const ToolOptions& options = ToolOptions());

} // namespace OrvToolTest
