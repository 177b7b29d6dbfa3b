/*
 * Manages the memory behind the buffer: Append asks Reserve for room, then copies and terminates,
 * and Reset trims what a large document left behind. The buffer owns its block, and growth may
 * move it, so pointers from CStr do not outlast an Append.
 */
#include "CXMLBuffer.h"

#include <cstdlib>
#include <cstring>

#include "OrvRaise.h"

namespace TandrelXML {
namespace {
const size_t kInitialRoom = 256;
const size_t kMaxRoom = size_t(1) << 31;
} // namespace

CXMLBuffer::CXMLBuffer() : mData(nullptr), mSize(0), mCapacity(0) {}

CXMLBuffer::~CXMLBuffer() { std::free(mData); }

void CXMLBuffer::Reset() {
  if (mCapacity > kInitialRoom) {
    std::free(mData);
    mData = nullptr;
    mCapacity = 0;
  }
  Clear();
}

void CXMLBuffer::Reserve(size_t needed) {
  if (needed <= mCapacity) return;
  // A need of 300 bytes with 256 in place gives 512.
  size_t room = mCapacity ? mCapacity : kInitialRoom;
  while (room < needed && room <= kMaxRoom) room *= 2;
  char* grown = room >= needed ? static_cast<char*>(std::realloc(mData, room)) : nullptr;
  if (!grown) {
    // A failed realloc leaves the old block allocated, so it is freed here.
    std::free(mData);
    mData = nullptr;
    mSize = 0;
    mCapacity = 0;
    TdOrv::raiseError("Can't allocate buffer.");
  }
  mData = grown;
  mCapacity = room;
}

void CXMLBuffer::Append(const void* bytes, size_t length) {
  if (length == 0) return;
  // The extra byte is for the terminating NUL.
  Reserve(mSize + length + 1);
  std::memcpy(mData + mSize, bytes, length);
  mSize += length;
  mData[mSize] = 0;
}

bool CXMLBuffer::Equals(const char* text) const { return std::strcmp(CStr(), text) == 0; }

} // namespace TandrelXML
