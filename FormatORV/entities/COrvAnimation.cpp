/*
 * Copies a set of camera paths with its view options and carries it to and from XML. The two
 * interface XML calls wrap writeXML and readXML in the shared guards, while those two work on a
 * cursor and let failures pass up. The current index depends on the path list, so reading fills
 * the paths first and sets the index last.
 */
#include "COrvAnimation.h"

#include "SchemaGuard.h"
#include "ViewOptSchema.h"

namespace TdOrv {

// mParent is declared first in the class and so is initialised first; document() reads it while
// the other members are built.
COrvAnimation::COrvAnimation(CBaseObjectMgr* parent)
    : mParent(parent), mCameraPaths(document()), mRenderingOpt(document()) {}

void COrvAnimation::setCurrentPath(int index) {
  int stored = index;
  // With 3 paths, 5 becomes 2; with none, 5 becomes -1 here and 0 below. Either change is
  // reported.
  if (stored > 0 && stored >= mCameraPaths.count()) stored = mCameraPaths.count() - 1;
  // Also an animation without paths keeps index 0, never -1.
  if (stored < 0) stored = 0;
  mCurrentPath = stored;
  if (stored != index)
    if (IDocument* owner = document()) owner->message("IOrvAnimation::setCurrentPath - index invalid");
}

void COrvAnimation::copyFrom(const COrvAnimation& other) {
  if (&other == this) return;
  mName = other.mName;
  while (mCameraPaths.count() > 0) mCameraPaths.removeObject(-1);
  // Copies into newly appended paths, so the two animations share none.
  for (int i = 0; i < other.mCameraPaths.count(); ++i) mCameraPaths.append()->copyFrom(*other.mCameraPaths.item(i));
  mRenderingOpt.copyOptionsFrom(other.mRenderingOpt);
  mCurrentPath = other.mCurrentPath;
}

TandrelXML::XIXMLElement* COrvAnimation::writeXML(CXMLCursor parent) const {
  CXMLCursor animation = parent.at(parent.add("Animation"));
  animation.putString("Name", mName.c_str());
  CXMLCursor paths = animation.at(animation.add("Camera.Paths"));
  for (int i = 0; i < mCameraPaths.count(); ++i) mCameraPaths.item(i)->writeXML(paths);
  putViewOptions(animation, mRenderingOpt);
  animation.putInt("Current", mCurrentPath);
  return animation.element();
}

void COrvAnimation::readXML(const CXMLCursor& animation) {
  setName(animation.getString("Name"));
  CXMLCursor paths = animation.at(animation.require("Camera.Paths"));
  // When the file lists no path, the present ones stay and the index read below is checked against
  // them.
  if (TandrelXML::XIXMLElement* path = paths.find("Camera.Path")) {
    while (mCameraPaths.count() > 0) mCameraPaths.removeObject(-1);
    for (; path; path = path->GetNextSameName()) mCameraPaths.append()->readXML(paths.at(path));
  }
  readViewOptions(animation, mRenderingOpt);
  // Through the setter: an index past the paths is brought back and reported.
  setCurrentPath(animation.getInt("Current"));
}

TandrelXML::XIXMLElement* COrvAnimation::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(document(), "IOrvAnimation::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(document(), p)); });
}

bool COrvAnimation::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guardedInitWithXML(document(), "IOrvAnimation::initWithXML", parent, "Animation",
                            [&](TandrelXML::XIXMLElement* e) { readXML(CXMLCursor(document(), e)); });
}

} // namespace TdOrv
