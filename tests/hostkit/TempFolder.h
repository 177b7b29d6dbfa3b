// A fresh folder under the system's temporary folder, removed with its content.
#pragma once
#include <string>

namespace HostKitTest {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  const std::string& path() const { return mPath; }
  // The path of name inside, with the system's separator.
#ifdef _WIN32
  std::string file(const std::string& name) const { return mPath + "\\" + name; }
#else
  std::string file(const std::string& name) const { return mPath + "/" + name; }
#endif
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // The names inside (hidden ones too), sorted, one a line.
  std::string listing() const;

private:
  std::string mPath;
};

// Runs a shell command; answers its exit status and what it printed (both streams).
int runCommand(const std::string& command, std::string& output);

} // namespace HostKitTest
