// The key table of a tree: interns element, attribute and document-type
// names in an open-addressing table with linear probing. The probe sequence
// is bounded by mMaxProbes, which rises by one with every growth instead of
// watching a load factor. Names are never removed.
#pragma once

#include <cstdint>

#include "TandrelXML.h"

namespace TandrelXML {

class CHashKey {
public:
  // 64 slots, probe limit 11; "Can't allocate key hash table." on failure.
  CHashKey();
  ~CHashKey();
  CHashKey(const CHashKey&) = delete;
  CHashKey& operator=(const CHashKey&) = delete;

  // The key of `name`, interned on first use. The returned reference stays
  // valid as long as the table (it does not move when the table grows).
  const XMLKey& GetKey(const char* name);

  // Rebuilds the table with newSize slots (a power of two), doubling again
  // while some name finds no slot within the probe limit.
  void Grow(int newSize);

  static uint32_t Hash(const char* name);

  int GetSize() const { return mSize; }
  int GetMaxProbes() const { return mMaxProbes; }
  int GetCount() const { return mCount; }

private:
  // The slot holding `name` or the empty slot where it belongs, or -1.
  int Lookup(char* const* table, int size, const char* name) const;

  char** mTable;
  int mSize;
  int mMaxProbes;
  int mCount;
};

} // namespace TandrelXML
