// Runs a program as a child process, feeds its standard input and collects
// its standard output and error and its exit status: fork and exec on POSIX
// systems, CreateProcess with pipes on Windows.
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace OrvTest {

struct ProcessResult {
  int status = -1;  // the exit status (on POSIX systems 128 + the signal that ended it)
  std::string out;
  std::string err;
};

struct ProcessOptions {
  bool feedStdin = false;  // standard input is a pipe fed with `stdinBytes` (else the null device)
  std::string stdinBytes;
  bool stderrOnTerminal = false;  // standard error is a pseudo-terminal (POSIX systems only)
  bool stdoutClosed = false;  // standard output is a pipe that nobody reads: its reading end is closed
};

class ChildProcess {
public:
  // Starts `program` (a path) with the arguments; throws std::runtime_error
  // when it cannot.
  ChildProcess(const std::string& program, const std::vector<std::string>& args,
               const ProcessOptions& options = ProcessOptions());
  ~ChildProcess();  // a child still running is killed
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The system's process identifier.
  long id() const;
  // True while the child has not ended.
  bool running() const;
  // Feeds the rest of standard input, reads both outputs to their end and
  // waits for the child.
  ProcessResult finish();

private:
  struct State;
  std::unique_ptr<State> mState;
};

ProcessResult runProcess(const std::string& program, const std::vector<std::string>& args,
                         const ProcessOptions& options = ProcessOptions());

// The folder of the running program, without a separator at its end.
std::string programFolder();

// The command line that gives a Windows program exactly these arguments
// (the C runtime's rules for quotes and backslashes).
std::string windowsCommandLine(const std::string& program, const std::vector<std::string>& args);

} // namespace OrvTest
