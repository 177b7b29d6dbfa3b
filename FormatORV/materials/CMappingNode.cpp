/*
 * Holds the parts of a mapping node that are more than plain storage: construction, the guarded
 * image URLs and linked maps, and the XML form. Building a node follows the parent links to a
 * document and converts the default vectors for it, while copying takes the source's vectors
 * unchanged. putFields and readFields share their element names, and reading uses the same setters
 * as other callers, so ranges and duplicate checks hold for files too. A bad map type, index or id
 * is reported on the node and changes nothing.
 */
#include "CMappingNode.h"

#include <algorithm>
#include <cstring>

#include "CNodeReport.h"
#include "CProperty.h"
#include "CXMLCursor.h"
#include "DocumentUrl.h"

namespace TdOrv {
namespace {

// Compares the whole struct byte by byte, so it is exact only while COrvUUID has no padding bytes
// that could differ between equal ids.
bool sameId(const COrvUUID& a, const COrvUUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// An id counts as null when it equals a value-initialised COrvUUID.
bool isNullId(const COrvUUID& id) {
  static const COrvUUID kNull{};
  return sameId(id, kNull);
}

// The document of the material the parent links lead to; null when none.
IDocument* documentAbove(ITCENode* node) {
  // Climbs one parent at a time and stops at the first root node; a subtree that is not yet under
  // a root runs out of parents and yields null.
  while (node) {
    if (IRootNode* root = node->asRootNode()) return CProperty::documentOfRoot(root);
    node = node->getParent();
  }
  return nullptr;
}

} // namespace

// The conversion happens once, here. A node built without a parent, or under a branch that has no
// root yet, keeps the legacy order, and attaching it later does not run this code again.
CMappingNode::CMappingNode(ITCENode* parent, int uiValue) : TTCENode<IMappingNode>(parent, uiValue) {
  if (IDocument* document = documentAbove(parent)) {
    document->convertLegacy(&mNormal);
    document->convertLegacy(&mOrigin);
    document->convertLegacy(&mXAxis);
    document->convertLegacy(&mYAxis);
  }
}

// The list is written out by hand, so a new member must be added here or the copy silently gets
// its default initialiser. The vectors are not converted again, since the source already holds
// them in its own order.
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
  // An array member cannot be copied from another array in the initialiser list, so the URLs are
  // copied in the body.
  std::copy(std::begin(source.mURLs), std::end(source.mURLs), std::begin(mURLs));
}

// Map types count from 1 while the array counts from 0: type 8 reads mURLs[7], and 0 or 9 is
// reported and gives null. A valid type without an image gives an empty text, not null. The
// pointer refers to the node's own string, so it must not be kept across a setURL for the same
// type.
const char* CMappingNode::getURL(int mapType) const {
  if (mapType < 1 || mapType > kMapTypes) {
    reportFromNode(*this, "IMappingNode::getURL - Invalid map type");
    return nullptr;
  }
  return mURLs[mapType - 1].c_str();
}

void CMappingNode::setURL(const char* url, int mapType) {
  if (mapType < 1 || mapType > kMapTypes) {
    reportFromNode(*this, "IMappingNode::setURL - Invalid map type");
    return;
  }
  // A null URL clears the slot; an empty slot means no image and is left out by putFields.
  mURLs[mapType - 1] = url ? url : "";
}

// A bad index yields the address of a shared null id instead of a null pointer, so the result can
// be dereferenced either way. A negative int passed as index turns into a very large unsigned
// value and is caught by the same test. Pointers into the list stop being valid when maps are
// linked or removed.
const COrvUUID* CMappingNode::getMapLinked(unsigned index) const {
  static const COrvUUID kNull{};
  if (index >= mLinkedMaps.size()) {
    reportFromNode(*this, "CMappingNode::getMapLinked - Invalid index");
    return &kNull;
  }
  return &mLinkedMaps[index];
}

// Keeps the list free of null ids and duplicates, in the order of linking. The search is linear
// over the links so far.
void CMappingNode::addLinkedMap(const COrvUUID& id) {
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
      // One erase is enough because addLinkedMap admits no duplicates. It invalidates the
      // iterator, so the loop must be left at once; later entries move down by one index.
      mLinkedMaps.erase(it);
      return;
    }
  }
  reportFromNode(*this, "CMappingNode::removeLinkedMap - Map isn't linked");
}

