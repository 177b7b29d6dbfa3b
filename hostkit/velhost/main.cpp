// velhost: the host program. Loads an add-on and saves a host model through it.
#include <climits>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <cstdio>
#include <string>
#include <utility>

#include "AddonLoader.h"
#include "CodePage1252.h"
#include "CommandLine.h"
#include "DialogScript.h"
#include "Host.h"
#include "HostFiles.h"
#include "HostModelLoader.h"
#include "IOLocation.h"
#include "TemplateOption.h"

namespace {

using HostKit::ansiToUtf8;

using HostKit::absolutePath;

bool exists(const std::string& path) { return HostKit::pathKind(path) != HostKit::PathKind::Missing; }

// A path from the command line in the host's code page: Windows hands the
// arguments over in it, other systems in UTF-8.
std::string argumentToAnsi(const std::string& argument) {
#ifdef _WIN32
  return argument;
#else
  return HostKit::utf8ToAnsi(argument);
#endif
}

std::string fourChars(GSType code) {
  std::string text;
  for (int i = 0; i < 4; ++i) {
    char c = static_cast<char>((code >> (8 * i)) & 0xFF);
    text += (c >= 32 && c < 127) ? c : '?';
  }
  return text;
}

void printTypes() {
  for (const HostKit::RegisteredFileType& type : HostKit::host().fileTypes()) {
    const API_FTypeReg& reg = type.reg;
    // The host holds these texts in the ANSI code page, so they are converted before they reach
    // the terminal.
    std::printf("file type %d: .%s type %s creator %s icon %d flags 0x%X \"%s\"\n", reg.referenceNumber,
                ansiToUtf8(reg.extension).c_str(), fourChars(reg.typeCode).c_str(),
                fourChars(reg.creatorCode).c_str(), reg.iconId, reg.methodFlags,
                ansiToUtf8(type.description).c_str());
  }
  for (const auto& handler : HostKit::host().handlers()) std::printf("handler %d installed\n", handler.first);
}

void printAlerts() {
  for (const HostKit::AlertRecord& alert : HostKit::host().alerts()) {
    std::printf("velhost: alert %d: %s | %s", alert.id, ansiToUtf8(alert.title).c_str(),
                ansiToUtf8(alert.message).c_str());
    if (!alert.explanation.empty()) std::printf(" | %s", ansiToUtf8(alert.explanation).c_str());
    for (const std::string& button : alert.buttons) std::printf(" [%s]", ansiToUtf8(button).c_str());
    std::printf("\n");
  }
}

// Says why --cancel-at did not cancel, when it did not.
void reportCancel(int cancelAt) {
  const HostKit::Host& host = HostKit::host();
  if (!host.cancelRequested())
    std::printf("velhost: --cancel-at %d: no cancel, the progress went only up to %d\n", cancelAt,
                static_cast<int>(host.highestProcessValue()));
  else if (!host.cancelSeen())
    std::printf("velhost: --cancel-at %d: the add-on did not ask for the cancel before the save ended\n", cancelAt);
}

int save(const Velhost::CommandLine& line, HostKit::AddonLoader& loader) {
  auto found = HostKit::host().handlers().find(static_cast<Int16>(line.type));
  if (found == HostKit::host().handlers().end()) {
    std::printf("velhost: no save handler installed for reference number %d\n", line.type);
    return 4;
  }
  IO::Location destination(argumentToAnsi(absolutePath(line.out)).c_str());
  IO::Name name;
  destination.GetLastLocalName(&name);
  HandlerParams params{};
  params.referenceNumber = static_cast<Int16>(line.type);
  params.sourceKind = static_cast<Int16>(line.source);
  params.destination = &destination;
  params.destinationName = name.ToCStr();
  params.noDialog = line.noDialog;
  GSErrCode result = found->second(&params);
  for (const std::string& line : HostKit::dialogLog()) std::printf("velhost: dialog %s\n", line.c_str());
  printAlerts();
  if (line.cancelAt > 0) reportCancel(line.cancelAt);
  std::printf("velhost: result 0x%08X (%s)\n", static_cast<unsigned>(result), HostKit::resultText(result));
  loader.releaseData();
  return result == NoError ? 0 : 1;
}

// Out of memory anywhere (in the add-on, in a destructor during clean-up)
// ends velhost with a message and status 2, not with an abort.
[[noreturn]] void endOnUncaughtException() {
  const char* text = "velhost: unexpected failure\n";
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
      text = "velhost: out of memory\n";
    } catch (...) {
    }
  }
  std::fputs(text, stderr);
  std::fflush(stdout);
  std::_Exit(2);
}

