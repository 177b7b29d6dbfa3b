/*
 * Copies sixteen generated bytes unchanged into an identifier, or raises when generation fails.
 */
#include "OrvUUID.h"

#include "OrvPlatform.h"
#include "OrvRaise.h"

namespace TdOrv {

COrvUUID newUUID() {
  unsigned char bytes[16];
  if (!Platform::createGuid(bytes)) raiseError("Can't create UUID");
  COrvUUID id;
  std::memcpy(&id, bytes, sizeof id);
  return id;
}

} // namespace TdOrv
