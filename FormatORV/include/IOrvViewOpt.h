// Rendering and compression options of one kind of view.
#pragma once

namespace TdOrv {

class IOrvViewOpt {
public:
  virtual ~IOrvViewOpt() {}
};

} // namespace TdOrv
