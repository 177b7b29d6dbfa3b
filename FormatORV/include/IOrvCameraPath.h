// A camera path: an animated camera moving along a polyline, steered by its
// keys, with its duration, speed and view information.
#pragma once
#include "COrvCamKey.h"
#include "IOrvViewInfo.h"
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvCameraPath {
public:
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual bool getViewFlags() const = 0;
  virtual void setViewFlags(bool flags) = 0;
  virtual bool getActive() const = 0;
  virtual void setActive(bool active) = 0;
  // Seconds, not negative; a negative duration is stored as 0 and reported.
  virtual double getDuration() const = 0;
  virtual void setDuration(double duration) = 0;
  // Extra images, not negative; a negative count is stored as 0 and reported.
  virtual int getNbXImage() const = 0;
  virtual void setNbXImage(int count) = 0;
  virtual bool getSpeedOn() const = 0;
  virtual void setSpeedOn(bool on) = 0;
  virtual double getSpeed() const = 0;
  virtual void setSpeed(double speed) = 0;
  virtual bool getPathClosed() const = 0;
  virtual void setPathClosed(bool closed) = 0;
  // The points of the polyline, in order.
  virtual TOrvObjectMgr<COrvVector>* getPoints() = 0;
  virtual const TOrvObjectMgr<COrvVector>* getPoints() const = 0;
  // The keys, in order.
  virtual TOrvObjectMgr<COrvCamKey>* getCamKeys() = 0;
  virtual const TOrvObjectMgr<COrvCamKey>* getCamKeys() const = 0;
  // Adds a "Camera.Path" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the path from its "Camera.Path" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual IOrvViewInfo* getViewInfo() = 0;
  virtual const IOrvViewInfo* getViewInfo() const = 0;
  virtual double getCurrentTime() const = 0;
  virtual void setCurrentTime(double time) = 0;
  virtual ~IOrvCameraPath() {}
};

} // namespace TdOrv
