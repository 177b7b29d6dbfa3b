// The identifier of the default light group, "F092CFC9DFD311D88A90000D933587A4"
// in text form: every new light lists it as its only group, every new light
// group and view information record starts with it.
#pragma once
#include <cstring>

#include "OrvTypes.h"

namespace TdOrv {

inline COrvUUID defaultLightsGroupID() {
  // The sixteen bytes in storage order, as the text form gives them.
  static const unsigned char bytes[16] = {0xF0, 0x92, 0xCF, 0xC9, 0xDF, 0xD3, 0x11, 0xD8,
                                          0x8A, 0x90, 0x00, 0x0D, 0x93, 0x35, 0x87, 0xA4};
  COrvUUID id;
  std::memcpy(&id, bytes, sizeof id);
  return id;
}

} // namespace TdOrv