// The result tells whether the value was taken as given: -2 stores 0 and returns false, 0 stores 0
// and returns true.
bool CMappingNode::setGlossy(double glossy) {
  if (!(glossy >= 0.0)) {  // negative or NaN
    mGlossy = 0.0;
    return false;
  }
  mGlossy = glossy;
  return true;
}

void CMappingNode::putFields(CXMLCursor& node) const {
  // The Maps element is written even when no slot has an image, because readFields requires it
  // when there is no URL directly under the node.
  CXMLCursor maps = node.at(node.add("Maps"));
  for (int type = 1; type <= kMapTypes; ++type) {
    const std::string& url = mURLs[type - 1];
    if (url.empty()) continue;
    // The label belongs to the URL element just added, so each image carries its own type and
    // empty slots leave no gap to interpret.
    maps.at(maps.putText("URL", documentUrl(url).c_str())).putLabel("Type", type, Labels::kMapType);
  }
  node.putBool("Shader", mShader);
  if (!mLinkedMaps.empty()) {
    CXMLCursor linked = node.at(node.add("Maps.Linked"));
    for (const COrvUUID& id : mLinkedMaps) linked.at(linked.add("Map.Node")).putUUID("Id", id);
  }
  node.putVector("Normal", mNormal);
  node.putVector("Origin", mOrigin);
  node.putVector("X.Axis", mXAxis);
  node.putVector("Y.Axis", mYAxis);
  node.putDouble("Angle", mAngle);
  node.putDouble("Width", mWidth);
  node.putDouble("Height", mHeight);
  node.putDouble("Bump", mBump);
  node.putDouble("X.Center", mXCenter);
  node.putDouble("Y.Center", mYCenter);
  node.putDouble("X.Delta", mXDelta);
  node.putDouble("Y.Delta", mYDelta);
  node.putDouble("Glossy", mGlossy);
  node.putBool("X.Repeat", mXRepeat);
  node.putBool("Y.Repeat", mYRepeat);
  node.putColor("Specular", mSpecular);
  node.putColor("Transparent", mTransparent);
  node.putColor("Reflection", mReflection);
  node.putDouble("Reflection.Limit", mReflectionLimit);
  // The used flag has no entry of its own: the presence of the colour stands for it. A colour
  // whose flag is off is therefore not saved.
  if (mCutOut1Used) node.putColor("CutOut1", mCutOut1);
  if (mCutOut2Used) node.putColor("CutOut2", mCutOut2);
  node.putBool("CutSet", mCutSet);
  node.putBool("CutAlpha", mCutAlpha);
  node.putBool("X.Invert", mXInvert);
  node.putBool("Y.Invert", mYInvert);
  node.putBool("X.Mirror", mXMirror);
  node.putBool("Y.Mirror", mYMirror);
  node.putBool("Alpha.Bump", mAlphaBump);
  node.putBool("Alpha.Transparency", mAlphaTransparency);
  node.putLabel("Projection", mProjection, Labels::kProjection);
  node.putBool("Planar", mPlanar);
  node.putBool("Visible", mVisible);
  node.putBool("Mix", mMix);
  node.putColor("Mix.Color", mMixColor);
  node.putDouble("Mix.Value", mMixValue);
  node.putDouble("Angular.LOD.Shift", mAngularLODShift);
  node.putDouble("Linear.LOD.Shift", mLinearLODShift);
  node.putBool("MIPMAP", mMIPMAP);
  node.putBool("Trilinear.Filter", mTrilinearFilter);
  node.putBool("Display.Mode", mDisplayMode);
  node.putDouble("Brightness", mBrightness);
  node.putDouble("Contrast", mContrast);
}

