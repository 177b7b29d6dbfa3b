/*
 * Keeps host strings in a growing array whose positions match the host's item numbers. Position 0
 * holds an empty string, so item 1 sits at position 1. Growth goes through reserve, and mSize
 * counts only slots that were filled.
 */
#include "StringList.h"

#include <new>

#include "ACAPinc.h"

namespace VEL {
namespace {

constexpr GSErrCode kOutOfMemory = -108;

const GS::String& emptyText() {
  static const GS::String empty;
  return empty;
}

} // namespace

StringList::StringList(const StringList& other) { *this = other; }

StringList& StringList::operator=(const StringList& other) {
  if (this == &other) return *this;
  clear();
  if (other.mSize > 0) {
    if (reserve(other.mCapacity) != NoError) throw std::bad_alloc();
    for (std::size_t i = 0; i < other.mSize; ++i) mItems[i] = other.mItems[i];
    // Set last, so a copy that throws leaves a list that reads as empty.
    mSize = other.mSize;
  }
  return *this;
}

GSErrCode StringList::reserve(std::size_t capacity) {
  std::unique_ptr<GS::String[]> items(new (std::nothrow) GS::String[capacity]);
  if (!items) return kOutOfMemory;
  try {
    // Fills the new array before replacing the old one, so a failure leaves the list as it was.
    for (std::size_t i = 0; i < mSize; ++i) items[i] = mItems[i];
  } catch (...) {
    return kOutOfMemory;
  }
  mItems = std::move(items);
  mCapacity = capacity;
  return NoError;
}

GSErrCode StringList::append(const GS::String& text) {
  if (mSize == mCapacity) {
    GSErrCode error = reserve(mCapacity == 0 ? kFirstCapacity : 2 * mCapacity);
    if (error != NoError) return error;
  }
  try {
    mItems[mSize] = text;
  } catch (...) {
    return kOutOfMemory;
  }
  ++mSize;
  return NoError;
}

GSErrCode StringList::load(Int32 list, RSType kind) {
  clear();
  GSErrCode error = append(GS::String());
  struct OwnModule {
    // Makes the add-on's own resources current for the reads; the destructor restores the previous
    // module.
    GSResModule previous = ACAPI_UseOwnResModule();
    ~OwnModule() { ACAPI_ResetResModule(previous); }
  } own;
  GS::String text;
  // The first missing item ends the list, so items 1, 2 and 4 would load only 1 and 2.
  for (Int32 item = 1; error == NoError && RSGetIndString(&text, list, item, kind); ++item) error = append(text);
  return error;
}

const GS::String& StringList::operator[](std::size_t position) const {
  return position < mSize ? mItems[position] : emptyText();
}

void StringList::clear() {
  mItems.reset();
  mSize = 0;
  mCapacity = 0;
}

} // namespace VEL
