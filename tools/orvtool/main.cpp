// orvtool: inspects scene documents through the COrvR library.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>
#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "CArguments.h"
#include "ClosedOutput.h"
#include "COrvMgr.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "Report.h"

using namespace orvtool;

namespace {

// The caller picks the stream: standard output when help was asked for, standard error when the
// command is missing.
void printOverview(std::FILE* out) {
  std::fprintf(out, "Usage: orvtool COMMAND [ARGUMENTS...]\n\nInspects scene documents through the COrvR library.\n\nCommands:\n");
  for (const CCommand& command : commands()) std::fprintf(out, "  %-22s %s\n", command.synopsis, command.summary);
  std::fprintf(out,
               "\nOptions:\n  --help, -h             print this help (\"orvtool COMMAND --help\" for a command)\n"
               "  --version              print the versions of orvtool and the library\n"
               "\nExit status: 0 success, 1 a file is not what the command needs, 2 usage error.\n");
}

void printCommandHelp(const CCommand& command) {
  std::printf("Usage: orvtool %s\n\n%s", command.synopsis, command.help);
}

// With where set to "info" the hint reads 'orvtool info --help'; an empty where leaves 'orvtool
// --help'. The space is part of the inserted text, so neither form has a gap too many.
int usageError(const std::string& where, const std::string& text) {
  report(where.empty() ? text : where + ": " + text);
  std::fprintf(stderr, "Try 'orvtool %s--help'.\n", where.empty() ? "" : (where + " ").c_str());
  return kExitUsage;
}

// A command that other builds of orvtool have.
int leftOutError(const std::string& name) {
  report(name + ": not available in this build of orvtool (" + leftOutCommand(name) + ")");
  return kExitUsage;
}

int dispatch(const std::vector<std::string>& args) {
  if (args.empty()) {
    printOverview(stderr);
    return kExitUsage;
  }
  const std::string& first = args[0];
  if (first == "--help" || first == "-h") {
    printOverview(stdout);
    return kExitOk;
  }
  if (first == "--version") {
    std::printf("orvtool %s (COrvR interface revision %d, extended revision %d)\n", ORVTOOL_VERSION,
                static_cast<int>(TdOrv::COrvMgr::getORVVersion()),
                static_cast<int>(TdOrv::COrvMgr::getExtendedOrvVersion()));
    return kExitOk;
  }
  if (first == "help") {
    if (args.size() == 1) {
      printOverview(stdout);
      return kExitOk;
    }
    const CCommand* command = findCommand(args[1]);
    if (!command && leftOutCommand(args[1])) return leftOutError(args[1]);
    if (!command) return usageError("", "unknown command '" + args[1] + "'");
    printCommandHelp(*command);
    return kExitOk;
  }
  const CCommand* command = findCommand(first);
  if (!command && leftOutCommand(first)) return leftOutError(first);
  if (!command) {
    return usageError("", first[0] == '-' ? "unknown option '" + first + "'" : "unknown command '" + first + "'");
  }
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (CArguments::asksForHelp(rest)) {
    printCommandHelp(*command);
    return kExitOk;
  }
  try {
    return command->run(rest);
  } catch (const CUsageError& error) {
    return usageError(command->name, error.what());
  }
}

} // namespace

int main(int argc, char** argv) {
  // A closed output and the file-size limit become write errors that are
  // reported, instead of signals that end the program mid-save.
#if !defined(_WIN32)
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#else
  // The bytes as they are: a picture or document on standard output, and the
  // same text with the same line ends as on other systems (the console shows
  // a line feed alone as a new line).
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  int status;
  try {
    status = dispatch(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    report(error.what());
    status = kExitBadInput;
  }
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    report(isClosedOutput(errno, stdout) ? "output closed" : "cannot write the standard output");
    if (status == kExitOk) status = kExitBadInput;
  }
  return status;
}
