/*
 * Limits and copies the values of a camera key. The range setters hand their argument to clipOrLow
 * with fixed bounds, the two index setters do their own check and tell the caller the outcome, and
 * copyFrom transfers a full set of values without going through any setter.
 */
#include "CCamKey.h"

#include "ValueClip.h"

namespace TdOrv {

void CCamKey::setPitch(double pitch) { mPitch = clipOrLow(pitch, 0.0, 360.0); }
void CCamKey::setFocal(double focal) { mFocal = clipOrLow(focal, 0.0, 180.0); }
void CCamKey::setAnticipation(double anticipation) { mAnticipation = clipOrLow(anticipation, 0.0, 1.0); }
void CCamKey::setBezierT(double t) { mBezierT = clipOrLow(t, 0.0, 1.0); }
void CCamKey::setBezierTransitionT(double t) { mBezierTransitionT = clipOrLow(t, 0.0, 1.0); }

// There is no upper bound here: -3 stores 0 and returns false, while 7 stores 7 and returns true.
bool CCamKey::setBezierSection(int section) {
  mBezierSection = section < 0 ? 0 : section;
  return section >= 0;
}

bool CCamKey::setBezierTransition(int transition) {
  mBezierTransition = transition < 0 ? 0 : transition;
  return transition >= 0;
}

// A field added to the class has to be added here too, or the receiving key silently keeps its old
// value.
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
