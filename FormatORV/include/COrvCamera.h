// A perspective camera: position, target, roll and focal length, view flags,
// and the records every view carries (view information, rendering options,
// insertion object). The client never deletes what the camera hands out.
#pragma once
#include "COrvCameraExObsolete.h"
#include "IOrvInsertionObject.h"
#include "IOrvViewInfo.h"
#include "IOrvViewOpt.h"
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvCamera {
public:
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual const COrvVector* getPosition() const = 0;
  virtual void setPosition(const COrvVector& position) = 0;
  virtual const COrvVector* getTarget() const = 0;
  virtual void setTarget(const COrvVector& target) = 0;
  // Bit 0 of the view flags.
  virtual bool isCurrent() const = 0;
  // Makes this camera the only current one of its collection.
  virtual void setCurrent() = 0;
  // Bit 1 of the view flags.
  virtual bool getViewFlag2() const = 0;
  virtual void setViewFlag2(bool flag) = 0;
  // Radians, brought into [0, 2 pi] by whole turns.
  virtual double getRoll() const = 0;
  virtual void setRoll(double roll) = 0;
  // 0 to 180; a clipped value is reported.
  virtual double getFocal() const = 0;
  virtual void setFocal(double focal) = 0;
  // The camera as clients of revisions 3 to 5 see it; null for other revisions.
  virtual COrvCameraExObsolete* getCameraEx(int version) = 0;
  virtual const COrvCameraExObsolete* getCameraEx(int version) const = 0;
  // Adds a "Perspective.View" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the camera from its "Perspective.View" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual int getViewFlags() const = 0;
  virtual void setViewFlags(int flags) = 0;
  virtual IOrvViewInfo* getViewInfo() = 0;
  virtual const IOrvViewInfo* getViewInfo() const = 0;
  virtual IOrvViewOpt* getRenderingOpt() = 0;
  virtual const IOrvViewOpt* getRenderingOpt() const = 0;
  virtual IOrvInsertionObject* getInsertionObject() = 0;
  virtual const IOrvInsertionObject* getInsertionObject() const = 0;
  virtual ~COrvCamera() {}
};

} // namespace TdOrv
