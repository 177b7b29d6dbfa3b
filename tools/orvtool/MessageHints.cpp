/*
 * Looks up an explanation for a library message in a fixed table, searched from the top until an
 * entry matches.
 */
#include "MessageHints.h"

namespace orvtool {
namespace {

struct CHint {
  const char* text;  // the message, or its beginning when `prefix`
  bool prefix;
  const char* hint;
};

// The texts have to match the library's messages letter for letter, odd spelling included, or the
// hint is lost.
const CHint kHints[] = {
    {"XML mais pas ORV", false,
     "XML, but not a scene document: an element starts before the <?Orv library=... file=...?> instruction"},
    {"Impossible", false,
     "text, an attribute or an end tag comes before the <?Orv library=... file=...?> instruction"},
    {"Not a valid orv file", false,
     "the <?Orv library=... file=...?> instruction is missing or names a library version other than 1.0 "
     "and 2.01"},
    {"Error \"CData block unknow\"", true, "a data block in an element that holds no data"},
    {"Unrecognize token", true, "a word the legacy reader does not know"},
    {"Can't open secondary stream!", false, "the geometry database named by the options file cannot be opened"},
};

} // namespace

std::string hintFor(const std::string& message) {
  for (const CHint& hint : kHints) {
    // A prefix entry compares only its own length: "Unrecognize token" also matches when more text
    // follows. Other entries need the whole message.
    if (hint.prefix ? message.compare(0, std::char_traits<char>::length(hint.text), hint.text) == 0
                    : message == hint.text)
      return hint.hint;
  }
  // Empty means that no hint is known.
  return std::string();
}

} // namespace orvtool
