#include "CXMLCDataStream.h"

#include <cstring>

#include "CXMLParser.h"

namespace TandrelXML {
namespace {
const int kLargeRequest = 1 << 14;
} // namespace

CXMLCDataStream::CXMLCDataStream(CXMLParser& parser)
    : mParser(parser), mChar(-1), mPending(0), mRelease(0), mDone(false), mClosed(false) {}

int CXMLCDataStream::NextByte(bool large) {
  try {
    if (large && mParser.mPos >= mParser.mFill) return mParser.RefillLarge();
    return mParser.NextChar();
  } catch (...) {
    // A source that fails while the window is refilled ends the section
    // unclosed; the parser then reports the broken section.
    return -1;
  }
}

int CXMLCDataStream::Read(void* buffer, int length) {
  if (!buffer || length <= 0) return 0;
  char* out = static_cast<char*>(buffer);
  int count = 0;
  while (count < length) {
    if (mRelease > 0) {
      out[count++] = ']';
      --mRelease;
      continue;
    }
    if (mChar >= 0) {
      out[count++] = static_cast<char>(mChar);
      mChar = -1;
      continue;
    }
    if (mDone) break;
    if (mPending == 0 && mParser.mPos < mParser.mFill) {
      // Copy the run up to the next `]` straight from the window.
      const unsigned char* start = mParser.mData + mParser.mPos;
      size_t available = static_cast<size_t>(mParser.mFill - mParser.mPos);
      size_t wanted = static_cast<size_t>(length - count);
      size_t take = available < wanted ? available : wanted;
      const void* bracket = std::memchr(start, ']', take);
      size_t run = bracket ? static_cast<size_t>(static_cast<const unsigned char*>(bracket) - start) : take;
      if (run > 0) {
        std::memcpy(out + count, start, run);
        mParser.mPos += static_cast<int>(run);
        count += static_cast<int>(run);
        continue;
      }
    }
    // A large request takes the stream in large pieces.
    int c = NextByte(length - count >= kLargeRequest);
    if (c < 0) {
      mDone = true;
      break;
    }
    if (c == ']') {
      if (mPending < 2)
        ++mPending;
      else
        mRelease = 1;
    } else if (c == '>' && mPending == 2) {
      mPending = 0;
      mDone = true;
      mClosed = true;
      break;
    } else {
      mRelease = mPending;
      mPending = 0;
      mChar = c;
    }
  }
  return count;
}

int CXMLCDataStream::Lend(const unsigned char** bytes) {
  if (mDone) return mRelease > 0 || mChar >= 0 ? -1 : 0;
  if (mRelease > 0 || mChar >= 0 || mPending > 0) return -1;
  if (mParser.mPos >= mParser.mFill) {
    // The window is used up: take the next large piece, and lend from it.
    int c = NextByte(true);
    if (c < 0) {
      mDone = true;
      return 0;
    }
    --mParser.mPos;
  }
  if (mParser.mData[mParser.mPos] == ']') return -1;
  // What is left of the small window moves to the large one, which lends it.
  if (mParser.mData != mParser.mLarge.data()) mParser.MoveToLarge();
  const unsigned char* start = mParser.mData + mParser.mPos;
  const size_t available = static_cast<size_t>(mParser.mFill - mParser.mPos);
  const void* bracket = std::memchr(start, ']', available);
  const size_t run = bracket ? static_cast<size_t>(static_cast<const unsigned char*>(bracket) - start) : available;
  mParser.mPos += static_cast<int>(run);
  *bytes = start;
  return static_cast<int>(run);
}

void CXMLCDataStream::Drain() {
  // Ends because a call either fills the scratch buffer with further bytes or reaches the end and
  // sets mDone.
  char scratch[256];
  while (!mDone) Read(scratch, sizeof scratch);
}

} // namespace TandrelXML
