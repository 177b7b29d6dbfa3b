// A key of a camera path. Clipping setters clip silently; the two Bezier
// indexes store 0 for a negative value and answer false.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvCamKey.h"
#include "CXMLCursor.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CCamKey : public TOrvFrontier<COrvCamKey> {
  // Legacy records store their values as read, also beyond the setters' ranges.
  friend class CCamKeyIO;

public:
  explicit CCamKey(CBaseObjectMgr* parent) : mParent(parent) {}
  // Asked from the collection on each call instead of being stored; a key made with a null parent
  // has no document.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  double getPitch() const override { return mPitch; }
  void setPitch(double pitch) override;
  double getFocal() const override { return mFocal; }
  void setFocal(double focal) override;
  int getKeyType() const override { return mKeyType; }
  void setKeyType(int type) override { mKeyType = type; }
  int getFadingDuration() const override { return mFadingDuration; }
  void setFadingDuration(int duration) override { mFadingDuration = duration; }
  int getFadingNbImages() const override { return mFadingNbImages; }
  // Stored as given, like the duration, so a negative count is kept.
  void setFadingNbImages(int count) override { mFadingNbImages = count; }
  double getHorizontalAngle() const override { return mHorizontalAngle; }
  // Neither angle is wrapped or clipped, unlike the pitch.
  void setHorizontalAngle(double angle) override { mHorizontalAngle = angle; }
  double getVerticalAngle() const override { return mVerticalAngle; }
  void setVerticalAngle(double angle) override { mVerticalAngle = angle; }
  double getAnticipation() const override { return mAnticipation; }
  void setAnticipation(double anticipation) override;
  int getBezierSection() const override { return mBezierSection; }
  bool setBezierSection(int section) override;
  double getBezierT() const override { return mBezierT; }
  void setBezierT(double t) override;
  int getBezierTransition() const override { return mBezierTransition; }
  bool setBezierTransition(int transition) override;
  double getBezierTransitionT() const override { return mBezierTransitionT; }
  void setBezierTransitionT(double t) override;
  // Points into the key itself: a later setTarget or copyFrom changes what the caller sees through
  // it.
  const COrvVector* getTarget() const override { return &mTarget; }
  void setTarget(const COrvVector& target) override { mTarget = target; }

  // Adds a "Camera.Key" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Every value is required and set through its setter.
  void readXML(const CXMLCursor& element);

  // Takes every value of the other key; the collection stays.
  void copyFrom(const CCamKey& other);

private:
  // The key only refers to its collection and never deletes it.
  CBaseObjectMgr* mParent;
  // The zero defaults here lie within the ranges of the clipping setters, so a new key keeps their
  // rules before any setter has run.
  double mPitch = 0;
  double mFocal = 0;
  int mKeyType = 0;
  int mFadingDuration = 0;
  int mFadingNbImages = 0;
  double mHorizontalAngle = 0;
  double mVerticalAngle = 0;
  double mAnticipation = 0;
  // Never negative: the setter replaces such values with 0, and copyFrom reads from a key under
  // the same rule.
  int mBezierSection = 0;
  double mBezierT = 0;
  int mBezierTransition = 0;
  double mBezierTransitionT = 0;
  COrvVector mTarget{0, 0, 0};
};

} // namespace TdOrv
