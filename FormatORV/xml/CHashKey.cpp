#include "CHashKey.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "Diagnostics.h"
#include "OrvRaise.h"

namespace TandrelXML {
namespace {

// A stored name is one block: the key (a pointer to the name's bytes)
// followed by the bytes. The table holds pointers to the bytes; the key word
// in front of them is what GetKey references, so a key reference survives
// the table's growth.
const size_t kKeyHeader = sizeof(XMLKey);

char* NewName(const char* name) {
  size_t length = std::strlen(name);
  char* block = static_cast<char*>(std::malloc(kKeyHeader + length + 1));
  if (!block) throw std::bad_alloc();
  char* bytes = block + kKeyHeader;
  // The extra byte copies the terminating NUL, which strcmp in Lookup relies on.
  std::memcpy(bytes, name, length + 1);
  *reinterpret_cast<XMLKey*>(block) = bytes;
  return bytes;
}

void FreeName(char* bytes) { std::free(bytes - kKeyHeader); }

const XMLKey& KeyOf(char* bytes) { return *reinterpret_cast<XMLKey*>(bytes - kKeyHeader); }

const int kMaxSize = 1 << 28;

} // namespace

CHashKey::CHashKey() : mTable(nullptr), mSize(0), mMaxProbes(10), mCount(0) {
  char** table = static_cast<char**>(std::calloc(64, sizeof(char*)));
  if (!table) TdOrv::raiseError("Can't allocate key hash table.");
  mTable = table;
  mSize = 64;
  // Raises the limit from 10 to 11, the same step that Grow takes for each table it allocates.
  ++mMaxProbes;
}

CHashKey::~CHashKey() {
  for (int i = 0; i < mSize; ++i)
    if (mTable[i]) FreeName(mTable[i]);
  std::free(mTable);
}

uint32_t CHashKey::Hash(const char* name) {
  uint32_t h = 0;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
    uint32_t c = *p;
    // For "a" (0x61) the hash is 0x610 ^ 0x61 = 0x671. With 64 slots, Lookup first tries (0x671 +
    // 1) & 63 = 50.
    h ^= (((h << 1) ^ c) << 4) ^ (h >> 27) ^ c;
  }
  return h;
}

int CHashKey::Lookup(char* const* table, int size, const char* name) const {
  uint32_t h = Hash(name);
  uint32_t mask = static_cast<uint32_t>(size) - 1;
  for (int probe = 0; probe < mMaxProbes; ++probe) {
    h = (h + 1) & mask;
    const char* slot = table[h];
    if (!slot || (slot[0] == name[0] && std::strcmp(slot, name) == 0)) return static_cast<int>(h);
  }
  return -1;
}

const XMLKey& CHashKey::GetKey(const char* name) {
  if (!name) TdOrv::raiseNullPointer("CHashKey::GetKey - name");
  int slot = Lookup(mTable, mSize, name);
  // Repeats because a larger table may still have no slot for this name within the probe limit.
  while (slot < 0) {
    Grow(mSize * 2);
    slot = Lookup(mTable, mSize, name);
  }
  if (!mTable[slot]) {
    mTable[slot] = NewName(name);
    ++mCount;
  }
  return KeyOf(mTable[slot]);
}

void CHashKey::Grow(int newSize) {
  for (;;) {
    if (newSize <= 0 || newSize > kMaxSize || (newSize & (newSize - 1)) != 0)
      TdOrv::raiseError("Can't grow hash vector.");
    char** table = static_cast<char**>(std::calloc(static_cast<size_t>(newSize), sizeof(char*)));
    if (!table) TdOrv::raiseError("Can't grow hash vector.");
    // Raised before rehashing, so the names are placed under the same limit that later lookups
    // use. A failed attempt raises it too.
    ++mMaxProbes;
    bool placed = true;
    for (int i = 0; i < mSize && placed; ++i) {
      char* name = mTable[i];
      if (!name) continue;
      int slot = Lookup(table, newSize, name);
      if (slot < 0) {
        placed = false;
      } else if (table[slot]) {
        std::free(table);
        // Names in the old table are distinct, so finding one already placed means that the table
        // is corrupt.
        TdOrv::raiseAssertion("CHashKey::Grow - Duplicate key ???");
      } else {
        table[slot] = name;
      }
    }
    if (placed) {
      // The old array is released only after every name has a place; until then a failed attempt
      // can be dropped without losing names.
      std::free(mTable);
      mTable = table;
      mSize = newSize;
      return;
    }
    std::free(table);
    TdOrv::emitDiagnostic(1, "CHashKey::Grow - Double grow needed");
    newSize *= 2;
  }
}

} // namespace TandrelXML
