/*
 * Keeps a panorama's current index within its nodes and rebuilds the panorama from another one,
 * while XML input and output go to the shared pending helpers.
 */
#include "COrvPanorama.h"

#include "SchemaPending.h"

namespace TdOrv {

// document() reads mParent, so mParent has to stay the first member declared.
COrvPanorama::COrvPanorama(CBaseObjectMgr* parent)
    : mParent(parent), mNodes(document()), mLinks(document()), mRenderingOpt(document()) {}

void COrvPanorama::setCurrentNode(int index) {
  int stored = index;
  // With 3 nodes, index 5 becomes 2; with none it becomes -1 here and 0 below.
  if (stored > 0 && stored >= mNodes.count()) stored = mNodes.count() - 1;
  // Also a panorama without nodes keeps index 0, never -1.
  if (stored < 0) stored = 0;
  mCurrentNode = stored;
  if (stored != index)
    if (IDocument* owner = document()) owner->message("IOrvPanorama::setCurrentNode - index invalid");
}

void COrvPanorama::copyFrom(const COrvPanorama& other) {
  // Copying from itself would empty the collections before reading them.
  if (&other == this) return;
  mName = other.mName;
  while (mNodes.count() > 0) mNodes.removeObject(-1);
  for (int i = 0; i < other.mNodes.count(); ++i) mNodes.append()->copyFrom(*other.mNodes.item(i));
  while (mLinks.count() > 0) mLinks.removeObject(-1);
  for (int i = 0; i < other.mLinks.count(); ++i) mLinks.append()->copyFrom(*other.mLinks.item(i));
  mRenderingOpt.viewOpt()->copyOptionsFrom(*other.mRenderingOpt.viewOpt());
  // Needs no clamping, as the nodes now match the other's.
  mCurrentNode = other.mCurrentNode;
}

TandrelXML::XIXMLElement* COrvPanorama::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvPanorama::putInXML");
}

bool COrvPanorama::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "IOrvPanorama::initWithXML");
}

} // namespace TdOrv
