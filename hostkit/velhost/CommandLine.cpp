#include "CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace Velhost {
namespace {

// Accepts a whole decimal number within low and high, and leaves out unchanged otherwise. "12x"
// fails because strtol stops at the x, an empty text fails the first test, and a number too big
// for long sets errno.
bool parseInt(const char* text, int low, int high, int& out) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old value would look
  // like a failure.
  errno = 0;
  long v = std::strtol(text, &end, 10);
  if (*text == '\0' || *end != '\0' || errno != 0 || v < low || v > high) return false;
  out = static_cast<int>(v);
  return true;
}

} // namespace

const char* usageText() {
  return "usage:\n"
         "  velhost save --addon PATH --model FILE --type N --out DEST [--source 5|6] [--prefs FILE]\n"
         "               [--cancel-at N] [--dialog SCRIPT] [--no-dialog]\n"
         "               [--template FILE]\n"
         "  velhost types --addon PATH [--model FILE]\n"
         "  velhost --help | --version\n"
         "\n"
#ifdef _WIN32
         "velhost stands in for the CAD host: it loads an add-on with LoadLibrary, runs its load\n"
#else
         "velhost stands in for the CAD host: it loads an add-on with dlopen, runs its load\n"
#endif
         "protocol (environment check, file type registration, handler installation) and\n"
         "saves a host model through the add-on.\n"
         "\n"
         "  save    calls the save handler installed for reference number N (--type) with the\n"
         "          destination DEST, prints the handler's result code and the alerts it\n"
         "          showed, and exits 0 only when the result is 0.\n"
         "  types   lists the file types the add-on registered and the handlers it installed.\n"
         "\n"
         "  --addon PATH      the add-on shared library\n"
         "  --model FILE      the host model (JSON, see docs/host-model.md)\n"
         "  --type N          reference number of the save handler (1 native, 2 legacy)\n"
         "  --out DEST        the file to write\n"
         "  --source 5|6      kind of the save's source: 5 the 3D window's view (default),\n"
         "                    6 the 3D model of the front window\n"
         "  --prefs FILE      preferences read before and stored back after the save\n"
         "                    (JSON: {\"version\": N, \"data\": \"<hex bytes>\"})\n"
         "  --cancel-at N     the process window reports a cancel once a progress value\n"
         "                    reaches N; the add-on asks for it at its own pace (the\n"
         "                    native export every 1000 points or polygons), and velhost\n"
         "                    says when the save ended before it asked\n"
         "  --dialog SCRIPT   user actions for the add-on's dialogs, one a line\n"
         "                    (also --dialog-script SCRIPT)\n"
         "  --no-dialog       asks the legacy export to run without its options dialog\n"
         "  --template FILE   names FILE as the template in the add-on's stored options\n"
         "                    (a new record takes every row from the host and the\n"
         "                    template, the sun from the host, the scene settings from\n"
         "                    the template)\n";
}

bool parseCommandLine(int argc, char** argv, CommandLine& line, std::string& error) {
  line = CommandLine();
  if (argc < 2) {
    error = "no command given";
    return false;
  }
  std::string command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    line.command = "help";
    return true;
  }
  if (command == "--version") {
    line.command = "version";
    return true;
  }
  if (command != "save" && command != "types") {
    error = "unknown command \"" + command + "\"";
    return false;
  }
  line.command = command;
  for (int i = 2; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--no-dialog") {
      line.noDialog = true;
      continue;
    }
    if (option == "--help") {
      line.command = "help";
      return true;
    }
    if (i + 1 >= argc) {
      error = "option " + option + " needs a value";
      return false;
    }
    const char* value = argv[++i];
    if (option == "--addon") line.addon = value;
    else if (option == "--model") line.model = value;
    else if (option == "--out") line.out = value;
    else if (option == "--prefs") line.prefs = value;
    else if (option == "--dialog" || option == "--dialog-script") line.dialogScript = value;
    else if (option == "--template") line.templateFile = value;
    else if (option == "--type") {
      if (!parseInt(value, 1, 32767, line.type)) {
        error = "--type needs a reference number from 1 to 32767";
        return false;
      }
    } else if (option == "--source") {
      if (!parseInt(value, 5, 6, line.source)) {
        error = "--source is 5 or 6";
        return false;
      }
    } else if (option == "--cancel-at") {
      if (!parseInt(value, 1, 2147483647, line.cancelAt)) {
        error = "--cancel-at needs a positive progress value";
        return false;
      }
    } else {
      error = "unknown option " + option;
      return false;
    }
  }
  if (line.addon.empty()) {
    error = "--addon is required";
    return false;
  }
  if (line.command == "save" && (line.model.empty() || line.type == 0 || line.out.empty())) {
    error = "save needs --model, --type and --out";
    return false;
  }
  return true;
}

} // namespace Velhost
