/*
 * Starts orvtool with fork and execv, with its outputs and optionally its input connected to this
 * process, and moves the data in a single poll loop. The constructor only launches the child and
 * keeps the parent's descriptor ends; finish() does the transfer and reaps the child. In between,
 * a test can act on the live process through pid() and running(). The destructor kills and reaps a
 * child that was not finished.
 */
#include "ToolProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace OrvToolTest {
namespace {

// Close-on-exec drops the child's spare copies at execv. Without it the child would hold the write
// end of its own input pipe and not see the end of its input.
void makePipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

} // namespace

ToolProcess::ToolProcess(const std::vector<std::string>& args, const ToolOptions& options) : mStdin(options.stdinBytes) {
  int in[2] = {-1, -1}, out[2], err[2] = {-1, -1};
  if (options.feedStdin) makePipe(in);
  makePipe(out);
  if (options.stderrOnTerminal) {
    if (openpty(&err[0], &err[1], nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    // openpty sets no close-on-exec flag, so both ends get it here, as with the pipes.
    fcntl(err[0], F_SETFD, FD_CLOEXEC);
    fcntl(err[1], F_SETFD, FD_CLOEXEC);
  } else {
    makePipe(err);
  }
  // A child that stops reading its input must not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  // execv wants mutable, null-terminated pointers. They point into the strings of copies, which
  // must therefore not be changed once the pointers are taken.
  std::vector<char*> argv;
  std::string program = ORVTOOL_PATH;
  argv.push_back(&program[0]);
  std::vector<std::string> copies(args);
  for (std::string& arg : copies) argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  mPid = fork();
  if (mPid < 0) throw std::runtime_error("fork failed");
  if (mPid == 0) {
    // Ignored signals stay ignored across execv, so the child would otherwise inherit the SIGPIPE
    // setting made above.
    signal(SIGINT, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    int input = options.feedStdin ? in[0] : open("/dev/null", O_RDONLY);
    // Descriptors made by dup2 do not carry close-on-exec, so 0, 1 and 2 survive execv while the
    // originals go.
    dup2(input, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    execv(argv[0], argv.data());
    // Reached only when execv fails. _exit skips the test program's exit handlers and buffered
    // output, and 127 shows up as the status.
    _exit(127);
  }
  if (options.feedStdin) {
    close(in[0]);
    mIn = in[1];
  }
  // The parent must give up its copies of the write ends, or reading would not reach an end and
  // finish() would wait forever.
  close(out[1]);
  close(err[1]);
  mOut = out[0];
  mErr = err[0];
}

ToolProcess::~ToolProcess() {
  if (!mFinished && mPid > 0) {
    kill(mPid, SIGKILL);
    finish();
  }
}

bool ToolProcess::running() const {
  if (mFinished || mPid <= 0) return false;
  // WNOWAIT leaves an ended child for finish() to reap. With WNOHANG waitid also returns 0 when
  // nothing has ended, and then only the zero si_pid tells the difference.
  siginfo_t info = {};
  return waitid(P_PID, static_cast<id_t>(mPid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

ToolResult ToolProcess::finish() {
  ToolResult result;
  std::size_t fed = 0;
  // With nothing to feed, closing at once gives the child its end of input.
  if (mIn >= 0 && mStdin.empty()) {
    close(mIn);
    mIn = -1;
  }
  // A blocking write of a large input could stall while the child itself waits for its full output
  // pipe to be read.
  if (mIn >= 0) fcntl(mIn, F_SETFL, O_NONBLOCK);
  while (mOut >= 0 || mErr >= 0 || mIn >= 0) {
    pollfd fds[3];
    int n = 0;
    if (mOut >= 0) fds[n++] = {mOut, POLLIN, 0};
    if (mErr >= 0) fds[n++] = {mErr, POLLIN, 0};
    if (mIn >= 0) fds[n++] = {mIn, POLLOUT, 0};
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < n; ++i) {
      // Hang-up and error events pass here as well, and the write or read below then reports the
      // end.
      if (!fds[i].revents) continue;
      if (fds[i].fd == mIn) {
        ssize_t w = write(mIn, mStdin.data() + fed, mStdin.size() - fed);
        if (w > 0) fed += static_cast<std::size_t>(w);
        if (w < 0 && errno == EAGAIN) continue;
        if (w <= 0 || fed == mStdin.size()) {  // done, or the child stopped reading
          close(mIn);
          mIn = -1;
        }
        continue;
      }
      char buffer[4096];
      ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
      std::string& sink = fds[i].fd == mOut ? result.out : result.err;
      if (r > 0) {
        sink.append(buffer, static_cast<std::size_t>(r));
      } else if (r == 0 || errno != EINTR) {  // end; a terminal gives EIO once the child is gone
        if (fds[i].fd == mOut) {
          close(mOut);
          mOut = -1;
        } else {
          close(mErr);
          mErr = -1;
        }
      }
    }
  }
  int status = 0;
  while (waitpid(mPid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by SIGKILL, signal 9, gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  mFinished = true;
  return result;
}

ToolResult runTool(const std::vector<std::string>& args, const ToolOptions& options) {
  ToolProcess process(args, options);
  return process.finish();
}

} // namespace OrvToolTest
