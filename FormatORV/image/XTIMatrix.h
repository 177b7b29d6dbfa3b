// The interface of a reference-counted matrix of values, stored row after row:
// the value of column c and row r is at index c + r * width.
#pragma once
#include "XIRefCount.h"

namespace Tandrel {

template <class T>
class XTIMatrix : public XIRefCount {
public:
  virtual unsigned int GetWidth() const = 0;
  virtual unsigned int GetHeight() const = 0;
  virtual T* GetData() = 0;
  virtual const T* GetData() const = 0;
  // Address of one value; raises "XTCMatrix::CheckIndex - Invalid index"
  // (assertion) outside the matrix.
  virtual T* GetAt(unsigned int column, unsigned int row) = 0;
  virtual void SetAt(unsigned int column, unsigned int row, const T& value) = 0;
  // A new matrix of the given size, nearest neighbour; the caller holds its
  // one reference.
  virtual XTIMatrix* Resample(unsigned int width, unsigned int height) const = 0;

protected:
  ~XTIMatrix() = default;
};

} // namespace Tandrel
