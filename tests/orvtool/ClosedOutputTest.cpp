// A closed standard output ends orvtool with "output closed" and status 1,
// not with a signal or a silent success.
#include <gtest/gtest.h>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

class ClosedOutput : public OrvToolFixture {};

TEST_F(ClosedOutput, IsReported) {
  std::string scene = writeScene("scene.orv");
  ToolOptions closed;
  closed.stdoutClosed = true;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"info", scene}, std::vector<std::string>{"preview", scene, "-"}}) {
    ToolResult result = runTool(args, closed);
    EXPECT_EQ(result.status, 1) << args[0] << ": " << result.err;
    EXPECT_NE(result.err.find("output closed"), std::string::npos) << args[0] << ": " << result.err;
  }
}

} // namespace
} // namespace OrvToolTest
