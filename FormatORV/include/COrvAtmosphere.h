// The scene's atmosphere (fog).
#pragma once

namespace TdOrv {

class COrvAtmosphere {
public:
  virtual ~COrvAtmosphere() {}
};

} // namespace TdOrv
