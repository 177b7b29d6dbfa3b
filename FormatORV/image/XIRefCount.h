// The reference counting interface of the image toolkit's shared objects.
#pragma once

namespace Tandrel {

class XIRefCount {
public:
  // Both answer the count after the change.
  virtual unsigned int AddRef() = 0;
  // Destroys the object when the last reference goes.
  virtual unsigned int Release() = 0;

protected:
  ~XIRefCount() = default;
};

} // namespace Tandrel
