// Options of sun studies.
#pragma once

namespace TdOrv {

class COrvHeliodonOpt {
public:
  virtual ~COrvHeliodonOpt() {}
};

} // namespace TdOrv
