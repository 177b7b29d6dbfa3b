// PNG pictures written with stb_image_write (the build without libpng).
#include "ClosedOutput.h"
#include "PngEncode.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace orvtool {
namespace {

// Carries the file into the encoder's callback and the outcome back out, since the callback has no
// return value to report a failed write.
struct CPngSink {
  std::FILE* file;
  int failure = 0;  // errno of the first failed write
  bool failed = false;
};

// Receives the encoded data from stb. After a failed write further data is dropped, which keeps
// the errno of the first failure and leaves no gap in the middle of the output.
void sinkBytes(void* context, void* data, int size) {
  CPngSink* sink = static_cast<CPngSink*>(context);
  if (sink->failed || size <= 0) return;
  errno = 0;
  if (std::fwrite(data, 1, static_cast<std::size_t>(size), sink->file) != static_cast<std::size_t>(size)) {
    sink->failed = true;
    sink->failure = errno;
  }
}

} // namespace

bool encodePng(std::FILE* file, int width, int height, const unsigned int* pixels, std::string* error) {
  const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  bool opaque = true;
  // One pixel with a top byte other than 0xFF ends the loop and selects four channels for the
  // whole picture.
  for (std::size_t i = 0; i < count && opaque; ++i) opaque = (pixels[i] >> 24) == 0xFF;
  const std::size_t channels = opaque ? 3 : 4;
  // The encoder counts the filtered rows, one byte more each, in an int.
  if ((static_cast<unsigned long long>(width) * channels + 1) * static_cast<unsigned long long>(height) > 0x7FFFFFFFull) {
    *error = "the image is too large for PNG";
    return false;
  }
  std::vector<unsigned char> bytes;
  try {
    bytes.resize(count * channels);
  } catch (const std::bad_alloc&) {
    *error = "not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) + " image";
    return false;
  }
  unsigned char* out = bytes.data();
  for (std::size_t i = 0; i < count; ++i) {
    // Takes 0xAARRGGBB apart by shifts, so the byte order of the machine does not matter:
    // 0x80102030 gives 10 20 30 80.
    const unsigned int pixel = pixels[i];
    *out++ = static_cast<unsigned char>(pixel >> 16);
    *out++ = static_cast<unsigned char>(pixel >> 8);
    *out++ = static_cast<unsigned char>(pixel);
    if (!opaque) *out++ = static_cast<unsigned char>(pixel >> 24);
  }
  CPngSink sink{file};
  // Packed rows: 100 pixels with alpha make 400 bytes. The size check above ensures that this fits
  // an int.
  const int stride = static_cast<int>(static_cast<std::size_t>(width) * channels);
  const int made = stbi_write_png_to_func(sinkBytes, &sink, width, height, static_cast<int>(channels), bytes.data(),
                                          stride);
  // Tested before made, because the encoder's result does not tell whether the sink could write.
  // An error flag on the file without a recorded errno ends as "write error".
  if (sink.failed || std::ferror(file)) {
    // A failed write says why in the system's words.
    const int failure = sink.failure;
    *error = isClosedOutput(failure, file) ? std::string("output closed")
                              : failure != 0 ? std::string(std::strerror(failure)) : std::string("write error");
    return false;
  }
  if (!made) {
    *error = "not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) + " image";
    return false;
  }
  // Some bytes may still be in the stdio buffer at this point; for standard output
  // CPngWriter::write flushes them and checks the result.
  return true;
}

} // namespace orvtool
