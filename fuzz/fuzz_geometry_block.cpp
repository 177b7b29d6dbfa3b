// Arbitrary text as a "Points" or "Polygons" data block, read by the usual
// reader and read ahead on the worker thread: both must give the same items,
// messages, failures and unread bytes. The first byte chooses the block, the
// place (external storage or lists), the worker's piece size and the number
// reader's buffer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "GeometryBlockLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const int kPieces[] = {2, 5, 16, 100, 4096, 1 << 17};
  static const int kBuffers[] = {7, 64, 1024, 65536};
  const unsigned choice = data[0];
  const bool polygons = choice & 1;
  const bool storage = choice & 2;
  const OrvTest::Way ahead{1, kPieces[(choice >> 2) % 6], kBuffers[(choice >> 5) % 4]};
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  if (OrvTest::readBlock(text, polygons, storage, OrvTest::kUsualWay) !=
      OrvTest::readBlock(text, polygons, storage, ahead))
    std::abort();
  return 0;
}
