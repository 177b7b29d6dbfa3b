// The reference count of shader nodes and tables: addRef and release, and a
// virtual destructor as the last slot. An object destroyed while references
// remain (an embedded one whose owner went away) says so on the diagnostic channel.
#pragma once
#include "Diagnostics.h"

namespace TdOrv {

template <class T>
class TOrvRefCount : public T {
public:
  void addRef() override { ++mRefCount; }
  void release() override {
    if (--mRefCount == 0) delete this;
  }
  virtual ~TOrvRefCount() {
    if (mRefCount != 0) emitDiagnostic(0, "Object deleted with a non zero ref count");
  }
  int refCount() const { return mRefCount; }

private:
  int mRefCount = 0;
};

} // namespace TdOrv
