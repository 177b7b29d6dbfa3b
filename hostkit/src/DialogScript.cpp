/*
 * Parses dialog scripts into a queue of actions and holds the shared script and the shared log.
 * loadDialogScript reads a file and passes its text to parse; the dialogs then look at the front
 * action and take it. Parsing is all or nothing, as the queue is replaced only after the last line
 * has been read.
 */
#include "DialogScript.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace HostKit {
namespace {

// Accepts a whole word from 1 to 100000, so "12x", "0" and "-1" fail. errno is cleared first
// because strtol never resets it.
bool number(const std::string& word, Int32& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(word.c_str(), &end, 10);
  if (*end != '\0' || errno != 0 || v < 1 || v > 100000) return false;
  out = static_cast<Int32>(v);
  return true;
}

} // namespace

bool DialogScript::parse(const std::string& text, std::string& error) {
  std::deque<DialogAction> actions;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string::size_type hash = raw.find('#');
    std::string content = raw.substr(0, hash);
    std::istringstream words(content);
    std::string verb;
    // Blank and comment lines are skipped but have been counted, so messages name the true line.
    if (!(words >> verb)) continue;
    DialogAction action;
    action.line = lineNumber;
    std::string a, b;
    words >> a;
    bool ok = true;
    if (verb == "click") {
      action.kind = DialogAction::Click;
      ok = number(a, action.item);
    } else if (verb == "radio") {
      action.kind = DialogAction::Radio;
      ok = number(a, action.item);
    } else if (verb == "check") {
      action.kind = DialogAction::Check;
      ok = number(a, action.item);
      // Without a second word the value stays -1, which toggles.
      if (words >> b) {
        if (b == "on") action.value = 1;
        else if (b == "off") action.value = 0;
        else ok = false;
      }
    } else if (verb == "popup") {
      action.kind = DialogAction::PopUp;
      words >> b;
      ok = number(a, action.item) && number(b, action.value);
    } else if (verb == "file") {
      action.kind = DialogAction::File;
      std::string rest;
      std::getline(words, rest);
      // Joining the rest of the line keeps spaces inside a path: "file my doc.txt" is read as "my"
      // and " doc.txt".
      std::string path = a + rest;
      while (!path.empty() && (path.back() == ' ' || path.back() == '\t' || path.back() == '\r')) path.pop_back();
      ok = !path.empty();
      action.path = path == "-" ? "" : path;
    } else {
      ok = false;
    }
    std::string extra;
    if (ok && verb != "file" && (words >> extra)) ok = false;
    if (!ok) {
      error = "dialog script line " + std::to_string(lineNumber) + ": cannot read \"" + content + "\"";
      return false;
    }
    actions.push_back(action);
  }
  mActions = std::move(actions);
  return true;
}

// The script must not be empty; callers test that first.
DialogAction DialogScript::take() {
  DialogAction action = mActions.front();
  mActions.pop_front();
  return action;
}

DialogScript& dialogScript() {
  static DialogScript instance;
  return instance;
}

std::vector<std::string>& dialogLog() {
  static std::vector<std::string> log;
  return log;
}

bool loadDialogScript(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return dialogScript().parse(text.str(), error);
}

} // namespace HostKit
