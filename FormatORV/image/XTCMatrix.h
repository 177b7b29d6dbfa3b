// Implements a matrix interface I (derived from XTIMatrix<T>) over an owned
// buffer of width * height values.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "OrvRaise.h"
#include "XTCRefCount.h"

namespace Tandrel {

template <class T, class I>
class XTCMatrix : public XTCRefCount<I> {
public:
  XTCMatrix() : mWidth(0), mHeight(0), mData(nullptr) {}
  ~XTCMatrix() override { delete[] mData; }

  unsigned int GetWidth() const override { return mWidth; }
  unsigned int GetHeight() const override { return mHeight; }
  T* GetData() override { return mData; }
  const T* GetData() const override { return mData; }

  T* GetAt(unsigned int column, unsigned int row) override {
    CheckIndex(column, row);
    return mData + Index(column, row);
  }
  const T* GetAt(unsigned int column, unsigned int row) const {
    CheckIndex(column, row);
    return mData + Index(column, row);
  }
  void SetAt(unsigned int column, unsigned int row, const T& value) override {
    CheckIndex(column, row);
    mData[Index(column, row)] = value;
  }

  // Output column x takes source column 0 for x = 0, else
  // ceil(x * width / newWidth) - 1; rows likewise. An empty source gives a
  // matrix of the requested size filled with zeros.
  I* Resample(unsigned int width, unsigned int height) const override {
    XTCMatrix* result = new XTCMatrix();
    try {
      result->Resize(width, height, nullptr);
      T* out = result->mData;
      const std::size_t count = static_cast<std::size_t>(width) * height;
      if (mWidth == 0 || mHeight == 0) {
        std::fill(out, out + count, T());
      } else if (count != 0) {
        std::vector<unsigned int> columns(width);
        for (unsigned int x = 0; x < width; ++x) columns[x] = SourceIndex(x, mWidth, width);
        for (unsigned int y = 0; y < height; ++y) {
          const T* source = mData + static_cast<std::size_t>(SourceIndex(y, mHeight, height)) * mWidth;
          for (unsigned int x = 0; x < width; ++x) *out++ = source[columns[x]];
        }
      }
    } catch (...) {
      delete result;
      throw;
    }
    result->AddRef();
    return result;
  }

  // Allocates width * height values, copies them from source when given
  // (otherwise they are left unset), then frees the old buffer.
  void Resize(unsigned int width, unsigned int height, const T* source) {
    const std::uint64_t count = static_cast<std::uint64_t>(width) * height;
    T* data = nullptr;
    if (count != 0) {
      if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
        TdOrv::raiseError("XTCMatrix::XTCMatrix - Can't allocate buffer");
      data = new (std::nothrow) T[static_cast<std::size_t>(count)];
      if (!data) TdOrv::raiseError("XTCMatrix::XTCMatrix - Can't allocate buffer");
      if (source) std::copy(source, source + count, data);
    }
    delete[] mData;
    mData = data;
    mWidth = width;
    mHeight = height;
  }

  // Frees the buffer and leaves a 0 x 0 matrix; never fails.
  void Clear() {
    delete[] mData;
    mData = nullptr;
    mWidth = 0;
    mHeight = 0;
  }

private:
  void CheckIndex(unsigned int column, unsigned int row) const {
    if (column >= mWidth || row >= mHeight) TdOrv::raiseAssertion("XTCMatrix::CheckIndex - Invalid index");
  }
  std::size_t Index(unsigned int column, unsigned int row) const {
    return column + static_cast<std::size_t>(row) * mWidth;
  }
  static unsigned int SourceIndex(unsigned int out, unsigned int sourceSize, unsigned int outSize) {
    if (out == 0) return 0;
    const std::uint64_t scaled = static_cast<std::uint64_t>(out) * sourceSize;
    return static_cast<unsigned int>((scaled + outSize - 1) / outSize - 1);
  }

  unsigned int mWidth;
  unsigned int mHeight;
  T* mData;
};

} // namespace Tandrel
