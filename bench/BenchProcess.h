// What the export benchmarks share: a clock, file sizes, and a program run
// as a child process of its own, timed, with its peak resident memory.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace BenchProcess {

struct Run {
  double seconds = -1;
  double peakMb = 0;
  bool ok = false;
};

inline double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double fileMb(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  std::fseek(f, 0, SEEK_END);
  long size = std::ftell(f);
  std::fclose(f);
  return size / 1e6;
}

// Runs the program arguments[0] with its standard output thrown away.
inline Run run(std::vector<std::string> arguments) {
  Run result;
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  std::fflush(stdout);
  const double start = now();
  pid_t child = fork();
  if (child < 0) return result;
  if (child == 0) {
    FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) return result;
  result.seconds = now() - start;
  result.peakMb = usage.ru_maxrss / 1024.0;
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return result;
}

} // namespace BenchProcess
