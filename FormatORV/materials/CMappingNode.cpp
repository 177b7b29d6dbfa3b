/*
 * Builds and copies mapping nodes and guards the parts of their state that need more than a plain
 * assignment. A new node looks up its document through the parent links and converts its default
 * vectors to that document's axis order. Image URLs are reached by map types counted from 1,
 * linked maps by positions counted from 0. Linked ids are kept non-null and unique, which lets
 * removal stop at the first match.
 */
#include "CMappingNode.h"

#include <algorithm>
#include <cstring>

#include "CNodeReport.h"
#include "CProperty.h"

namespace TdOrv {
namespace {

// Compares the raw bytes, so two ids are equal when each byte is.
bool sameId(const COrvUUID& a, const COrvUUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool isNullId(const COrvUUID& id) {
  static const COrvUUID kNull{};
  return sameId(id, kNull);
}

// The document of the material the parent links lead to; null when none.
IDocument* documentAbove(ITCENode* node) {
  // The search starts at the given node itself, so a root passed as parent is found at once; a
  // null parent skips the loop.
  while (node) {
    if (IRootNode* root = node->asRootNode()) return CProperty::documentOfRoot(root);
    node = node->getParent();
  }
  return nullptr;
}

} // namespace

CMappingNode::CMappingNode(ITCENode* parent, int uiValue) : TTCENode<IMappingNode>(parent, uiValue) {
  // The lookup uses the parent argument. Without a document the defaults stay in legacy order.
  if (IDocument* document = documentAbove(parent)) {
    document->convertLegacy(&mNormal);
    document->convertLegacy(&mOrigin);
    document->convertLegacy(&mXAxis);
    document->convertLegacy(&mYAxis);
  }
}

// Does not go through the other constructor: the source's vectors already have their final axis
// order, and converting them again would change them.
CMappingNode::CMappingNode(const CMappingNode& source, ITCENode* parent)
    : TTCENode<IMappingNode>(parent, source.getUIValue()),
      mShader(source.mShader),
      mNormal(source.mNormal),
      mOrigin(source.mOrigin),
      mXAxis(source.mXAxis),
      mYAxis(source.mYAxis),
      mAngle(source.mAngle),
      mHeight(source.mHeight),
      mWidth(source.mWidth),
      mBump(source.mBump),
      mXCenter(source.mXCenter),
      mYCenter(source.mYCenter),
      mXDelta(source.mXDelta),
      mYDelta(source.mYDelta),
      mGlossy(source.mGlossy),
      mXRepeat(source.mXRepeat),
      mYRepeat(source.mYRepeat),
      mSpecular(source.mSpecular),
      mTransparent(source.mTransparent),
      mReflection(source.mReflection),
      mReflectionLimit(source.mReflectionLimit),
      mCutSet(source.mCutSet),
      mCutOut1Used(source.mCutOut1Used),
      mCutOut1(source.mCutOut1),
      mCutOut2Used(source.mCutOut2Used),
      mCutOut2(source.mCutOut2),
      mXInvert(source.mXInvert),
      mYInvert(source.mYInvert),
      mProjection(source.mProjection),
      mPlanar(source.mPlanar),
      mVisible(source.mVisible),
      mMix(source.mMix),
      mMixColor(source.mMixColor),
      mMixValue(source.mMixValue),
      mAngularLODShift(source.mAngularLODShift),
      mLinearLODShift(source.mLinearLODShift),
      mCutAlpha(source.mCutAlpha),
      mXMirror(source.mXMirror),
      mYMirror(source.mYMirror),
      mAlphaBump(source.mAlphaBump),
      mAlphaTransparency(source.mAlphaTransparency),
      mMIPMAP(source.mMIPMAP),
      mTrilinearFilter(source.mTrilinearFilter),
      mDisplayMode(source.mDisplayMode),
      mBrightness(source.mBrightness),
      mContrast(source.mContrast) {
  // An array member cannot be initialised from another array in the list above, so the URLs are
  // copied here.
  std::copy(std::begin(source.mURLs), std::end(source.mURLs), std::begin(mURLs));
}

const char* CMappingNode::getURL(int mapType) const {
  if (mapType < 1 || mapType > kMapTypes) {
    reportFromNode(*this, "IMappingNode::getURL - Invalid map type");
    return nullptr;
  }
  // Map type 1 is slot 0 and 8 is slot 7. The pointer belongs to the stored string and may be
  // invalid after the next setURL for this type.
  return mURLs[mapType - 1].c_str();
}

void CMappingNode::setURL(const char* url, int mapType) {
  if (mapType < 1 || mapType > kMapTypes) {
    reportFromNode(*this, "IMappingNode::setURL - Invalid map type");
    return;
  }
  // A null URL clears the slot, as a std::string cannot be assigned from null.
  mURLs[mapType - 1] = url ? url : "";
}

const COrvUUID* CMappingNode::getMapLinked(unsigned index) const {
  static const COrvUUID kNull{};
  // A negative index passed by a caller turns into a huge unsigned number and fails this test too.
  if (index >= mLinkedMaps.size()) {
    reportFromNode(*this, "CMappingNode::getMapLinked - Invalid index");
    // A shared null id instead of a null pointer, so the result can be dereferenced.
    return &kNull;
  }
  // Points into the vector: adding or removing a linked map can invalidate it.
  return &mLinkedMaps[index];
}

void CMappingNode::addLinkedMap(const COrvUUID& id) {
  // The null id is what getMapLinked returns for a bad index, so a stored one could not be told
  // from a failure.
  if (isNullId(id)) {
    reportFromNode(*this, "CMappingNode::addLinkedMap - NULL UUID is Invalid");
    return;
  }
  for (const COrvUUID& linked : mLinkedMaps) {
    if (sameId(linked, id)) {
      reportFromNode(*this, "CMappingNode::addLinkedMap - Map already linked");
      return;
    }
  }
  mLinkedMaps.push_back(id);
}

void CMappingNode::removeLinkedMap(const COrvUUID& id) {
  for (auto it = mLinkedMaps.begin(); it != mLinkedMaps.end(); ++it) {
    if (sameId(*it, id)) {
      mLinkedMaps.erase(it);
      // Leaves at once because erase invalidates the iterator; the later maps move down one index.
      return;
    }
  }
  reportFromNode(*this, "CMappingNode::removeLinkedMap - Map isn't linked");
}

bool CMappingNode::setGlossy(double glossy) {
  if (!(glossy >= 0.0)) {  // negative or NaN
    // The old value is not kept: a refused one resets glossiness to 0, and the false result is the
    // sole sign of it.
    mGlossy = 0.0;
    return false;
  }
  mGlossy = glossy;
  return true;
}

} // namespace TdOrv
