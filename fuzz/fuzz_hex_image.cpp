// libFuzzer target of the hexadecimal image decoder. A decoded image is
// encoded again and must decode to the same pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "XCXMLImage.h"

namespace {

class ByteSource final : public Tandrel::XIImageReadStream {
public:
  ByteSource(const char* data, std::size_t size) : mData(data), mSize(size) {}
  std::size_t Read(char* buffer, std::size_t length) override {
    const std::size_t count = length < mSize - mPosition ? length : mSize - mPosition;
    std::memcpy(buffer, mData + mPosition, count);
    mPosition += count;
    return count;
  }

private:
  const char* mData;
  std::size_t mSize;
  std::size_t mPosition = 0;
};

class StringSink final : public Tandrel::XIImageWriteStream {
public:
  std::size_t Write(const char* bytes, std::size_t length) override {
    text.append(bytes, length);
    return length;
  }
  std::string text;
};

// Keeps each input within libFuzzer's memory limit; larger sizes take the
// same checked path as any other size.
constexpr std::uint64_t kFuzzMaxPixels = std::uint64_t(1) << 22;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Tandrel::XCXMLImage image;
  ByteSource source(reinterpret_cast<const char*>(data), size);
  try {
    image.Decode(source, kFuzzMaxPixels);
  } catch (const std::runtime_error&) {
    if (image.GetWidth() != 0 || image.GetHeight() != 0 || image.GetData()) std::abort();
    return 0;
  }

  StringSink sink;
  image.Encode(sink);
  Tandrel::XCXMLImage again;
  ByteSource encoded(sink.text.data(), sink.text.size());
  if (image.GetWidth() == 0 || image.GetHeight() == 0) {
    if (!sink.text.empty()) std::abort();
    return 0;
  }
  again.Decode(encoded, kFuzzMaxPixels);
  const std::size_t count = std::size_t(image.GetWidth()) * image.GetHeight();
  if (again.GetWidth() != image.GetWidth() || again.GetHeight() != image.GetHeight() ||
      std::memcmp(again.GetData(), image.GetData(), count * sizeof(unsigned int)) != 0)
    std::abort();
  return 0;
}
