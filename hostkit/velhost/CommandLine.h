// velhost's command line.
#pragma once
#include <string>

namespace Velhost {

struct CommandLine {
  std::string command;      // "save", "types", "help" or "version"
  std::string addon;
  std::string model;
  int type = 0;
  std::string out;
  int source = 5;
  std::string prefs;
  int cancelAt = 0;
  std::string dialogScript;
  bool noDialog = false;
  std::string templateFile;
};

// False with a message when the arguments do not make a command.
bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error);
const char* usageText();

} // namespace Velhost
