#include "TemplateOption.h"

#include <cstring>

namespace Velhost {
namespace {

// The add-on's options record: its size and the offsets velhost sets.
constexpr std::size_t kRecordSize = 284;
constexpr std::size_t kUseTemplate = 0, kPath = 8, kPathSize = 256;
constexpr std::size_t kFirstRow = 268, kSun = 274, kAdditionalInfo = 275, kFormat = 276, kNativeExport = 280;
constexpr int kRows = 6;

void putInt32(std::vector<char>& bytes, std::size_t at, int value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((static_cast<unsigned>(value) >> (8 * i)) & 0xFF);
}

} // namespace

bool applyTemplateOption(HostKit::HostPreferences& preferences, const std::string& ansiPath, int handler,
                         std::string& error) {
  if (ansiPath.empty() || ansiPath.size() >= kPathSize) {
    error = "--template needs a path of 1 to 255 bytes";
    return false;
  }
  const bool native = handler != 2;
  std::vector<char>& bytes = preferences.bytes;
  if (bytes.size() != kRecordSize) {
    bytes.assign(kRecordSize, 0);
    for (int row = 0; row < kRows; ++row) bytes[kFirstRow + row] = 3;
    bytes[kSun] = 1;
    bytes[kAdditionalInfo] = 1;
    putInt32(bytes, kFormat, native ? 4 : 3);
    bytes[kNativeExport] = native ? 1 : 0;
  }
  preferences.version = native ? 1 : 4;
  bytes[kUseTemplate] = 1;
  std::memset(&bytes[kPath], 0, kPathSize);
  std::memcpy(&bytes[kPath], ansiPath.data(), ansiPath.size());
  return true;
}

} // namespace Velhost
