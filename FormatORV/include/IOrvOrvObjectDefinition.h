// The definition of the document as an object.
#pragma once

namespace TdOrv {

class IOrvOrvObjectDefinition {
public:
  virtual ~IOrvOrvObjectDefinition() {}
};

} // namespace TdOrv
