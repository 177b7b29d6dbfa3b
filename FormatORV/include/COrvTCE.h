// A material's shader: its identity, its root node and the node factory.
#pragma once
#include "IOrvString.h"
#include "IRootNode.h"
#include "ITCENode.h"
#include "OrvTypes.h"
#include "TOrvRef.h"

namespace TdOrv {

class COrvTCE {
public:
  // URL of the shader file the shader comes from.
  virtual const char* getURL() const = 0;
  virtual void setURL(const char* url) = 0;
  virtual const COrvUUID* getShaderId() const = 0;
  virtual void setShaderId(const COrvUUID& id) = 0;
  // The shader's display name, changed in place.
  virtual IOrvString* getShaderName() = 0;
  virtual const IOrvString* getShaderName() const = 0;
  virtual IRootNode* getRootNode() = 0;
  virtual const IRootNode* getRootNode() const = 0;
  // A new unattached node of the kind (its parent is the root), in a handle
  // holding one reference; empty for eRootNode or an unknown kind.
  virtual TOrvRef<ITCENode> createNode(ENodeType type) = 0;

protected:
  ~COrvTCE() {}
};

} // namespace TdOrv
