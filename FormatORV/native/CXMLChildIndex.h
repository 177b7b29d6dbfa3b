// The child elements of one element, listed once so that a reader looking up
// many names finds each by a short scan of a flat array instead of walking
// the child list (and the key table) for every name. A lookup starts where
// the previous one ended, so a reader that asks for the children in the
// order they were written compares one entry per name. The answer is the
// same as the child list's: the first element with the name, or null.
//
// The index describes the children as they were when it was made; it is for
// reading, and the element must not gain or lose children while it is used.
#pragma once
#include <cstddef>
#include <vector>

#include "TandrelXML.h"

namespace TdOrv {

class CXMLChildIndex {
public:
  explicit CXMLChildIndex(TandrelXML::XIXMLElement* element);
  TandrelXML::XIXMLElement* find(const char* name) const;

private:
  struct Entry {
    const char* name;
    std::size_t length;
    TandrelXML::XIXMLElement* element;
    bool first;  // no earlier child has this name
  };
  std::vector<Entry> mEntries;
  mutable std::size_t mNext = 0;
};

} // namespace TdOrv
