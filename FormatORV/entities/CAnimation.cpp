/*
 * Copies a camera path and converts it to and from its element, with points, keys and view
 * information. Reading goes through the setters, so a negative duration or image count in a file
 * is clipped and reported like one from a caller, while copying assigns the fields directly and
 * reports nothing. The document that gets the messages is the parent collection's, and is null
 * without a parent.
 */
#include "CAnimation.h"

#include "ClipMessage.h"
#include "SchemaGuard.h"
#include "ViewInfoSchema.h"

namespace TdOrv {

// document() reads mParent, so mParent has to stay declared ahead of the lists and the view
// information: members are initialised in declaration order.
CAnimation::CAnimation(CBaseObjectMgr* parent)
    : mParent(parent), mPoints(document()), mKeys(document()), mViewInfo(document()) {}

void CAnimation::setDuration(double duration) {
  // Not a number counts as negative.
  if (duration >= 0) {
    mDuration = duration;
    return;
  }
  // Both -1 and not a number end here, and the 0 is in place before the document hears of it.
  mDuration = 0;
  reportClipped(document(), "setDuration");
}

void CAnimation::setNbXImage(int count) {
  if (count >= 0) {
    mNbXImage = count;
    return;
  }
  mNbXImage = 0;
  reportClipped(document(), "setNbXImage");
}

void CAnimation::copyFrom(const CAnimation& other) {
  // The lists are emptied before they are refilled from the other path, so a self-copy would lose
  // them.
  if (&other == this) return;
  mName = other.mName;
  mViewFlags = other.mViewFlags;
  mActive = other.mActive;
  mDuration = other.mDuration;
  mNbXImage = other.mNbXImage;
  mSpeedOn = other.mSpeedOn;
  mSpeed = other.mSpeed;
  mPathClosed = other.mPathClosed;
  while (mPoints.count() > 0) mPoints.removeObject(-1);
  // The cast assigns just the vector part of the new point; anything else in it stays as append
  // made it.
  for (int i = 0; i < other.mPoints.count(); ++i) static_cast<COrvVector&>(*mPoints.append()) = *other.mPoints.item(i);
  while (mKeys.count() > 0) mKeys.removeObject(-1);
  for (int i = 0; i < other.mKeys.count(); ++i) mKeys.append()->copyFrom(*other.mKeys.item(i));
  mViewInfo.copyFrom(other.mViewInfo);
  mCurrentTime = other.mCurrentTime;
}

TandrelXML::XIXMLElement* CAnimation::writeXML(CXMLCursor parent) const {
  CXMLCursor path = parent.at(parent.add("Camera.Path"));
  path.putString("Name", mName.c_str());
  path.putBool("View.Flags", mViewFlags);
  path.putBool("Active", mActive);
  path.putDouble("Movie.Duration", mDuration);
  path.putInt("Nb.Images.Extra", mNbXImage);
  path.putBool("Speed.On", mSpeedOn);
  path.putDouble("Speed", mSpeed);
  path.putBool("Path.Closed", mPathClosed);
  CXMLCursor points = path.at(path.add("Points"));
  // Points are written in list order, which is the order readXML restores.
  for (int i = 0; i < mPoints.count(); ++i) points.putVector("Point", *mPoints.item(i));
  CXMLCursor keys = path.at(path.add("Camera.Keys"));
  for (int i = 0; i < mKeys.count(); ++i) mKeys.item(i)->writeXML(keys);
  putViewInfo(path, mViewInfo);
  path.putDouble("Current.Time", mCurrentTime);
  return path.element();
}

void CAnimation::readXML(const CXMLCursor& path) {
  setName(path.getString("Name"));
  setViewFlags(path.getBool("View.Flags"));
  setActive(path.getBool("Active"));
  setDuration(path.getDouble("Movie.Duration"));
  setNbXImage(path.getInt("Nb.Images.Extra"));
  setSpeedOn(path.getBool("Speed.On"));
  setSpeed(path.getDouble("Speed"));
  setPathClosed(path.getBool("Path.Closed"));
  // Both containers are required before either list is emptied, so a file lacking one raises with
  // the old points and keys intact. The plain values above have already been replaced by then.
  CXMLCursor points = path.at(path.require("Points"));
  CXMLCursor keys = path.at(path.require("Camera.Keys"));
  while (mPoints.count() > 0) mPoints.removeObject(-1);
  // Siblings with other names are skipped, and an empty container gives an empty list.
  for (TandrelXML::XIXMLElement* point = points.find("Point"); point; point = point->GetNextSameName())
    static_cast<COrvVector&>(*mPoints.append()) = points.vectorOf(point);
  while (mKeys.count() > 0) mKeys.removeObject(-1);
  // A key is appended before it is read, so one that fails remains as the last item.
  for (TandrelXML::XIXMLElement* key = keys.find("Camera.Key"); key; key = key->GetNextSameName())
    mKeys.append()->readXML(keys.at(key));
  // A missing view information raises only here, after the new points and keys are in place.
  readViewInfo(path.at(path.require("View.Info")), mViewInfo);
  setCurrentTime(path.getDouble("Current.Time"));
}

TandrelXML::XIXMLElement* CAnimation::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(document(), "IOrvCameraPath::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(document(), p)); });
}

bool CAnimation::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(document(), "IOrvCameraPath::initWithXML", parent, "Camera.Path",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(document(), e)); });
}

} // namespace TdOrv
