// A material.
#pragma once

namespace TdOrv {

class COrvProperty {
public:
  virtual ~COrvProperty() {}
};

} // namespace TdOrv
