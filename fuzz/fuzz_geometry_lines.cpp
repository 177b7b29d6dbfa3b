// Arbitrary text as a "Points" or "Polygons" data block, read with plain
// lines taken several numbers at once and by the number reader alone: both
// must give the same items, messages, failures and unread bytes. The first
// byte chooses the block, the place (external storage or lists) and the
// number reader's buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GeometryBlockLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const int kBuffers[] = {1, 7, 63, 64, 65, 1024, 4096, 65536};
  const unsigned choice = data[0];
  const bool polygons = choice & 1;
  const bool storage = choice & 2;
  const int buffer = kBuffers[(choice >> 2) % 8];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (OrvTest::readBlock(text, polygons, storage, OrvTest::Way{true, buffer}) !=
      OrvTest::readBlock(text, polygons, storage, OrvTest::Way{false, buffer}))
    std::abort();
  return 0;
}
