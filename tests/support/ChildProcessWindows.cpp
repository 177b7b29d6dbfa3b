// The Windows child process: CreateProcessA with pipes for its standard
// streams, read by one thread each so that neither pipe can fill and stall
// the child.
#if defined(_WIN32)
#include "ChildProcess.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

namespace OrvTest {
namespace {

// Clearing the handle makes a second call harmless, and lets the other methods test for a closed
// stream with a null check.
void closeHandle(HANDLE& handle) {
  if (handle != nullptr && handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  handle = nullptr;
}

// A pipe whose child end is inherited and whose parent end is not.
void makePipe(HANDLE* read, HANDLE* write, bool childReads) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  if (!CreatePipe(read, write, &inherit, 0)) throw std::runtime_error("CreatePipe failed");
  // If the child inherited the parent's end of its own input, it would hold a write handle to that
  // pipe and not see the end when the parent closes its own.
  SetHandleInformation(childReads ? *write : *read, HANDLE_FLAG_INHERIT, 0);
}

// ReadFile fails once the last write handle is closed and the pipe is empty; that is the normal
// way out of the loop.
void drain(HANDLE pipe, std::string* sink) {
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) sink->append(buffer, got);
}

// WriteFile may take part of the bytes, so the rest is offered again. A failure, as when the child
// has closed its input, ends the feeding quietly.
void feed(HANDLE pipe, const std::string& bytes) {
  std::size_t fed = 0;
  DWORD wrote = 0;
  while (fed < bytes.size() &&
         WriteFile(pipe, bytes.data() + fed, static_cast<DWORD>(bytes.size() - fed), &wrote, nullptr) && wrote > 0)
    fed += wrote;
}

} // namespace

// The three stream handles are the parent's ends, null when closed or not opened. finish() also
// nulls hProcess after taking the exit code.
struct ChildProcess::State {
  PROCESS_INFORMATION info = {};
  HANDLE in = nullptr, out = nullptr, err = nullptr;
  std::string stdinBytes;
  bool finished = false;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options)
    : mState(new State) {
  State& s = *mState;
  s.stdinBytes = options.stdinBytes;
  HANDLE childIn = nullptr, childOut = nullptr, childErr = nullptr;
  if (options.feedStdin) {
    makePipe(&childIn, &s.in, true);
  } else {
    // The NUL handle must be inheritable too, or the child could not use it as its standard input.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    childIn = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr);
  }
  makePipe(&s.out, &childOut, false);
  if (options.stdoutClosed) closeHandle(s.out);
  makePipe(&s.err, &childErr, false);

  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childIn;
  startup.hStdOutput = childOut;
  startup.hStdError = childErr;
  std::string line = windowsCommandLine(program, args);
  // The command line parameter is a non-const char*, hence the writable string. Handle inheritance
  // must be TRUE for the standard handles to reach the child.
  const BOOL started = CreateProcessA(program.c_str(), &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                      &startup, &s.info);
  // The child holds its own copies now; once it ends, the pipes end.
  closeHandle(childIn);
  closeHandle(childOut);
  closeHandle(childErr);
  if (!started) {
    closeHandle(s.in);
    closeHandle(s.out);
    closeHandle(s.err);
    throw std::runtime_error("CreateProcess failed for " + program);
  }
  // Just the process handle is needed from here on, for waiting and for the exit code.
  closeHandle(s.info.hThread);
}

ChildProcess::~ChildProcess() {
  if (!mState->finished && mState->info.hProcess) {
    // The forced exit code is 1. finish() then drains the pipes, waits for the process and closes
    // the handles.
    TerminateProcess(mState->info.hProcess, 1);
    finish();
  }
}

long ChildProcess::id() const { return static_cast<long>(mState->info.dwProcessId); }

bool ChildProcess::running() const {
  // A wait of zero milliseconds asks without blocking: a timeout means the process has not ended.
  return !mState->finished && mState->info.hProcess &&
         WaitForSingleObject(mState->info.hProcess, 0) == WAIT_TIMEOUT;
}

ProcessResult ChildProcess::finish() {
  State& s = *mState;
  ProcessResult result;
  std::thread feeder;
  if (s.in) {
    HANDLE in = s.in;
    // The thread takes over the handle and closes it, so it is cleared here. The thread reads
    // s.stdinBytes by reference, which holds because it is joined before finish() returns.
    s.in = nullptr;
    feeder = std::thread([in, &s] {
      HANDLE pipe = in;
      feed(pipe, s.stdinBytes);
      closeHandle(pipe);  // the end of the input
    });
  }
  // Errors are read on a second thread and output on this one, each into its own string, so no
  // lock is needed. With stdoutClosed, s.out is null and just errors are read.
  std::thread errors(drain, s.err, &result.err);
  if (s.out) drain(s.out, &result.out);
  errors.join();
  if (feeder.joinable()) feeder.join();
  closeHandle(s.out);
  closeHandle(s.err);
  // The exit code is final only after the process has ended; asked earlier, it would be
  // STILL_ACTIVE (259).
  WaitForSingleObject(s.info.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(s.info.hProcess, &code);
  result.status = static_cast<int>(code);
  closeHandle(s.info.hProcess);
  s.finished = true;
  return result;
}

std::string programFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
  // A path that does not fit returns the full buffer size, so n >= sizeof path means it was cut.
  // "C:\\t\\run.exe" gives "C:\\t".
  if (n == 0 || n >= sizeof path) return ".";
  std::string self(path, n);
  return self.substr(0, self.find_last_of("\\/"));
}

} // namespace OrvTest
#endif