int run(int argc, char** argv);

// The host model's path as the model loader takes it: Windows paths made
// absolute and written with "/", so that the names in the model (textures,
// the background picture) resolve beside it.
std::string modelPath(const std::string& path) {
#ifdef _WIN32
  std::string full = absolutePath(path);
  for (char& c : full)
    if (c == '\\') c = '/';
  return full;
#else
  return path;
#endif
}

} // namespace

int main(int argc, char** argv) {
  std::set_terminate(endOnUncaughtException);
  // The file-size limit fails a write (and the save) instead of killing velhost.
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fputs("velhost: out of memory\n", stderr);
    return 2;
  }
}

namespace {

int run(int argc, char** argv) {
  Velhost::CommandLine line;
  std::string error;
  if (!Velhost::parseCommandLine(argc, argv, line, error)) {
    std::fprintf(stderr, "velhost: %s\n\n%s", error.c_str(), Velhost::usageText());
    return 2;
  }
  if (line.command == "help") {
    std::fputs(Velhost::usageText(), stdout);
    return 0;
  }
  if (line.command == "version") {
    std::printf("velhost %s\n", VELHOST_VERSION);
    return 0;
  }
  HostKit::HostModel model;
  if (!line.model.empty() && !HostKit::loadHostModel(modelPath(line.model), model, error)) {
    std::fprintf(stderr, "velhost: %s\n", error.c_str());
    return 2;
  }
  if (!line.prefs.empty() && exists(line.prefs) && !HostKit::loadPreferences(line.prefs, model.preferences, error)) {
    std::fprintf(stderr, "velhost: %s\n", error.c_str());
    return 2;
  }
  if (!line.templateFile.empty() &&
      !Velhost::applyTemplateOption(model.preferences, argumentToAnsi(absolutePath(line.templateFile)),
                                    line.type, error)) {
    std::fprintf(stderr, "velhost: %s\n", error.c_str());
    return 2;
  }
  const int applicationKind = model.applicationKind;
  HostKit::host().reset(std::move(model));
  HostKit::host().setCancelAt(line.cancelAt);
  if (!line.dialogScript.empty() && !HostKit::loadDialogScript(line.dialogScript, error)) {
    std::fprintf(stderr, "velhost: %s\n", error.c_str());
    return 2;
  }

  HostKit::AddonLoader loader;
  if (!loader.open(line.addon, error)) {
    std::fprintf(stderr, "velhost: %s\n", error.c_str());
    return 2;
  }
  loader.handOverTable();
  HostKit::LoadReport report;
  if (!loader.runLoadProtocol(applicationKind, report)) {
    std::printf("velhost: the add-on does not run under application kind %d\n", applicationKind);
    return 3;
  }
  std::printf("velhost: loaded \"%s\"\n", ansiToUtf8(report.name).c_str());
  if (report.registration != NoError)
    std::printf("velhost: RegisterFileTypes answered 0x%08X\n", static_cast<unsigned>(report.registration));
  if (report.initialization != NoError)
    std::printf("velhost: Initialize answered 0x%08X\n", static_cast<unsigned>(report.initialization));

  int status = 0;
  if (line.command == "types") {
    printTypes();
    loader.releaseData();
  } else {
    status = save(line, loader);
  }
  if (!line.prefs.empty() && !HostKit::savePreferences(line.prefs, HostKit::host().model().preferences, error)) {
    std::fprintf(stderr, "velhost: %s\n", error.c_str());
    if (status == 0) status = 2;
  }
  loader.close();
  return status;
}

} // namespace
