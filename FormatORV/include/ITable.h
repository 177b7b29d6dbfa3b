// A table of single-precision values shown by a shader node (chess and
// turbulence nodes). Tables live and die with their node: use the pointer the
// node returns and do not count references to it.
#pragma once

namespace TdOrv {

class ITable {
public:
  virtual void addRef() = 0;
  virtual void release() = 0;
  virtual int getSize() = 0;
  // Keeps the first min(old, size) values; new entries are 0.
  virtual void setSize(int size) = 0;
  // 0 outside 0..size-1.
  virtual float getValue(int index) = 0;
  // Ignored outside 0..size-1.
  virtual void setValue(int index, float value) = 0;

protected:
  ~ITable() {}
};

} // namespace TdOrv
