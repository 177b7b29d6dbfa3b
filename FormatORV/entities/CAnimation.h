// A camera path of an animation: a polyline of points and a list of camera
// keys, with duration and speed settings and its own view information. The
// duration and the extra image count are not negative; a negative value is
// stored as 0 and reported to the document.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "CCamKey.h"
#include "COrvViewInfo.h"
#include "CPoint.h"
#include "CXMLCursor.h"
#include "IOrvCameraPath.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CAnimation : public TOrvFrontier<IOrvCameraPath> {
public:
  using CPathPoints = TObjectMgr<CPoint, COrvVector>;
  using CCamKeys = TObjectMgr<CCamKey, COrvCamKey>;

  explicit CAnimation(CBaseObjectMgr* parent);
  CAnimation(const CAnimation&) = delete;
  CAnimation& operator=(const CAnimation&) = delete;
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  bool getViewFlags() const override { return mViewFlags; }
  void setViewFlags(bool flags) override { mViewFlags = flags; }
  bool getActive() const override { return mActive; }
  void setActive(bool active) override { mActive = active; }
  double getDuration() const override { return mDuration; }
  void setDuration(double duration) override;
  int getNbXImage() const override { return mNbXImage; }
  void setNbXImage(int count) override;
  bool getSpeedOn() const override { return mSpeedOn; }
  void setSpeedOn(bool on) override { mSpeedOn = on; }
  double getSpeed() const override { return mSpeed; }
  void setSpeed(double speed) override { mSpeed = speed; }
  bool getPathClosed() const override { return mPathClosed; }
  void setPathClosed(bool closed) override { mPathClosed = closed; }
  TOrvObjectMgr<COrvVector>* getPoints() override { return &mPoints; }
  const TOrvObjectMgr<COrvVector>* getPoints() const override { return &mPoints; }
  TOrvObjectMgr<COrvCamKey>* getCamKeys() override { return &mKeys; }
  const TOrvObjectMgr<COrvCamKey>* getCamKeys() const override { return &mKeys; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  IOrvViewInfo* getViewInfo() override { return &mViewInfo; }
  const IOrvViewInfo* getViewInfo() const override { return &mViewInfo; }
  double getCurrentTime() const override { return mCurrentTime; }
  void setCurrentTime(double time) override { mCurrentTime = time; }

  // Adds a "Camera.Path" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads from a "Camera.Path" element; the points and keys are replaced by
  // those of the file. Raises on failure.
  void readXML(const CXMLCursor& element);

  CPathPoints& points() { return mPoints; }
  CCamKeys& keys() { return mKeys; }
  COrvViewInfo& viewInfo() { return mViewInfo; }

  // Takes every value of the other path, its points, keys and view
  // information included; the collection stays. Raises when memory runs out.
  void copyFrom(const CAnimation& other);

private:
  CBaseObjectMgr* mParent;
  std::string mName{"Sequence 0"};
  bool mViewFlags = false;
  bool mActive = true;
  double mDuration = 4.0;
  int mNbXImage = 0;
  bool mSpeedOn = false;
  double mSpeed = 0;
  bool mPathClosed = true;
  CPathPoints mPoints;
  CCamKeys mKeys;
  COrvViewInfo mViewInfo;
  double mCurrentTime = 0;
};

} // namespace TdOrv
