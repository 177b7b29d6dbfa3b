// Identifiers: generation, comparison, and the record of identifier lists.
#pragma once
#include <cstring>

#include "OrvTypes.h"

namespace TdOrv {

// A newly generated identifier; raises "Can't create UUID" when the system can't make one.
COrvUUID newUUID();

inline bool isNullUUID(const COrvUUID& id) {
  static const COrvUUID zero{};
  return std::memcmp(&id, &zero, sizeof id) == 0;
}

inline bool sameUUID(const COrvUUID& a, const COrvUUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// An element of an identifier list, generated when the list creates it.
struct COrvUUIDX : COrvUUID {
  COrvUUIDX() : COrvUUID(newUUID()) {}
};

} // namespace TdOrv
