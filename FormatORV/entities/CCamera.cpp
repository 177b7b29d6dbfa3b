#include "CCamera.h"

#include <cmath>

#include "ClipMessage.h"
#include "OrvRaise.h"
#include "SchemaGuard.h"
#include "ViewInfoSchema.h"
#include "ViewOptSchema.h"
#include "TObjectMgr.h"

namespace TdOrv {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// Beyond this many turns the roll is reduced with fmod first, so that the
// turn-by-turn correction stays short.
constexpr double kFewTurns = 64 * kTwoPi;

} // namespace

CCamera::CCamera(CBaseObjectMgr* parent)
    : mParent(parent), mViewInfo(document()), mRenderingOpt(document()), mInsertionObject(document()) {
  if (IDocument* owner = document()) {
    owner->convertLegacy(&mPosition);
    owner->convertLegacy(&mTarget);
  }
}

void CCamera::setCurrent() {
  if (mParent) {
    // The collection that created this camera.
    auto* cameras = static_cast<TObjectMgr<CCamera, COrvCamera>*>(mParent);
    for (int i = 0; i < cameras->count(); ++i) {
      CCamera* camera = cameras->item(i);
      camera->mViewFlags &= ~kCurrentBit;
    }
  }
  mViewFlags |= kCurrentBit;
}

void CCamera::setRoll(double roll) {
  // Infinity or not a number has no angle; such a roll is stored as 0.
  if (!std::isfinite(roll)) roll = 0;
  if (std::fabs(roll) > kFewTurns) roll = std::fmod(roll, kTwoPi);
  while (roll < 0) roll += kTwoPi;
  while (roll > kTwoPi) roll -= kTwoPi;
  mRoll = roll;
}

void CCamera::setFocal(double focal) {
  // Not a number counts as out of range and is stored as 0.
  double stored = focal >= 0 ? (focal > 180.0 ? 180.0 : focal) : 0.0;
  mFocal = stored;
  if (!(stored == focal)) reportClipped(document(), "setFocal");
}

bool CCamera::extensionServed(int version) const {
  if (version >= 3 && version <= 5) return true;
  if (IDocument* owner = document())
    owner->message(version >= 6 ? "Client is newer than Orv Library!" : "Client is obsolete for this Orv Library!");
  return false;
}

COrvCameraExObsolete* CCamera::getCameraEx(int version) {
  return extensionServed(version) ? static_cast<COrvCameraExObsolete*>(this) : nullptr;
}

const COrvCameraExObsolete* CCamera::getCameraEx(int version) const {
  return extensionServed(version) ? static_cast<const COrvCameraExObsolete*>(this) : nullptr;
}

void CCamera::copyFrom(const CCamera& other) {
  if (&other == this) return;
  mName = other.mName;
  mViewFlags = other.mViewFlags;
  mPosition = other.mPosition;
  mTarget = other.mTarget;
  mRoll = other.mRoll;
  mFocal = other.mFocal;
  mViewInfo.copyFrom(other.mViewInfo);
  mRenderingOpt.copyOptionsFrom(other.mRenderingOpt);
}

TandrelXML::XIXMLElement* CCamera::writeXML(CXMLCursor parent) {
  CXMLCursor view = parent.at(parent.add("Perspective.View"));
  view.putString("Name", mName.c_str());
  view.putInt("View.Flags", mViewFlags);
  view.putVector("Position", mPosition);
  view.putVector("Target", mTarget);
  view.putDouble("Roll", mRoll);
  view.putDouble("Focal", mFocal);
  putViewInfo(view, mViewInfo);
  putViewOptions(view, mRenderingOpt);
  // An insertion object that is not defined is an empty element; a defined
  // one writes itself, replacing that element and reporting its failures.
  if (!mInsertionObject.getUsed())
    view.replace("InsertionObject");
  else if (!mInsertionObject.putInXML(view.element()))
    raiseError("Can't write the insertion object");
  return view.element();
}

void CCamera::readXML(const CXMLCursor& view) {
  setName(view.getString("Name"));
  setViewFlags(view.getInt("View.Flags"));
  setPosition(view.getVector("Position"));
  setTarget(view.getVector("Target"));
  setRoll(view.getDouble("Roll"));
  setFocal(view.getDouble("Focal"));
  readViewInfo(view.at(view.require("View.Info")), mViewInfo);
  readViewOptions(view, mRenderingOpt);
  // Only a defined insertion object has its axis positions.
  TandrelXML::XIXMLElement* insertion = view.find("InsertionObject");
  if (insertion && view.at(insertion).has("AxesPositions") && !mInsertionObject.initWithXML(view.element()))
    raiseError("Can't read the insertion object");
}

TandrelXML::XIXMLElement* CCamera::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(document(), "COrvCamera::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(document(), p)); });
}

bool CCamera::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(document(), "COrvCamera::initWithXML", parent, "Perspective.View",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(document(), e)); });
}

} // namespace TdOrv
