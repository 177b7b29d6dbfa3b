/*
 * Serves reads from a window of the source's bytes and refills it in large pieces as it runs out.
 * The source stands at mStart + mLength, just past the window, so nothing else may move or read it
 * while this view is in use.
 */
#include "CBufferedReadStream.h"

#include <cstring>

#include "OrvRaise.h"

namespace TdOrv {

CBufferedReadStream::CBufferedReadStream(COrvStream* source)
    : mSource(source), mStart(0), mLength(0), mIndex(0) {
  if (!mSource) raiseNullPointer("Read stream is NULL");
  mStart = mSource->getPosition();
  mBuffer.resize(kKeep + kBlock);
}

bool CBufferedReadStream::refill() {
  // With mIndex at 69632, the end of a full buffer, 65536 bytes are dropped and the last 4096 stay
  // for steps back.
  if (mIndex > kKeep) {
    std::size_t drop = mIndex - kKeep;
    std::memmove(mBuffer.data(), mBuffer.data() + drop, mLength - drop);
    mLength -= drop;
    mIndex -= drop;
    mStart += static_cast<int>(drop);
  }
  std::size_t room = mBuffer.size() - mLength;
  int got = mSource->read(mBuffer.data() + mLength, static_cast<int>(room));
  if (got <= 0) return false;
  mLength += static_cast<std::size_t>(got);
  return true;
}

int CBufferedReadStream::read(void* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  // The readers take one byte at a time.
  if (size == 1 && mIndex < mLength) {
    *out = mBuffer[mIndex++];
    return 1;
  }
  std::size_t wanted = static_cast<std::size_t>(size), done = 0;
  while (done < wanted) {
    if (mIndex == mLength && !refill()) break;
    std::size_t n = mLength - mIndex;
    if (n > wanted - done) n = wanted - done;
    std::memcpy(out + done, mBuffer.data() + mIndex, n);
    mIndex += n;
    done += n;
  }
  return static_cast<int>(done);
}

void CBufferedReadStream::setPosition(int position) {
  long long offset = static_cast<long long>(position) - mStart;
  // An offset equal to mLength still counts as inside: the next read refills from there.
  if (offset >= 0 && offset <= static_cast<long long>(mLength)) {
    mIndex = static_cast<std::size_t>(offset);
    return;
  }
  mSource->setPosition(position);
  mStart = mSource->getPosition();
  mLength = 0;
  mIndex = 0;
}

} // namespace TdOrv
