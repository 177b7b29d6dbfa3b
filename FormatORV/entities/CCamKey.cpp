#include "CCamKey.h"

namespace TdOrv {
namespace {

// Not a number is taken as the lower bound, so the stored value stays usable.
double clip(double value, double low, double high) { return value >= low ? (value > high ? high : value) : low; }

} // namespace

void CCamKey::setPitch(double pitch) { mPitch = clip(pitch, 0.0, 360.0); }
void CCamKey::setFocal(double focal) { mFocal = clip(focal, 0.0, 180.0); }
void CCamKey::setAnticipation(double anticipation) { mAnticipation = clip(anticipation, 0.0, 1.0); }
void CCamKey::setBezierT(double t) { mBezierT = clip(t, 0.0, 1.0); }
void CCamKey::setBezierTransitionT(double t) { mBezierTransitionT = clip(t, 0.0, 1.0); }

bool CCamKey::setBezierSection(int section) {
  mBezierSection = section < 0 ? 0 : section;
  return section >= 0;
}

bool CCamKey::setBezierTransition(int transition) {
  mBezierTransition = transition < 0 ? 0 : transition;
  return transition >= 0;
}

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
