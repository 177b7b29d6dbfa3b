// Runs the orvtool program as a child process and collects what it prints.
#pragma once
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace OrvToolTest {

using ToolResult = OrvTest::ProcessResult;
using ToolOptions = OrvTest::ProcessOptions;

// The orvtool program of this build.
std::string toolPath();

class ToolProcess : public OrvTest::ChildProcess {
public:
  explicit ToolProcess(const std::vector<std::string>& args, const ToolOptions& options = ToolOptions())
      : ChildProcess(toolPath(), args, options) {}
};

// Runs orvtool with the arguments and waits for it.
ToolResult runTool(const std::vector<std::string>& args, const ToolOptions& options = ToolOptions());

} // namespace OrvToolTest
