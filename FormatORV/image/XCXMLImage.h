// A pixel image with its text form: 32-bit words as uppercase hexadecimal
// digits (header, then alternating repeat and literal runs), as carried in
// the CDATA sections of native documents. It can serve as its own CDATA
// provider (Write, Clone, Delete).
#pragma once
#include <cstddef>
#include <cstdint>

#include "XCPixels.h"
#include "XIImageStream.h"

namespace Tandrel {

class XCXMLImage : public XCPixels {
public:
  // Largest image Decode accepts: 2^28 pixels (1 GiB of pixels, 16384 x 16384).
  static constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 28;

  XCXMLImage() = default;
  XCXMLImage(unsigned int width, unsigned int height, const unsigned int* source = nullptr)
      : XCPixels(width, height, source) {}

  // CDATA provider: writes the encoding, false when writing failed.
  bool Write(XIImageWriteStream* stream, int indent);
  // Adds a reference and answers this image.
  XCXMLImage* Clone();
  // Releases one reference.
  void Delete();

  // Writes the encoding; nothing at all for a 0-wide or 0-high image.
  // Raises "XCXMLImage::WriteHex - Write stream error" on a short write.
  void Encode(XIImageWriteStream& stream) const;
  // Reads an encoding in either word order into this image and sets every
  // alpha byte to 0xFF. On failure the image is left 0 x 0 and the error passed
  // on. A size above maxPixels is refused as wrong data.
  void Decode(XIImageReadStream& stream, std::uint64_t maxPixels = kMaxPixels);

  // count bytes as 2 * count digits, at most 1024 bytes per stream write.
  static void WriteHex(XIImageWriteStream& stream, const unsigned char* bytes, std::size_t count);
  // 2 * count digits into count bytes, at most 1024 bytes per stream read.
  static void ReadHex(XIImageReadStream& stream, unsigned char* bytes, std::size_t count);
};

} // namespace Tandrel
