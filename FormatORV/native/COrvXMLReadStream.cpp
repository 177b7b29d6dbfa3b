#include "COrvXMLReadStream.h"

#include <cstring>

#include "CXMLReadStream.h"
#include "OrvRaise.h"

namespace TdOrv {

bool COrvXMLReadStream::refill() {
  if (mIndex >= kWindow) {
    std::memmove(mWindow, mWindow + kWindow - kKeep, kKeep);
    mIndex = kKeep;
    mFill = kKeep;  // only the kept half is valid until the source gives more
  }
  int got = 0;
  try {
    got = mSource->Read(mWindow + mIndex, kWindow - mIndex);
  } catch (...) {
    return false;
  }
  if (got <= 0) return false;
  mFill = mIndex + got;
  return true;
}

int COrvXMLReadStream::read(void* buffer, int size) {
  unsigned char* out = static_cast<unsigned char*>(buffer);
  int delivered = 0;
  while (delivered < size) {
    if (mIndex >= mFill && !refill()) break;
    int n = mFill - mIndex;
    if (n > size - delivered) n = size - delivered;
    std::memcpy(out + delivered, mWindow + mIndex, static_cast<std::size_t>(n));
    mIndex += n;
    delivered += n;
  }
  mPosition += delivered;
  return delivered;
}

void COrvXMLReadStream::setPosition(int position) {
  int index = mIndex + (position - mPosition);
  if (index < 0 || index > mFill) raiseError("Data block position out of the read window");
  mIndex = index;
  mPosition = position;
}

} // namespace TdOrv
