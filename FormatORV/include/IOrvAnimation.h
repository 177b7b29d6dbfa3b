// An animation: camera paths with their rendering options and the index of
// the current path.
#pragma once
#include "IOrvCameraPath.h"
#include "IOrvViewOpt.h"
#include "TOrvObjectMgr.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvAnimation {
public:
  // Adds an "Animation" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the animation from its "Animation" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual TOrvObjectMgr<IOrvCameraPath>* getCameraPaths() = 0;
  virtual const TOrvObjectMgr<IOrvCameraPath>* getCameraPaths() const = 0;
  // An index into the paths; a bad index is brought into range and reported.
  virtual int getCurrentPath() const = 0;
  virtual void setCurrentPath(int index) = 0;
  virtual IOrvViewOpt* getRenderingOpt() = 0;
  virtual const IOrvViewOpt* getRenderingOpt() const = 0;
  virtual ~IOrvAnimation() {}
};

} // namespace TdOrv
