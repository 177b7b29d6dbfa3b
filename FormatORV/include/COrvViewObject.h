// A view object.
#pragma once

namespace TdOrv {

class COrvViewObject {
public:
  virtual ~COrvViewObject() {}
};

} // namespace TdOrv
