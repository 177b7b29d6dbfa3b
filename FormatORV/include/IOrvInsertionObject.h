// The insertion object of the perspective tools.
#pragma once

namespace TdOrv {

class IOrvInsertionObject {
public:
  virtual ~IOrvInsertionObject() {}
};

} // namespace TdOrv
