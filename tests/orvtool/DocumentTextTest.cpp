// A native document that opens with a UTF-8 byte order mark is a native
// document for every command; geometry that cannot be read is named.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

class DocumentText : public OrvToolFixture {
protected:
  // The scene written with `edit` applied to its text.
  std::string edited(const std::string& name, const std::function<void(std::string&)>& edit) {
    std::string file = writeScene(name);
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    std::string bytes = text.str();
    edit(bytes);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return file;
  }
};

TEST_F(DocumentText, AByteOrderMarkLeavesADocumentNativeForEveryCommand) {
  std::string file = edited("marked.orv", [](std::string& text) { text.insert(0, "\xEF\xBB\xBF"); });
  ToolResult check = runTool({"check", file});
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.out.find(file + ": native document, "), 0u) << check.out;
  ToolResult info = runTool({"info", file});
  EXPECT_EQ(info.status, 0) << info.err;
  EXPECT_NE(info.out.find("\nFormat                native document\n"), std::string::npos) << info.out;
  EXPECT_NE(info.out.find("\nPoints                9\n"), std::string::npos) << info.out;
  ToolResult validate = runTool({"validate", file});
  EXPECT_EQ(validate.status, 0) << validate.out << validate.err;
  EXPECT_EQ(validate.out, file + ": valid\n");
}

TEST_F(DocumentText, ASeparatorThatIsNoBlankIsNamedWithItsPoint) {
  std::string file = edited("comma.orv", [](std::string& text) {
    std::size_t points = text.find("<Points><![CDATA[");
    std::size_t second = text.find('\n', text.find('\n', points) + 1) + 1;  // the second point's line
    text[text.find(' ', second)] = ',';
  });
  ToolResult info = runTool({"info", file});
  EXPECT_EQ(info.status, 1);
  EXPECT_NE(info.err.find("Error \"This is not a number\" while parsing 'Points' data block at point 1"),
            std::string::npos)
      << info.err;
}

} // namespace
} // namespace OrvToolTest
