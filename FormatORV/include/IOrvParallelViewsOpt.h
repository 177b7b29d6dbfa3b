// Rendering options of parallel views.
#pragma once

namespace TdOrv {

class IOrvParallelViewsOpt {
public:
  virtual ~IOrvParallelViewsOpt() {}
};

} // namespace TdOrv
