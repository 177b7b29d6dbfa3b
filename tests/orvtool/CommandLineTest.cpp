// Help, usage errors and their exit statuses.
#include <gtest/gtest.h>

#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

// One run of the tool and what it must print. The text may stand anywhere in the chosen stream, so
// a case can quote just the part that matters to it.
struct UsageCase {
  std::vector<std::string> args;
  int status;
  bool onStdout;  // the expected text is on standard output (else standard error)
  std::string text;
};

class CommandLine : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLine, PrintsAndExits) {
  const UsageCase& c = GetParam();
  ToolResult result = runTool(c.args);
  EXPECT_EQ(result.status, c.status) << result.err;
  const std::string& stream = c.onStdout ? result.out : result.err;
  EXPECT_NE(stream.find(c.text), std::string::npos) << "stdout: " << result.out << "\nstderr: " << result.err;
  // Help goes to standard output alone; a usage error leaves it empty.
  if (c.status == 2) {
    // Scripts that read standard output must not mistake a usage message for a result.
    EXPECT_EQ(result.out, "");
  }
  // The case with status 1 falls under neither check: its arguments are valid and the failure
  // comes from opening the file.
  if (c.status == 0) {
    EXPECT_EQ(result.err, "");
  }
}

// The cases also fix which complaint or answer wins. A help option after a file name still prints
// help with status 0, so a.orv need not exist. An option known to one command is unknown to
// another: info takes --json, preview rejects it. No arguments at all is a usage error, whereas
// asking for help is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        UsageCase{{}, 2, false, "Usage: orvtool COMMAND"},
        UsageCase{{"--help"}, 0, true, "  images FILE DIR        write every image of a document as PNG into DIR\n"},
        UsageCase{{"help"}, 0, true, "Commands:\n  check FILE..."},
        UsageCase{{"help", "preview"}, 0, true, "Usage: orvtool preview FILE OUT.png | preview --make DOC.orv [--size WxH]\n"},
        UsageCase{{"info", "--help"}, 0, true, "Usage: orvtool info FILE [--json]\n"},
        UsageCase{{"check", "a.orv", "-h"}, 0, true, "Usage: orvtool check FILE...\n"},
        UsageCase{{"images", "--help"}, 0, true, "DIR/UUID.png"},
        UsageCase{{"--version"}, 0, true, "COrvR interface revision 20, extended revision 5"},
        UsageCase{{"frob"}, 2, false, "orvtool: unknown command 'frob'\nTry 'orvtool --help'.\n"},
        UsageCase{{"--frob"}, 2, false, "orvtool: unknown option '--frob'\n"},
        UsageCase{{"help", "frob"}, 2, false, "unknown command 'frob'"},
        UsageCase{{"check"}, 2, false, "orvtool: check: missing FILE\nTry 'orvtool check --help'.\n"},
        UsageCase{{"info"}, 2, false, "orvtool: info: missing FILE\n"},
        UsageCase{{"info", "a.orv", "b.orv"}, 2, false, "orvtool: info: unexpected argument 'b.orv'\n"},
        UsageCase{{"info", "--xml", "a.orv"}, 2, false, "orvtool: info: unknown option '--xml'\n"},
        UsageCase{{"preview", "a.orv"}, 2, false, "orvtool: preview: missing FILE and OUT.png\n"},
        UsageCase{{"preview", "a.orv", "--json", "b.png"}, 2, false, "unknown option '--json'"},
        UsageCase{{"images", "a.orv", "dir", "more"}, 2, false, "unexpected argument 'more'"},
        // After "--" everything is a file name, even "--help".
        UsageCase{{"check", "--", "--help"}, 1, false, "orvtool: --help: cannot open: No such file or directory\n"}));

#if defined(_WIN32)
// The Windows build has no asset importer: import and export say so, and the
// overview does not offer them.
INSTANTIATE_TEST_SUITE_P(
    LeftOut, CommandLine,
    ::testing::Values(
        UsageCase{{"import", "a.obj", "b.orv"}, 2, false,
                  "orvtool: import: not available in this build of orvtool (it needs the Open Asset Import Library)\n"},
        UsageCase{{"export", "--help"}, 2, false,
                  "orvtool: export: not available in this build of orvtool (it needs the Open Asset Import Library)\n"},
        UsageCase{{"help", "import"}, 2, false, "orvtool: import: not available in this build of orvtool"}));

// The render line shows that the overview was really printed. The two words are then searched for
// in the whole text, so no other command's description may contain them either.
TEST(CommandLineOverview, ListsNoLeftOutCommand) {
  ToolResult result = runTool({"--help"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("  render DOC.orv OUT.png"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("import"), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("export"), std::string::npos) << result.out;
}
#else
// The leading newline ties each match to the start of a line, so a mention inside another
// description does not count.
TEST(CommandLineOverview, ListsTheInterchangeCommands) {
  ToolResult result = runTool({"--help"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\n  import IN OUT.orv"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\n  export IN.orv OUT"), std::string::npos) << result.out;
}
#endif

// Arguments reach the program as they were given: blanks, quotes,
// backslashes and empty ones (on Windows through one command line).
TEST(CommandLineArguments, ReachTheProgramUnchanged) {
  // Each string serves as the name of a file that cannot be opened, because the error message then
  // repeats the argument as the program received it.
  const std::vector<std::string> odd = {"", "two words", "quo\"te", "back\\slash\\", "ends\\\"", "tab\tin"};
  for (const std::string& arg : odd) {
    ToolResult result = runTool({"check", "--", arg});
    // Status 1 and not 2: even the empty string counts as a given FILE, not as a missing one.
    EXPECT_EQ(result.status, 1);
    // rfind with position 0 tests for a prefix. The system's reason after "cannot open" is left
    // out of the comparison.
    EXPECT_EQ(result.err.rfind("orvtool: " + arg + ": cannot open", 0), 0u) << result.err;
  }
}

// Checks the quoting as plain text, without starting a process.
TEST(CommandLineArguments, WindowsCommandLineQuotesOnlyWhatItMust) {
  EXPECT_EQ(OrvTest::windowsCommandLine("C:\\bin\\orvtool.exe", {"info", "a b.orv", "", "x\"y", "d\\", "e\\ f\\"}),
            "C:\\bin\\orvtool.exe info \"a b.orv\" \"\" \"x\\\"y\" d\\ \"e\\ f\\\\\"");
}

} // namespace
} // namespace OrvToolTest
