// A turbulence node: perturbs the shader under it (child 0).
#pragma once
#include "ITCENode.h"
#include "ITable.h"
#include "OrvTypes.h"

namespace TdOrv {

class ITurbulenceNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  virtual const COrvVector* getOrigin() const = 0;
  virtual void setOrigin(const COrvVector& origin) = 0;
  virtual const COrvVector* getAmplitude() const = 0;
  virtual void setAmplitude(const COrvVector& amplitude) = 0;
  virtual const COrvVector* getDirection() const = 0;
  virtual void setDirection(const COrvVector& direction) = 0;
  virtual double getSize() const = 0;
  virtual void setSize(double size) = 0;
  // The embedded table; it lives and dies with the node.
  virtual ITable* getTable() = 0;
  virtual const ITable* getTable() const = 0;

protected:
  ~ITurbulenceNode() {}
};

} // namespace TdOrv
