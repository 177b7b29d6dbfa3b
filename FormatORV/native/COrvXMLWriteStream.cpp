/*
 * Gathers small writes and passes them to the target stream in their original order.
 */
#include "COrvXMLWriteStream.h"

#include <cstring>

namespace TdOrv {

COrvXMLWriteStream::~COrvXMLWriteStream() {
  try {
    flush();
  } catch (...) {
  }
}

void COrvXMLWriteStream::flush() {
  if (mBuffered > 0) {
    int n = mBuffered;
    // Clear the count before writing: if Write throws, the flush in the destructor must not send
    // the same bytes again.
    mBuffered = 0;
    mTarget->Write(mBuffer, n);
  }
}

void COrvXMLWriteStream::write(const void* data, int size) {
  if (size <= 0) return;
  if (mBuffered + size <= kBufferSize) {
    std::memcpy(mBuffer + mBuffered, data, static_cast<std::size_t>(size));
    mBuffered += size;
    return;
  }
  // With 2000 bytes held, 100 more do not fit: the 2000 go out first, which keeps the order.
  flush();
  if (size <= kBufferSize) {
    std::memcpy(mBuffer, data, static_cast<std::size_t>(size));
    mBuffered = size;
  } else {
    mTarget->Write(data, size);
  }
}

} // namespace TdOrv
