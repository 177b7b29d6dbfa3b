/*
 * Keeps a camera key's values within their limits as they are set, and moves the key to and from a
 * "Camera.Key" element. The reader goes through the same setters as callers do, so a loaded key
 * obeys the same limits as an edited one. The writer and the copy use the fields directly and
 * check nothing.
 */
#include "CCamKey.h"

#include "ValueClip.h"

namespace TdOrv {

// Angles are clipped, not wrapped: a pitch of -10 is stored as 0 and 370 as 360.
void CCamKey::setPitch(double pitch) { mPitch = clipOrLow(pitch, 0.0, 360.0); }
void CCamKey::setFocal(double focal) { mFocal = clipOrLow(focal, 0.0, 180.0); }
void CCamKey::setAnticipation(double anticipation) { mAnticipation = clipOrLow(anticipation, 0.0, 1.0); }
void CCamKey::setBezierT(double t) { mBezierT = clipOrLow(t, 0.0, 1.0); }
void CCamKey::setBezierTransitionT(double t) { mBezierTransitionT = clipOrLow(t, 0.0, 1.0); }

// The answer tells whether the index was taken as given: -3 stores 0 and answers false, while 0
// itself answers true. There is no upper limit here.
bool CCamKey::setBezierSection(int section) {
  mBezierSection = section < 0 ? 0 : section;
  return section >= 0;
}

bool CCamKey::setBezierTransition(int transition) {
  mBezierTransition = transition < 0 ? 0 : transition;
  return transition >= 0;
}

TandrelXML::XIXMLElement* CCamKey::writeXML(CXMLCursor parent) const {
  CXMLCursor key = parent.at(parent.add("Camera.Key"));
  key.putDouble("Pitch", mPitch);
  key.putDouble("Focal", mFocal);
  key.putLabel("Key.Type", mKeyType, Labels::kCameraKeyType);
  key.putInt("Fading.Duration", mFadingDuration);
  key.putInt("Fading.Nb.Images", mFadingNbImages);
  key.putDouble("Horizontal.Angle", mHorizontalAngle);
  key.putDouble("Vertical.Angle", mVerticalAngle);
  key.putDouble("Anticipation", mAnticipation);
  key.putInt("Bezier.Section", mBezierSection);
  key.putDouble("Bezier.T", mBezierT);
  key.putInt("Bezier.Transition", mBezierTransition);
  key.putDouble("Bezier.Transition.T", mBezierTransitionT);
  key.putVector("Target", mTarget);
  return key.element();
}

// Values are assigned one at a time, so an error raised midway leaves the earlier ones already
// replaced.
void CCamKey::readXML(const CXMLCursor& key) {
  setPitch(key.getDouble("Pitch"));
  setFocal(key.getDouble("Focal"));
  setKeyType(key.getLabel("Key.Type", Labels::kCameraKeyType));
  setFadingDuration(key.getInt("Fading.Duration"));
  setFadingNbImages(key.getInt("Fading.Nb.Images"));
  setHorizontalAngle(key.getDouble("Horizontal.Angle"));
  setVerticalAngle(key.getDouble("Vertical.Angle"));
  setAnticipation(key.getDouble("Anticipation"));
  // The answer is ignored, so a negative index in the element loads as 0 and reading goes on.
  setBezierSection(key.getInt("Bezier.Section"));
  setBezierT(key.getDouble("Bezier.T"));
  setBezierTransition(key.getInt("Bezier.Transition"));
  setBezierTransitionT(key.getDouble("Bezier.Transition.T"));
  setTarget(key.getVector("Target"));
}

// Bypasses the setters, so a value that a legacy record stored beyond their ranges arrives
// unchanged.
void CCamKey::copyFrom(const CCamKey& other) {
  mPitch = other.mPitch;
  mFocal = other.mFocal;
  mKeyType = other.mKeyType;
  mFadingDuration = other.mFadingDuration;
  mFadingNbImages = other.mFadingNbImages;
  mHorizontalAngle = other.mHorizontalAngle;
  mVerticalAngle = other.mVerticalAngle;
  mAnticipation = other.mAnticipation;
  mBezierSection = other.mBezierSection;
  mBezierT = other.mBezierT;
  mBezierTransition = other.mBezierTransition;
  mBezierTransitionT = other.mBezierTransitionT;
  mTarget = other.mTarget;
}

} // namespace TdOrv
