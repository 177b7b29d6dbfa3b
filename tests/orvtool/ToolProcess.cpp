#include "ToolProcess.h"

namespace OrvToolTest {

std::string toolPath() {
#if defined(_WIN32)
  // Built beside the tests, in the build's program folder.
  return OrvTest::programFolder() + "\\orvtool.exe";
#else
  return ORVTOOL_PATH;
#endif
}

ToolResult runTool(const std::vector<std::string>& args, const ToolOptions& options) {
  return OrvTest::runProcess(toolPath(), args, options);
}

} // namespace OrvToolTest
