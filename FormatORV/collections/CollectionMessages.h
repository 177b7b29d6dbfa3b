// Index rules and messages common to every collection. Indexes are compared
// as unsigned numbers, so any negative index other than -1 is out of range.
#pragma once

namespace TdOrv {

constexpr const char* kBadGetIndex = "getOrvObject: Bad index value";
constexpr const char* kBadNewIndex = "newOrvObject: Bad index value";
constexpr const char* kBadRemoveIndex = "removeObject: Bad index value";
constexpr const char* kNothingToRemove = "removeObject: no more object to remove";
constexpr const char* kBadMoveIndex = "moveObject: Bad index value";
constexpr const char* kCantAllocate = "newOrvObject: Can't allocate object";
constexpr const char* kNoMemory = "No memory availiable";
constexpr const char* kGetObjectRange = "getObject: index out of range";

inline bool indexBelow(int index, int count) {
  return static_cast<unsigned>(index) < static_cast<unsigned>(count);
}

// An insertion index (-1 appends); false when out of range.
inline bool insertIndex(int& index, int count) {
  if (index == -1) index = count;
  return static_cast<unsigned>(index) <= static_cast<unsigned>(count);
}

// A removal index of the fast lists (-1 is the last element); the message of a
// refusal, or null when the index is good.
inline const char* fastRemoveIndex(int& index, int count) {
  if (index == -1) {
    if (count == 0) return kNothingToRemove;
    index = count - 1;
  }
  return indexBelow(index, count) ? nullptr : kBadRemoveIndex;
}

// Validates a move; true when elements must actually move.
inline bool moveAccepted(int from, int to, int count, bool& bad) {
  bad = false;
  if (from == to) return false;
  if (!indexBelow(from, count) || !indexBelow(to, count)) {
    bad = true;
    return false;
  }
  return true;
}

} // namespace TdOrv