void CMappingNode::readFields(const CXMLCursor& node) {
  // The older form is tested first; in the current form the URL elements sit one level deeper,
  // under Maps.
  if (TandrelXML::XIXMLElement* lone = node.find("URL")) {
    // Older files: one URL directly under the node, the diffuse map.
    if (const char* text = CXMLCursor::textOf(lone)) setURL(text, eMapDiffuse);
  } else {
    CXMLCursor maps = node.at(node.require("Maps"));
    const TandrelXML::XMLKey& key = maps.key("URL");
    for (TandrelXML::XIXMLElement* url = maps.element()->FindElement(key); url; url = url->GetNextSameName()) {
      // The type comes from the label, not from the position, so the elements may be in any order.
      // If a type occurs twice, the later URL replaces the earlier one.
      const int type = maps.at(url).getLabel("Type", Labels::kMapType);
      const char* text = CXMLCursor::textOf(url);
      setURL(text ? text : "", type);
    }
  }
  setShader(node.getBool("Shader"));
  // Links are added to those the node already has, and an id that is present already is reported
  // and skipped.
  if (TandrelXML::XIXMLElement* linked = node.find("Maps.Linked")) {
    const TandrelXML::XMLKey& key = linked->GetKey("Map.Node");
    for (TandrelXML::XIXMLElement* map = linked->FindElement(key); map; map = map->GetNextSameName())
      addLinkedMap(node.at(map).getUUID("Id"));
  }
  setNormal(node.getVector("Normal"));
  setOrigin(node.getVector("Origin"));
  setXAxis(node.getVector("X.Axis"));
  setYAxis(node.getVector("Y.Axis"));
  setAngle(node.getDouble("Angle"));
  setWidth(node.getDouble("Width"));
  setHeight(node.getDouble("Height"));
  setBump(node.getDouble("Bump"));
  setXCenter(node.getDouble("X.Center"));
  setYCenter(node.getDouble("Y.Center"));
  setXDelta(node.getDouble("X.Delta"));
  setYDelta(node.getDouble("Y.Delta"));
  setGlossy(node.getDouble("Glossy"));
  setXRepeat(node.getBool("X.Repeat"));
  setYRepeat(node.getBool("Y.Repeat"));
  setSpecular(node.getColor("Specular"));
  setTransparent(node.getColor("Transparent"));
  setReflection(node.getColor("Reflection"));
  // This variable is shared by the optional numbers below. Each setter runs only after its own
  // lookup succeeded, so a value left from an earlier entry is not passed on.
  double value = 0;
  if (node.findDouble("Reflection.Limit", value)) setReflectionLimit(value);
  COrvColor color;
  // The lookup result becomes the flag, so a missing entry switches the cut-out off, and the
  // colour is set only when one was read.
  setCutOut1Used(node.findColor("CutOut1", color));
  if (mCutOut1Used) setCutOut1(color);
  setCutOut2Used(node.findColor("CutOut2", color));
  if (mCutOut2Used) setCutOut2(color);
  setCutSet(node.getBool("CutSet"));
  setCutAlpha(node.getBool("CutAlpha"));
  setXInvert(node.getBool("X.Invert"));
  setYInvert(node.getBool("Y.Invert"));
  setXMirror(node.getBool("X.Mirror"));
  setYMirror(node.getBool("Y.Mirror"));
  setAlphaBump(node.getBool("Alpha.Bump"));
  setAlphaTransparency(node.getBool("Alpha.Transparency"));
  setProjection(node.getLabel("Projection", Labels::kProjection));
  setPlanar(node.getBool("Planar"));
  setVisible(node.getBool("Visible"));
  setMix(node.getBool("Mix"));
  setMixColor(node.getColor("Mix.Color"));
  setMixValue(node.getDouble("Mix.Value"));
  // Entries that are missing leave the current value alone; on a newly built node that is the
  // default, such as 0.7 for the angular shift.
  if (node.findDouble("Angular.LOD.Shift", value)) setAngularLODShift(value);
  if (node.findDouble("Linear.LOD.Shift", value)) setLinearLODShift(value);
  setMIPMAP(node.getBool("MIPMAP"));
  setTrilinearFilter(node.getBool("Trilinear.Filter"));
  setDisplayMode(node.getBool("Display.Mode"));
  if (node.findDouble("Brightness", value)) setBrightness(value);
  if (node.findDouble("Contrast", value)) setContrast(value);
}

} // namespace TdOrv
