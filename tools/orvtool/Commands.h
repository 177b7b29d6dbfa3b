// The commands of orvtool. Each gets the arguments after its name and returns
// the exit status; a wrong command line raises CUsageError.
#pragma once
#include <string>
#include <vector>

namespace orvtool {

struct CCommand {
  const char* name;
  const char* synopsis;  // "check FILE..."
  const char* summary;   // one line for the overview
  const char* help;      // the rest of "orvtool COMMAND --help"
  int (*run)(const std::vector<std::string>& args);
};

int runCheck(const std::vector<std::string>& args);
int runValidate(const std::vector<std::string>& args);
int runInfo(const std::vector<std::string>& args);
int runPreview(const std::vector<std::string>& args);
int runImages(const std::vector<std::string>& args);
int runShader(const std::vector<std::string>& args);
int runConvert(const std::vector<std::string>& args);
int runRender(const std::vector<std::string>& args);
int runImport(const std::vector<std::string>& args);
int runExport(const std::vector<std::string>& args);

// All commands, in the order of the overview.
const std::vector<CCommand>& commands();
const CCommand* findCommand(const std::string& name);
// Why this build has no command `name` that other builds have; null when
// every build lacks it.
const char* leftOutCommand(const std::string& name);

} // namespace orvtool
