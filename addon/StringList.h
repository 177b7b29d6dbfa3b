// VEL::StringList: a growable array of texts. It starts empty without
// storage; the first append reserves room for 100 texts and every later
// overflow doubles the room. Lists loaded from the add-on's resources start
// with an empty item 0, so that positions equal the resource item numbers.
#pragma once
#include <cstddef>
#include <memory>

#include "GSString.h"
#include "RSResources.h"

namespace VEL {

class StringList {
public:
  static constexpr std::size_t kFirstCapacity = 100;

  StringList() = default;
  StringList(const StringList& other);
  StringList& operator=(const StringList& other);
  StringList(StringList&&) noexcept = default;
  StringList& operator=(StringList&&) noexcept = default;

  // NoError, or -108 when the room could not be had (the list is unchanged).
  GSErrCode append(const GS::String& text);
  // Replaces the content with an empty item 0 and the items of resource list
  // `list`, read with the add-on's resource module made current. -108 when
  // the room could not be had.
  GSErrCode load(Int32 list, RSType kind = RSStringListType);

  std::size_t size() const { return mSize; }
  std::size_t capacity() const { return mCapacity; }
  // The text at position; the empty text beyond the end.
  const GS::String& operator[](std::size_t position) const;
  void clear();

private:
  GSErrCode reserve(std::size_t capacity);

  std::unique_ptr<GS::String[]> mItems;
  std::size_t mSize = 0;
  std::size_t mCapacity = 0;
};

} // namespace VEL
