// A glazing node: a glass surface over the shader under it (child 0).
#pragma once
#include "ITCENode.h"

namespace TdOrv {

class IGlazingNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  virtual double getXScale() const = 0;
  virtual void setXScale(double scale) = 0;
  virtual double getYScale() const = 0;
  virtual void setYScale(double scale) = 0;
  virtual double getFlatness() const = 0;
  virtual void setFlatness(double flatness) = 0;
  virtual bool getTiltDetect() const = 0;
  virtual void setTiltDetect(bool detect) = 0;
  virtual double getTiltFactor() const = 0;
  virtual void setTiltFactor(double factor) = 0;

protected:
  ~IGlazingNode() {}
};

} // namespace TdOrv
