/*
 * Both functions work on the raw bytes of the identifier, so storage order decides the text and
 * byte equality decides whether it is null.
 */
#include "UuidText.h"

#include <cstring>

namespace orvtool {

std::string uuidText(const TdOrv::COrvUUID& uuid) {
  unsigned char bytes[sizeof uuid];
  std::memcpy(bytes, &uuid, sizeof uuid);
  static const char kDigits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char byte : bytes) {
    // High half first: 0x3F gives "3F", and 0x0A keeps its leading zero as "0A".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

bool isNullUuid(const TdOrv::COrvUUID& uuid) {
  static const TdOrv::COrvUUID kNull = {};
  return std::memcmp(&uuid, &kNull, sizeof uuid) == 0;
}

} // namespace orvtool
