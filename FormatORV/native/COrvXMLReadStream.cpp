#include "COrvXMLReadStream.h"

#include <cstring>

#include "CXMLReadStream.h"
#include "OrvRaise.h"

namespace TdOrv {

bool COrvXMLReadStream::refill() {
  if (mIndex >= kWindow) {
    // The kept bytes are all the window holds until the source gives more:
    // at the end of the block nothing stale may be read again.
    std::memmove(mWindow, mWindow + kWindow - kKeep, kKeep);
    mIndex = kKeep;
    mFill = kKeep;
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
  // Positions of blocks beyond 2 GB wrap as the client stream's do.
  mPosition = static_cast<int>(static_cast<unsigned>(mPosition) + static_cast<unsigned>(delivered));
  return delivered;
}

void COrvXMLReadStream::setPosition(int position) {
  int index = mIndex + static_cast<int>(static_cast<unsigned>(position) - static_cast<unsigned>(mPosition));
  if (index < 0 || index > mFill) raiseError("Data block position out of the read window");
  mIndex = index;
  mPosition = position;
}

} // namespace TdOrv
