// The host's basic types. Texts the host hands over are in the system code
// page (Windows-1252); four-character codes keep their first character in the
// lowest byte.
#pragma once
#include <cstddef>
#include <cstdint>

using Int8 = std::int8_t;
using UInt8 = std::uint8_t;
using Int16 = std::int16_t;
using UInt16 = std::uint16_t;
using Int32 = std::int32_t;
using UInt32 = std::uint32_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using USize = std::uint32_t;
using GSSize = std::int32_t;
using GSErrCode = std::int32_t;
using GSType = std::uint32_t;
using GSPtr = char*;
using GSConstPtr = const char*;
using GSHandle = char**;
using GSConstHandle = const char* const*;

constexpr GSErrCode NoError = 0;

// "TEXT" -> 'T' | 'E' << 8 | 'X' << 16 | 'T' << 24.
constexpr GSType GSTypeCode(const char (&code)[5]) {
  return static_cast<GSType>(static_cast<unsigned char>(code[0])) |
         static_cast<GSType>(static_cast<unsigned char>(code[1])) << 8 |
         static_cast<GSType>(static_cast<unsigned char>(code[2])) << 16 |
         static_cast<GSType>(static_cast<unsigned char>(code[3])) << 24;
}
