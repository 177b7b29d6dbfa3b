// An array of T with room for 512 elements inside the object; a larger size
// takes its storage from the heap, freed with the array. Access is checked.
#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace TdOrv {

template <typename T>
class TOrvStackArray {
public:
  static constexpr std::size_t kInlineSize = 512;

  explicit TOrvStackArray(std::size_t size) : mSize(size) {
    if (size > kInlineSize) mHeap.reset(new T[size]());
  }
  TOrvStackArray(const TOrvStackArray&) = delete;
  TOrvStackArray& operator=(const TOrvStackArray&) = delete;

  T& operator[](std::size_t index) {
    if (index >= mSize) throw std::out_of_range("TOrvStackArray: Index out of bound");
    return data()[index];
  }
  const T& operator[](std::size_t index) const {
    if (index >= mSize) throw std::out_of_range("TOrvStackArray: Index out of bound");
    return data()[index];
  }

  T* data() { return mHeap ? mHeap.get() : mInline; }
  const T* data() const { return mHeap ? mHeap.get() : mInline; }
  std::size_t size() const { return mSize; }
  bool onHeap() const { return mHeap != nullptr; }

private:
  std::size_t mSize;
  T mInline[kInlineSize] = {};
  std::unique_ptr<T[]> mHeap;
};

} // namespace TdOrv
