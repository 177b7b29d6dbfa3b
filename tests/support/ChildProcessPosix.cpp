// The POSIX child process: fork and exec, pipes read with poll.
#if !defined(_WIN32)
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <stdexcept>

namespace OrvTest {
namespace {

// Both ends are close-on-exec. The copies dup2 makes on 0, 1 and 2 do not carry the flag, so the
// program started keeps just those three. A stray write end held by a child would keep the reader
// from seeing the end.
void makePipe(int fds[2]) {
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

} // namespace

// The descriptors are the parent's ends of the streams. -1 stands for closed or not opened, and
// finish() loops until all three are -1.
struct ChildProcess::State {
  pid_t pid = -1;
  int in = -1, out = -1, err = -1;
  std::string stdinBytes;
  bool finished = false;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options)
    : mState(new State) {
  State& s = *mState;
  s.stdinBytes = options.stdinBytes;
  int in[2] = {-1, -1}, out[2], err[2] = {-1, -1};
  if (options.feedStdin) makePipe(in);
  makePipe(out);
  if (options.stdoutClosed) {  // before the child starts: its first write fails
    close(out[0]);
    out[0] = -1;
  }
  if (options.stderrOnTerminal) {
    if (openpty(&err[0], &err[1], nullptr, nullptr, nullptr) != 0) throw std::runtime_error("openpty failed");
    // openpty takes no flag for close-on-exec, so both ends get it afterwards.
    fcntl(err[0], F_SETFD, FD_CLOEXEC);
    fcntl(err[1], F_SETFD, FD_CLOEXEC);
  } else {
    makePipe(err);
  }
  // A child that stops reading its input must not end the test with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> copies;
  copies.push_back(program);
  copies.insert(copies.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers are taken once copies is complete, since a later push_back could move the
  // strings. execv wants writable char*, hence copies rather than the caller's const strings.
  for (std::string& arg : copies) argv.push_back(&arg[0]);
  argv.push_back(nullptr);

  s.pid = fork();
  if (s.pid < 0) throw std::runtime_error("fork failed");
  if (s.pid == 0) {
    // An ignored signal stays ignored across exec, so without this the program would inherit the
    // SIG_IGN set for SIGPIPE above.
    signal(SIGINT, SIG_DFL);
    signal(SIGPIPE, SIG_DFL);
    int input = options.feedStdin ? in[0] : open("/dev/null", O_RDONLY);
    dup2(input, 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit skips the exit handlers and buffered output copied from the
    // parent by fork; the caller finds 127 as the status.
    _exit(127);
  }
  if (options.feedStdin) {
    close(in[0]);
    s.in = in[1];
  }
  // While the parent held a write end itself, reading would not come to an end and finish() would
  // wait forever.
  close(out[1]);
  close(err[1]);
  s.out = out[0];
  s.err = err[0];
}

ChildProcess::~ChildProcess() {
  // Once finish() has reaped the child its pid may belong to another process, so it must not be
  // signalled. Otherwise finish() after the kill closes the pipes and leaves no zombie.
  if (!mState->finished && mState->pid > 0) {
    kill(mState->pid, SIGKILL);
    finish();
  }
}

long ChildProcess::id() const { return static_cast<long>(mState->pid); }

bool ChildProcess::running() const {
  if (mState->finished || mState->pid <= 0) return false;
  siginfo_t info = {};
  // WNOWAIT leaves an ended child to be reaped, so that finish() still gets its status. With
  // WNOHANG a child still running gives success and a zero si_pid, which is why info starts
  // zeroed.
  return waitid(P_PID, static_cast<id_t>(mState->pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

// Feeds the input and collects both outputs in one poll loop, then reaps the child. Doing one
// after the other could deadlock: a child blocked on a full output pipe stops reading its input.
ProcessResult ChildProcess::finish() {
  State& s = *mState;
  ProcessResult result;
  std::size_t fed = 0;
  if (s.in >= 0 && s.stdinBytes.empty()) {
    close(s.in);
    s.in = -1;
  }
  // POLLOUT promises some room, not room for all the bytes left. A blocking write could wait there
  // while the child waits for its output to be read.
  if (s.in >= 0) fcntl(s.in, F_SETFL, O_NONBLOCK);
  while (s.out >= 0 || s.err >= 0 || s.in >= 0) {
    pollfd fds[3];
    int n = 0;
    if (s.out >= 0) fds[n++] = {s.out, POLLIN, 0};
    if (s.err >= 0) fds[n++] = {s.err, POLLIN, 0};
    if (s.in >= 0) fds[n++] = {s.in, POLLOUT, 0};
    if (poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < n; ++i) {
      // A hangup or error is reported in revents without being asked for, so a closed far end also
      // gets to the read or write below.
      if (!fds[i].revents) continue;
      if (fds[i].fd == s.in) {
        ssize_t w = write(s.in, s.stdinBytes.data() + fed, s.stdinBytes.size() - fed);
        if (w > 0) fed += static_cast<std::size_t>(w);
        if (w < 0 && errno == EAGAIN) continue;
        if (w <= 0 || fed == s.stdinBytes.size()) {  // done, or the child stopped reading
          close(s.in);
          s.in = -1;
        }
        continue;
      }
      char buffer[4096];
      ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
      std::string& sink = fds[i].fd == s.out ? result.out : result.err;
      if (r > 0) {
        sink.append(buffer, static_cast<std::size_t>(r));
      } else if (r == 0 || errno != EINTR) {  // end; a terminal gives EIO once the child is gone
        int& fd = fds[i].fd == s.out ? s.out : s.err;
        close(fd);
        fd = -1;
      }
    }
  }
  int status = 0;
  while (waitpid(s.pid, &status, 0) < 0 && errno == EINTR) {
  }
  // An exit code passes unchanged, and a signal is told as the shell does it: exit(3) gives 3,
  // SIGKILL (9) gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  s.finished = true;
  return result;
}

std::string programFolder() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return ".";
  // readlink does not terminate the text, so its length is passed on. "/opt/t/run" gives "/opt/t",
  // without the last slash.
  std::string self(path, static_cast<std::size_t>(n));
  return self.substr(0, self.find_last_of('/'));
}

} // namespace OrvTest
#endif
