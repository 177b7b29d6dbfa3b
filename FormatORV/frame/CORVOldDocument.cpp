// The fix-ups applied to native documents older than 2.0 once they are read.
#include <cstring>
#include <string>

#include "CORV.h"

namespace TdOrv {

namespace {

// Calls the action with the view information of every view of the document:
// cameras, parallel views, view objects, camera paths and panorama nodes.
template <class F>
void forEachViewInfo(TObjectMgr<CCamera, COrvCamera>& cameras, TObjectMgr<COrvParallelView, IOrvParallelView>& parallel,
                     TObjectMgr<CViewObject, COrvViewObject>& objects, TObjectMgr<COrvAnimation, IOrvAnimation>& animations,
                     TObjectMgr<COrvPanorama, IOrvPanorama>& panoramas, F&& action) {
  // The action gets a reference to the live view information, so what it sets changes the document
  // itself.
  for (int i = 0; i < cameras.count(); ++i) action(cameras.item(i)->viewInfo());
  for (int i = 0; i < parallel.count(); ++i) action(parallel.item(i)->viewInfo());
  for (int i = 0; i < objects.count(); ++i) action(objects.item(i)->viewInfo());
  // Camera paths and panorama nodes hold the view information one level down, so the action runs
  // once per path or node, and not at all for an animation without paths.
  for (int i = 0; i < animations.count(); ++i) {
    auto& paths = animations.item(i)->cameraPaths();
    for (int j = 0; j < paths.count(); ++j) action(paths.item(j)->viewInfo());
  }
  for (int i = 0; i < panoramas.count(); ++i) {
    auto& nodes = panoramas.item(i)->nodes();
    for (int j = 0; j < nodes.count(); ++j) action(nodes.item(j)->viewInfo());
  }
}

} // namespace

// Gives each view its own copy of the document's background and atmosphere. readNative calls it
// after readDocument, because only views already in the collections are reached.
void CORV::fixOldViewEnvironment() {
  forEachViewInfo(*mCameras, *mParallelViews, *mViewObjects, mAnimations, mPanoramas, [&](COrvViewInfo& info) {
    info.background().copyFrom(*mBackground);
    info.atmosphere().copyFrom(*mAtmosphere);
  });
}

// Replaces a light named "Sun" by the sunshine of the first heliodon, provided that heliodon is
// named "Heliodon" and is inactive. It has to run before fixOldViewOptions, which passes the first
// heliodon's name to the views only if it finds it active.
void CORV::fixOldSunLight() {
  if (isVelmorineFile(mFileNode) || mHeliodons->count() == 0) return;
  CHeliodon* heliodon = mHeliodons->item(0);
  if (std::strcmp(heliodon->getName(), "Heliodon") != 0 || heliodon->getActive()) return;
  for (int i = 0; i < mLights->count(); ++i) {
    CLight* light = mLights->item(i);
    if (std::strcmp(light->getName(), "Sun") != 0) continue;
    heliodon->setActive(true);
    heliodon->setSunshine(0.6);
    light->setActive(false);
    // Stops at the first match: a second light of this name stays as it is, and without a match
    // the heliodon stays inactive.
    return;
  }
}

void CORV::fixOldViewOptions() {
  std::string heliodonName;
  bool named = false;
  if (mHeliodons->count() > 0 && mHeliodons->item(0)->getActive()) {
    heliodonName = mHeliodons->item(0)->getName();
    named = true;
  }
  for (int i = 0; i < mCameras->count(); ++i) {
    CCamera* camera = mCameras->item(i);
    camera->insertionObject().copyFrom(*mInsertionObject);
    camera->renderingOpt().copyOptionsFrom(*mImageRenderingOpt);
  }
  for (int i = 0; i < mParallelViews->count(); ++i)
    mParallelViews->item(i)->renderingOpt().viewOpt()->copyOptionsFrom(*mParallelViewsOpt->viewOpt());
  for (int i = 0; i < mViewObjects->count(); ++i)
    mViewObjects->item(i)->renderingOpt().copyOptionsFrom(*mViewObjectRenderingOpt);
  for (int i = 0; i < mAnimations.count(); ++i) mAnimations.item(i)->renderingOpt().copyOptionsFrom(*mAnimRenderingOpt);
  for (int i = 0; i < mPanoramas.count(); ++i)
    mPanoramas.item(i)->renderingOpt().viewOpt()->copyOptionsFrom(*mPanoramaRenderingOpt->viewOpt());
  // The options above are copied in either case. Only the name depends on an active first
  // heliodon; without one the views keep the name they have.
  if (!named) return;
  forEachViewInfo(*mCameras, *mParallelViews, *mViewObjects, mAnimations, mPanoramas,
                  [&](COrvViewInfo& info) { info.setHeliodonName(heliodonName.c_str()); });
}

} // namespace TdOrv
