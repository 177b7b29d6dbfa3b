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

void COrvXMLReadStream::keepTail(const unsigned char* bytes, int count) {
  if (count >= kKeep) {
    std::memcpy(mWindow, bytes + count - kKeep, kKeep);
    mFill = kKeep;
  } else {
    int old = mFill < kKeep - count ? mFill : kKeep - count;
    std::memmove(mWindow, mWindow + mFill - old, static_cast<std::size_t>(old));
    std::memcpy(mWindow + old, bytes, static_cast<std::size_t>(count));
    mFill = old + count;
  }
  mIndex = mFill;
}

int COrvXMLReadStream::read(void* buffer, int size) {
  unsigned char* out = static_cast<unsigned char*>(buffer);
  int delivered = 0;
  while (delivered < size) {
    if (mIndex >= mFill && size - delivered >= kWindow) {
      // A large request bypasses the window: the source fills the caller's
      // buffer at once, and the window keeps the last bytes for steps back.
      int got = 0;
      try {
        got = mSource->Read(out + delivered, size - delivered);
      } catch (...) {
        got = 0;
      }
      if (got <= 0) break;
      if (got > size - delivered) got = size - delivered;
      keepTail(out + delivered, got);
      delivered += got;
      continue;
    }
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

static_assert(TandrelXML::CXMLReadStream::kLendPadding >= CByteLender::kPadding,
              "the section's bytes are lent with the padding readers rely on");

int COrvXMLReadStream::lend(const unsigned char** bytes) {
  // Bytes held in the window go first, as reads deliver them.
  if (mIndex < mFill) return -1;
  int lent;
  try {
    lent = mSource->Lend(bytes);
  } catch (...) {
    return -1;
  }
  if (lent <= 0) return lent;
  mPosition = static_cast<int>(static_cast<unsigned>(mPosition) + static_cast<unsigned>(lent));
  // Nothing is kept to step back to.
  mIndex = mFill = 0;
  return lent;
}

void COrvXMLReadStream::setPosition(int position) {
  int index = mIndex + static_cast<int>(static_cast<unsigned>(position) - static_cast<unsigned>(mPosition));
  if (index < 0 || index > mFill) raiseError("Data block position out of the read window");
  mIndex = index;
  mPosition = position;
}

} // namespace TdOrv
