// A growable byte buffer of the parser (names, texts, values), always
// NUL-terminated. Starts with room for 256 bytes and doubles when full.
#pragma once

#include <cstddef>

namespace TandrelXML {

class CXMLBuffer {
public:
  CXMLBuffer();
  ~CXMLBuffer();
  CXMLBuffer(const CXMLBuffer&) = delete;
  CXMLBuffer& operator=(const CXMLBuffer&) = delete;

  void Clear() { mSize = 0; if (mData) mData[0] = 0; }
  // Clears and gives back memory beyond the initial room.
  void Reset();
  void Append(char c) {
    if (mSize + 1 >= mCapacity) Reserve(mSize + 2);
    mData[mSize++] = c;
    mData[mSize] = 0;
  }
  void Append(const void* bytes, size_t length);
  const char* CStr() const { return mData ? mData : ""; }
  size_t Size() const { return mSize; }
  bool Equals(const char* text) const;

private:
  // Makes room for `needed` bytes; "Can't allocate buffer." (and the buffer
  // emptied) when it cannot.
  void Reserve(size_t needed);

  char* mData;
  size_t mSize;
  size_t mCapacity;
};

} // namespace TandrelXML
