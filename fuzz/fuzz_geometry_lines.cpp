// Arbitrary text as a "Points" or "Polygons" data block, read with plain
// lines taken several numbers at once, from lent pieces, and by the number
// reader alone from copied bytes: all must give the same items, messages,
// failures and unread bytes. The first byte chooses the block, the place
// (external storage or lists), the number reader's buffer and the pieces lent.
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
  static const int kPieces[] = {0, 1, 3, 64, 100, 1000, 4096, 65536};
  const int buffer = kBuffers[(choice >> 2) % 8];
  const int piece = kPieces[(choice >> 5) % 8];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const auto alone = OrvTest::readBlock(text, polygons, storage, OrvTest::Way{false, buffer});
  if (OrvTest::readBlock(text, polygons, storage, OrvTest::Way{true, buffer, piece}) != alone ||
      (piece > 0 && OrvTest::readBlock(text, polygons, storage, OrvTest::Way{false, buffer, piece}) != alone))
    std::abort();
  return 0;
}
