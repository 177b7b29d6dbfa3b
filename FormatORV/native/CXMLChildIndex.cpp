#include "CXMLChildIndex.h"

#include <cstring>

namespace TdOrv {

CXMLChildIndex::CXMLChildIndex(TandrelXML::XIXMLElement* element) {
  // Room for the children of the largest node elements in one allocation.
  mEntries.reserve(64);
  for (TandrelXML::XIXMLElement* child = element->GetFirstElement(); child; child = child->GetNextElement()) {
    const char* name = child->GetName();
    if (!name) name = "";
    // Names are keys of one table: equal names are the same pointer.
    bool first = true;
    for (const Entry& earlier : mEntries)
      if (earlier.name == name) {
        first = false;
        break;
      }
    mEntries.push_back({name, std::strlen(name), child, first});
  }
}

TandrelXML::XIXMLElement* CXMLChildIndex::find(const char* name) const {
  const std::size_t length = std::strlen(name);
  const std::size_t count = mEntries.size();
  auto matches = [&](const Entry& entry) {
    return entry.length == length && std::memcmp(entry.name, name, length) == 0;
  };
  // From the entry after the last one found to the end, then from the start:
  // a match found on the way is the answer when it is the first of its name.
  for (std::size_t i = mNext; i < count; ++i) {
    if (!matches(mEntries[i])) continue;
    if (!mEntries[i].first) break;
    mNext = i + 1;
    return mEntries[i].element;
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (!matches(mEntries[i])) continue;
    mNext = i + 1;
    return mEntries[i].element;
  }
  return nullptr;
}

} // namespace TdOrv
