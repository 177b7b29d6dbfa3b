// A float table of a shader node.
#pragma once
#include <utility>
#include <vector>

#include "ITable.h"
#include "TOrvFrontier.h"
#include "TOrvRefCount.h"

namespace TdOrv {

// Stores a float array whose length changes through setSize, setValues or assignment; an index
// outside it reads as 0 and a write there is dropped.
class CTable : public TOrvRefCount<TOrvFrontier<ITable>> {
public:
  CTable() = default;
  // The reference count is not copied: the new table starts at zero.
  CTable(const CTable& other) : mValues(other.mValues) {}
  CTable& operator=(const CTable& other) {
    mValues = other.mValues;
    return *this;
  }

  int getSize() override { return static_cast<int>(mValues.size()); }
  // A negative size empties the table; {1, 2} set to size 3 becomes {1, 2, 0}.
  void setSize(int size) override { mValues.resize(size < 0 ? 0 : static_cast<std::size_t>(size), 0.0f); }
  float getValue(int index) override {
    return index < 0 || index >= getSize() ? 0.0f : mValues[static_cast<std::size_t>(index)];
  }
  void setValue(int index, float value) override {
    if (index >= 0 && index < getSize()) mValues[static_cast<std::size_t>(index)] = value;
  }

  // The values at once (persistence and copies).
  const std::vector<float>& values() const { return mValues; }
  void setValues(std::vector<float> values) { mValues = std::move(values); }

private:
  std::vector<float> mValues;
};

} // namespace TdOrv
