// A key of a camera path: what the camera does from a point of the path on.
// Clipping setters clip silently.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class COrvCamKey {
public:
  // 0 to 360.
  virtual double getPitch() const = 0;
  virtual void setPitch(double pitch) = 0;
  // 0 to 180.
  virtual double getFocal() const = 0;
  virtual void setFocal(double focal) = 0;
  // 0 "Timing", 1 "Path", 2 "Local", 3 "Global", 4 "Target".
  virtual int getKeyType() const = 0;
  virtual void setKeyType(int type) = 0;
  virtual int getFadingDuration() const = 0;
  virtual void setFadingDuration(int duration) = 0;
  virtual int getFadingNbImages() const = 0;
  virtual void setFadingNbImages(int count) = 0;
  virtual double getHorizontalAngle() const = 0;
  virtual void setHorizontalAngle(double angle) = 0;
  virtual double getVerticalAngle() const = 0;
  virtual void setVerticalAngle(double angle) = 0;
  // 0 to 1.
  virtual double getAnticipation() const = 0;
  virtual void setAnticipation(double anticipation) = 0;
  // Not negative: a negative section is stored as 0 and answers false.
  virtual int getBezierSection() const = 0;
  virtual bool setBezierSection(int section) = 0;
  // 0 to 1.
  virtual double getBezierT() const = 0;
  virtual void setBezierT(double t) = 0;
  // Not negative: a negative transition is stored as 0 and answers false.
  virtual int getBezierTransition() const = 0;
  virtual bool setBezierTransition(int transition) = 0;
  // 0 to 1.
  virtual double getBezierTransitionT() const = 0;
  virtual void setBezierTransitionT(double t) = 0;
  virtual const COrvVector* getTarget() const = 0;
  virtual void setTarget(const COrvVector& target) = 0;
  virtual ~COrvCamKey() {}
};

} // namespace TdOrv
