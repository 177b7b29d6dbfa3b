// A chess node: alternates its two sub-shaders (child 0 and child 1) in a
// checker pattern over a geometric volume.
#pragma once
#include "ITCENode.h"
#include "ITable.h"
#include "OrvTypes.h"

namespace TdOrv {

// Volumes of getGeometry/setGeometry.
enum EChessGeometry : int { eChessCylinder = 0, eChessSphere = 1, eChessCube = 2 };

class IChessNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  virtual const COrvVector* getOrigin() const = 0;
  virtual void setOrigin(const COrvVector& origin) = 0;
  virtual const COrvVector* getXAxis() const = 0;
  virtual void setXAxis(const COrvVector& axis) = 0;
  virtual const COrvVector* getYAxis() const = 0;
  virtual void setYAxis(const COrvVector& axis) = 0;
  virtual const COrvVector* getZAxis() const = 0;
  virtual void setZAxis(const COrvVector& axis) = 0;
  virtual const COrvVector* getSize() const = 0;
  virtual void setSize(const COrvVector& size) = 0;
  virtual const COrvVector* getProportion() const = 0;
  virtual void setProportion(const COrvVector& proportion) = 0;
  virtual bool getChecker() const = 0;
  virtual void setChecker(bool checker) = 0;
  virtual bool getSmooth() const = 0;
  virtual void setSmooth(bool smooth) = 0;
  // An EChessGeometry; any int is stored.
  virtual int getGeometry() const = 0;
  virtual void setGeometry(int geometry) = 0;
  // The embedded tables; they live and die with the node.
  virtual ITable* getTable1() = 0;
  virtual const ITable* getTable1() const = 0;
  virtual ITable* getTable2() = 0;
  virtual const ITable* getTable2() const = 0;
  virtual ITable* getTable3() = 0;
  virtual const ITable* getTable3() const = 0;

protected:
  ~IChessNode() {}
};

} // namespace TdOrv
