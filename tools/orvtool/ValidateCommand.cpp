// orvtool validate FILE... [--json]: reads each document completely and lists
// every problem the library reports, placed in the file where it can be.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CArguments.h"
#include "CDocumentLocator.h"
#include "CFileStream.h"
#include "COrvFeedback.h"
#include "COrvMgr.h"
#include "Commands.h"
#include "ExitStatus.h"
#include "NativeStart.h"
#include "MessageHints.h"

namespace orvtool {
namespace {

// One finding of a file. The place and the item are optional, and both printers leave out what is
// not filled in.
struct CProblem {
  bool error = false;
  std::string message;
  std::string hint;
  CTextPlace place;  // empty path: not placed
  std::string item;  // "polygon 3" inside a data block
};

struct CFileReport {
  std::string path;
  std::vector<CProblem> problems;
  // Each flag adds 0 or 1. A file counts as valid when this is 0, however many warnings it has.
  int errors() const {
    int count = 0;
    for (const CProblem& problem : problems) count += problem.error;
    return count;
  }
};

// Keeps copies of the library's messages in order of arrival; validate relies on that order to
// pick the cause of a failed read. A null text is kept as an empty message.
class CCollectingFeedback : public TdOrv::COrvFeedback {
public:
  bool message(TdOrv::COrvMgr*, const char* text) override {
    messages.push_back(text ? text : "");
    return true;
  }
  bool progress(TdOrv::COrvMgr*, int, int) override { return true; }
  std::vector<std::string> messages;
};

// Builds a problem without a place and looks up its hint, so every problem made here gets one if
// the message has one.
CProblem problem(bool error, const std::string& message) {
  CProblem out;
  out.error = error;
  out.message = message;
  out.hint = hintFor(message);
  return out;
}

// Puts a library message where it belongs in the text, when it says.
void place(CProblem& problem, const CDocumentLocator& locator) {
  const std::string& text = problem.message;
  // The test for an empty syntax error keeps an empty message from matching a document that has
  // none.
  if (!locator.syntaxError().empty() && text == locator.syntaxError()) {
    problem.place = locator.syntaxErrorPlace();
    return;
  }
  static const std::string kBlock = "while parsing '";
  // In "while parsing 'Points' data block at polygon 3" the name starts at 15 and ends at 21,
  // giving "Points", whose first element in the document becomes the place. The 16 characters from
  // 21 match kItem, so the item is the rest from 37, "polygon 3". Without " at " the item stays
  // empty.
  std::size_t at = text.find(kBlock);
  if (at != std::string::npos) {
    std::size_t start = at + kBlock.size();
    std::size_t end = text.find("' data block", start);
    if (end != std::string::npos) {
      if (const CTextPlace* element = locator.firstElement(text.substr(start, end - start))) problem.place = *element;
      static const std::string kItem = "' data block at ";
      if (text.compare(end, kItem.size(), kItem) == 0) problem.item = text.substr(end + kItem.size());
    }
    return;
  }
  // These texts name no element, so the root stands for the document as a whole.
  if (text == "XML mais pas ORV" || text == "Impossible") {
    if (const CTextPlace* root = locator.rootElement()) problem.place = *root;
  }
}

// Opens the file, settles its format, lets the library read it and turns the messages into
// problems. Failures before the read return early with a single error; later ones are gathered, so
// one report can hold several.
CFileReport validate(const std::string& path) {
  CFileReport report;
  report.path = path;
  std::string error;
  std::unique_ptr<CFileStream> stream(CFileStream::open(path, false, &error));
  if (!stream) {
    report.problems.push_back(problem(true, "cannot open: " + error));
    return report;
  }
  int start = stream->getPosition();
  bool empty = false;
  const bool native = startsNative(stream.get(), &empty);
  if (empty) {
    // A failed read also yields no byte, so the stream's own error is preferred to "empty file".
    report.problems.push_back(problem(true, stream->error().empty() ? "empty file" : stream->error()));
    return report;
  }
  if (!native) {
    char description[256] = {0};
    bool legacy = TdOrv::COrvMgr::checkFormat(stream.get(), description, sizeof description);
    // The format check may have moved the stream, and document->read below has to begin at the
    // start.
    stream->setPosition(start);
    if (!legacy) {
      report.problems.push_back(
          problem(true, "not a document the library can read"));
      return report;
    }
  }

  CDocumentLocator locator;
  // The locator reads the file by its path, apart from the stream. It is used for native documents
  // only, so problems of legacy files carry no line or path.
  if (native) locator.scan(path);

  // Declared before the document is created, so it is still there for every message until the
  // document is released.
  CCollectingFeedback feedback;
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(&feedback);
  if (!document) {
    report.problems.push_back(problem(true, "the library could not create a document"));
    return report;
  }
  int result = document->read(stream.get());
  document->release();

  // On a failed read the last message is its cause; the others, and every
  // message of a read that succeeded, are warnings.
  for (std::size_t i = 0; i < feedback.messages.size(); ++i) {
    // With a failed read and three messages, the first two are warnings and the third is the
    // error. With result 0 all three are warnings.
    bool cause = result != 0 && i + 1 == feedback.messages.size();
    CProblem found = problem(cause, feedback.messages[i]);
    if (native) place(found, locator);
    report.problems.push_back(found);
  }
  // A stream error makes the file invalid even when the library's read succeeded.
  if (!stream->error().empty()) report.problems.push_back(problem(true, stream->error()));
  if (result != 0 && !stream->secondaryError().empty())
    report.problems.push_back(problem(true, "cannot open the database: " + stream->secondaryError()));
  // Keeps a failed read from passing as valid when neither the library nor the stream gave a
  // reason.
  if (result != 0 && report.errors() == 0) report.problems.push_back(problem(true, "the document cannot be read"));
  // A text the library parsed no further than its parser did stays reported.
  if (native && !locator.syntaxError().empty()) {
    bool told = false;
    // Compares texts, so a syntax error the library has already passed on is not listed twice.
    for (const CProblem& found : report.problems) told = told || found.message == locator.syntaxError();
    if (!told) {
      CProblem syntax = problem(true, locator.syntaxError());
      syntax.place = locator.syntaxErrorPlace();
      report.problems.push_back(syntax);
    }
  }
  if (native) {
    // The pointers lead into report.problems, so they are gathered only after the last push_back:
    // growing the vector would move its elements and leave them dangling.
    std::vector<CTextPlace*> places;
    for (CProblem& found : report.problems) places.push_back(&found.place);
    locator.fillLines(places);
  }
  return report;
}

// A fully placed problem reads "a.orv:12:5: error: TEXT (in PATH, at polygon 3)", with its hint on
// a line of its own. A summary line ends the report of each file.
void printText(const CFileReport& report) {
  for (const CProblem& found : report.problems) {
    std::string where = report.path;
    if (found.place.line > 0) where += ":" + std::to_string(found.place.line) + ":" + std::to_string(found.place.column);
    std::string line = where + ": " + (found.error ? "error" : "warning") + ": " + found.message;
    if (!found.place.path.empty() || !found.item.empty()) {
      line += " (";
      if (!found.place.path.empty()) line += "in " + found.place.path;
      if (!found.place.path.empty() && !found.item.empty()) line += ", ";
      if (!found.item.empty()) line += "at " + found.item;
      line += ")";
    }
    std::printf("%s\n", line.c_str());
    if (!found.hint.empty()) std::printf("  hint: %s\n", found.hint.c_str());
  }
  int errors = report.errors();
  int warnings = static_cast<int>(report.problems.size()) - errors;
  // A file with two warnings only ends in "valid, 0 errors, 2 warnings"; the bare "valid" is for
  // files without problems.
  if (report.problems.empty())
    std::printf("%s: valid\n", report.path.c_str());
  else
    std::printf("%s: %s, %d error%s, %d warning%s\n", report.path.c_str(), errors ? "invalid" : "valid", errors,
                errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
}

// Holds the same facts as printText. Optional keys are left out when unknown, not set to null, and
// line, column and offset appear together or not at all.
nlohmann::ordered_json json(const CFileReport& report) {
  using Json = nlohmann::ordered_json;
  Json problems = Json::array();
  for (const CProblem& found : report.problems) {
    Json entry;
    entry["severity"] = found.error ? "error" : "warning";
    entry["message"] = found.message;
    if (!found.hint.empty()) entry["hint"] = found.hint;
    if (!found.place.path.empty()) entry["path"] = found.place.path;
    if (found.place.line > 0) {
      entry["line"] = found.place.line;
      entry["column"] = found.place.column;
      entry["offset"] = found.place.offset;
    }
    if (!found.item.empty()) entry["item"] = found.item;
    problems.push_back(entry);
  }
  int errors = report.errors();
  Json out;
  out["file"] = report.path;
  out["valid"] = errors == 0;
  out["errorCount"] = errors;
  out["warningCount"] = static_cast<int>(report.problems.size()) - errors;
  out["problems"] = problems;
  return out;
}

} // namespace

int runValidate(const std::vector<std::string>& args) {
  CArguments arguments(args, {"--json"});
  // The -1 converts to the largest size_t, which leaves the number of files without a practical
  // limit.
  arguments.expectOperands(1, static_cast<std::size_t>(-1), "FILE");
  // Checked for all operands first, so a "-" late in the list stops the command before a file is
  // read or a line printed.
  for (const std::string& path : arguments.operands())
    if (path == "-") throw CUsageError("validate reads files, not standard input");
  bool allValid = true;
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const std::string& path : arguments.operands()) {
    CFileReport report = validate(path);
    // An invalid file does not end the loop: the remaining files are still validated, and the
    // status covers them all.
    allValid = allValid && report.errors() == 0;
    if (arguments.has("--json"))
      all.push_back(json(report));
    else
      printText(report);
  }
  // Printed once after the loop, so the output is one JSON array, even for a single file.
  if (arguments.has("--json")) std::printf("%s\n", all.dump(2).c_str());
  return allValid ? kExitOk : kExitBadInput;
}

} // namespace orvtool
