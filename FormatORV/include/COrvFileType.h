// A file type the library reads or writes, for file dialogs and registration.
#pragma once
#include <cstdint>

namespace TdOrv {

struct COrvFileType {
  const char* extension;  // with its leading dot
  std::int32_t fileType;  // four characters, first in the lowest byte
  std::int32_t creator;   // same storage rule
  std::int32_t kind;      // 6 in every entry
  const char* name;       // display name
};

} // namespace TdOrv
