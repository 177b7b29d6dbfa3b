/*
 * Gives tests a scratch folder and a way to run shell commands. The constructor makes a uniquely
 * named folder, the file methods join names to its path, and the destructor deletes the whole tree
 * through runCommand.
 */
#include "TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>

namespace HostKitTest {

TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/hostkit-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
  // the real path afterwards.
  if (::mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  mPath = pattern;
}

TempFolder::~TempFolder() {
  std::string output;
  runCommand("rm -rf '" + mPath + "'", output);
}

void TempFolder::write(const std::string& name, const std::string& content) const {
  std::ofstream out(file(name), std::ios::binary);
  out << content;
}

std::string TempFolder::read(const std::string& name) const {
  std::ifstream in(file(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool TempFolder::exists(const std::string& name) const {
  struct stat info;
  return ::stat(file(name).c_str(), &info) == 0;
}

int runCommand(const std::string& command, std::string& output) {
  output.clear();
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  int status = ::pclose(pipe);
  // A shell ended by a signal has no exit status and gives -1, as a failed popen does.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace HostKitTest
