/*
 * Peeks at up to four bytes to tell whether a stream opens with "<", then puts the position back,
 * so a later reader meets the same bytes.
 */
#include "NativeStart.h"

#include "COrvStream.h"

namespace orvtool {

bool startsNative(TdOrv::COrvStream* stream, bool* empty) {
  const int start = stream->getPosition();
  unsigned char bytes[4] = {0, 0, 0, 0};
  int got = stream->read(bytes, 1);
  // The other three bytes are fetched only after 0xEF, so a file holding just "<" is decided on
  // one byte.
  if (got == 1 && bytes[0] == 0xEF) got += stream->read(bytes + 1, 3);
  stream->setPosition(start);
  if (empty) *empty = got == 0;
  if (got >= 1 && bytes[0] == '<') return true;
  return got == 4 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF && bytes[3] == '<';
}

} // namespace orvtool
