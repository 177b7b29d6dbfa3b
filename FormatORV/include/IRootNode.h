// The root of a material's shader tree. It is part of the material and is not
// counted: take no references to it. Child 0 is the top of the shader.
#pragma once
#include "ITCENode.h"

namespace TdOrv {

class IRootNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;
  // Hands the text to the owning document's messages (nothing without one).
  virtual void reportMessage(const char* text) = 0;

protected:
  ~IRootNode() {}
};

} // namespace TdOrv
