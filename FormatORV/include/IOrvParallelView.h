// A parallel view.
#pragma once

namespace TdOrv {

class IOrvParallelView {
public:
  virtual ~IOrvParallelView() {}
};

} // namespace TdOrv
