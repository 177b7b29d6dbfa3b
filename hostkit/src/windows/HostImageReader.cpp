// PNG and JPEG textures decoded with stb_image.
#include "HostImageReader.h"

#include <cstdio>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace HostKit {
namespace {

constexpr UInt64 kMaxPixels = UInt64(1) << 26;
constexpr long kMaxFileBytes = 1L << 30;

bool readAll(std::FILE* file, std::vector<unsigned char>& bytes) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  long size = std::ftell(file);
  if (size < 0 || size > kMaxFileBytes || std::fseek(file, 0, SEEK_SET) != 0) return false;
  bytes.resize(static_cast<size_t>(size));
  return std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
}

bool decode(const std::vector<unsigned char>& bytes, HostImage& image, std::string& message) {
  int width = 0, height = 0, channels = 0;
  const int length = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
    message = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown error";
    return false;
  }
  if (width <= 0 || height <= 0 || static_cast<UInt64>(width) * static_cast<UInt64>(height) > kMaxPixels) {
    message = "image too large or empty";
    return false;
  }
  stbi_uc* rgba = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
  if (rgba == nullptr) {
    message = stbi_failure_reason() != nullptr ? stbi_failure_reason() : "unknown error";
    return false;
  }
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    const stbi_uc* p = rgba + i * 4;
    image.pixels[i] = static_cast<UInt32>(p[2]) | static_cast<UInt32>(p[1]) << 8 | static_cast<UInt32>(p[0]) << 16 |
                      static_cast<UInt32>(p[3]) << 24;
  }
  stbi_image_free(rgba);
  return true;
}

} // namespace

bool readHostImage(const std::string& path, HostImage& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot open image file " + path;
    return false;
  }
  std::vector<unsigned char> bytes;
  bool read = readAll(file, bytes);
  std::fclose(file);
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const bool png = read && bytes.size() >= 8 && std::memcmp(bytes.data(), kPng, 8) == 0;
  const bool jpeg = read && bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
  if (!png && !jpeg) {
    error = "not a PNG or JPEG file: " + path;
    return false;
  }
  std::string message;
  if (decode(bytes, image, message)) return true;
  if (png && message == "image too large or empty")
    error = "PNG image too large or empty: " + path;
  else
    error = std::string(png ? "cannot decode PNG file " : "cannot decode JPEG file ") + path + ": " + message;
  return false;
}

} // namespace HostKit
