/*
 * Gives a test its own new folder on disk, which is removed with all its contents when the object
 * goes, and runs command lines, returning their exit code and what they printed. Windows and the
 * other systems each have their own constructor, destructor and runCommand, while reading, writing
 * and listing are shared. Outside Windows the destructor itself goes through runCommand.
 */
#include "TempFolder.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>
#include <sys/stat.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

namespace HostKitTest {

#ifdef _WIN32
TempFolder::TempFolder() {
  char base[MAX_PATH + 1];
  DWORD n = ::GetTempPathA(sizeof base, base);
  // The call returns 0 on failure and a length above MAX_PATH when the buffer is too small.
  if (n == 0 || n > MAX_PATH) throw std::runtime_error("cannot find the temporary folder");
  std::string folder(base, n);
  if (folder.back() == '\\') folder.pop_back();
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    char name[32];
    // Adding the attempt gives every try another name, so a folder that already exists only costs
    // one round.
    std::snprintf(name, sizeof name, "\\hostkit-%08lx", static_cast<unsigned long>(::GetTickCount() * 2654435761u + attempt));
    if (::CreateDirectoryA((folder + name).c_str(), nullptr)) {
      mPath = folder + name;
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The overload with an error code is used because a destructor must not throw.
  std::filesystem::remove_all(mPath, ignored);
}
#else
TempFolder::TempFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/hostkit-XXXXXX";
  // mkdtemp writes the chosen name over the X's in place, so the path is taken from the pattern
  // afterwards.
  if (::mkdtemp(&pattern[0]) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  mPath = pattern;
}

TempFolder::~TempFolder() {
  std::string output;
  runCommand("rm -rf '" + mPath + "'", output);
}
#endif

void TempFolder::write(const std::string& name, const std::string& content) const {
  std::ofstream out(file(name), std::ios::binary);
  out << content;
}

// A missing file reads as empty text; exists() tells the two apart.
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

std::string TempFolder::listing() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(mPath)) names.push_back(entry.path().filename().string());
  // The directory is walked in no fixed order, so the names are sorted to make listings
  // comparable.
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

#ifdef _WIN32
// The command interpreter takes double quotes: the commands' single quotes
// become double quotes (no path of the tests holds a quote). What the program
// printed comes with the console's line ends, CR LF, given back as LF. A
// leading "cd" changes the drive too.
int runCommand(const std::string& command, std::string& output) {
  output.clear();
  std::string line = command;
  for (char& c : line)
    if (c == '\'') c = '"';
  if (line.compare(0, 3, "cd ") == 0) line.insert(3, "/d ");
  // The interpreter strips the outer pair of quotes, which leaves those inside the command intact.
  std::FILE* pipe = ::_popen(("\"" + line + " 2>&1\"").c_str(), "rb");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  std::string::size_type at = 0;
  while ((at = output.find("\r\n", at)) != std::string::npos) output.erase(at, 1);
  return ::_pclose(pipe);
}
#else
int runCommand(const std::string& command, std::string& output) {
  output.clear();
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  int status = ::pclose(pipe);
  // pclose returns a wait status, not the exit code. A command ended by a signal has no exit code
  // and gives -1, like a pipe that did not open.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
#endif

} // namespace HostKitTest
