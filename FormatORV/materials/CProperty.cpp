#include "CProperty.h"

#include "Boundary.h"
#include "CNodeFactory.h"
#include "OrvRaise.h"
#include "OrvUUID.h"

namespace TdOrv {
namespace {

constexpr const char* kNotAvailable = "Not available in this build";

} // namespace

CProperty::CProperty(CBaseObjectMgr* parent)
    : TTCENode<IRootNode>(nullptr),
      mParent(parent),
      mShaderName(document()),
      mId(newUUID()),
      mOverloadPropIndex(newUUID()) {}

CProperty::~CProperty() = default;

IDocument* CProperty::documentOfRoot(IRootNode* root) {
  CProperty* property = dynamic_cast<CProperty*>(root);
  return property ? property->document() : nullptr;
}

void CProperty::reportMessage(const char* text) {
  if (IDocument* owner = document()) owner->message(text);
}

void CProperty::setSmooth(double smooth) {
  if (!(smooth >= 0.01))  // also catches NaN
    smooth = 0.01;
  else if (smooth > 1.0)
    smooth = 1.0;
  mSmooth = smooth;
}

bool CProperty::setScale(double scale) {
  if (!(scale >= 0.0)) {  // negative or NaN
    mScale = 0.0;
    return false;
  }
  mScale = scale;
  return true;
}

// --- The shader tree ---------------------------------------------------------

ITCENode* CProperty::findLeaf() const {
  ITCENode* node = const_cast<ITCENode*>(rootNode()->getChild(0));
  while (node) {
    if (node->asLeafNode()) return node;
    if (node->getNbChildren() == 0) break;
    node = node->getChild(0);
  }
  return nullptr;
}

ITCENode* CProperty::findMapping() const {
  ITCENode* node = const_cast<ITCENode*>(rootNode()->getChild(0));
  while (node) {
    if (node->asMappingNode()) return node;
    if (node->getNbChildren() == 0) break;
    node = node->getChild(0);
  }
  return nullptr;
}

ITCENode* CProperty::findOrCreateLeaf() {
  ITCENode* root = rootNode();
  if (root->getNbChildren() == 0) {
    TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, root);
    root->addChild(leaf.get());
    return leaf.get();
  }
  ITCENode* last = root;
  ITCENode* node = root->getChild(0);
  while (node) {
    if (node->asLeafNode()) return node;
    last = node;
    if (node->getNbChildren() == 0) {
      TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, node);
      node->addChild(leaf.get());
      return leaf.get();
    }
    node = node->getChild(0);
  }
  // The chain ends in an empty slot 0: the leaf goes there.
  TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, last);
  last->setChild(0, leaf.get());
  return leaf.get();
}

ITCENode* CProperty::findOrCreateMapping() {
  if (ITCENode* found = findMapping()) return found;
  ITCENode* root = rootNode();
  TOrvRef<ITCENode> mapping = CNodeFactory::create(eMappingNode, root);
  if (root->getNbChildren() == 0) {
    TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, mapping.get());
    mapping->addChild(leaf.get());
    root->addChild(mapping.get());
  } else {
    // Inserted between the root and the former top of the tree.
    mapping->addChild(root->getChild(0));
    root->setChild(0, mapping.get());
  }
  return mapping.get();
}

TOrvRef<ITCENode> CProperty::createNode(ENodeType type) {
  switch (type) {
    case eRootNode:
      reportMessage("COrvProperty::createNode - eRootNode node cannot be created");
      return {};
    case eChessNode:
    case eMappingNode:
    case eTurbulenceNode:
    case eLeafNode:
    case eFresnelNode:
    case eGlazingNode:
    case eCustomNode:
      return guarded(document(), "COrvProperty::createNode", TOrvRef<ITCENode>(),
                     [&] { return CNodeFactory::create(type, rootNode()); });
    default:
      reportMessage("COrvProperty::createNode - Unknown node type");
      return {};
  }
}

bool CProperty::loadFrom(const COrvProperty& other) {
  try {
    const COrvTCE* otherShader = other.getTCE();
    if (!otherShader || !otherShader->getRootNode()) raiseError("Node is NULL");
    const ITCENode* top = otherShader->getRootNode()->getTCENode()->getChild(0);
    TOrvRef<ITCENode> copy = CNodeFactory::clone(const_cast<ITCENode*>(top), rootNode());
    rootNode()->setChild(0, copy.get());
    setName(other.getName());
    setURL(otherShader->getURL());
    mVisible = other.getVisible();
    mCastShadow = other.getCastShadow();
    mBillboard = other.getBillboard();
    mSmooth = other.getSmooth();
    mScale = other.getScale();
    mOverloadPropIndex = *other.getOverloadPropIndex();
    mOverloadId = *other.getOverloadId();
    mReceiveShadow = other.getReceiveShadow();
    mUVDefined = other.getUVDefined();
    mShaderName.copyFrom(otherShader->getShaderName());
    return true;
  } catch (...) {
    reportMessage("Can load property from another property");
    return false;
  }
}

TandrelXML::XIXMLElement* CProperty::putInXML(TandrelXML::XIXMLElement*) {
  return guarded(document(), "COrvProperty::putInXML", static_cast<TandrelXML::XIXMLElement*>(nullptr),
                 []() -> TandrelXML::XIXMLElement* { raiseError(kNotAvailable); });
}

bool CProperty::initWithXML(TandrelXML::XIXMLElement*) {
  return guarded(document(), "COrvProperty::initWithXML", false, []() -> bool { raiseError(kNotAvailable); });
}

// --- Shortcuts to the first leaf and mapping node ----------------------------
// Leaf and mapping nodes are not part of this build: a tree of this build holds
// neither, so the getters answer their "none" values; a setter fails when it
// has to make the node.

template <class R>
R CProperty::leafValue(const char* where, R none) const {
  if (!findLeaf()) return none;
  return guarded(document(), where, none, []() -> R { raiseError(kNotAvailable); });
}

template <class R>
R CProperty::mappingValue(const char* where, R none) const {
  if (!findMapping()) return none;
  return guarded(document(), where, none, []() -> R { raiseError(kNotAvailable); });
}

void CProperty::changeLeaf(const char* where) {
  guardedVoid(document(), where, [&] {
    findOrCreateLeaf();
    raiseError(kNotAvailable);
  });
}

void CProperty::changeMapping(const char* where) {
  guardedVoid(document(), where, [&] {
    findOrCreateMapping();
    raiseError(kNotAvailable);
  });
}

bool CProperty::getDiffuse(COrvColor*) const { return leafValue("COrvProperty::getDiffuse", false); }
void CProperty::setDiffuse(const COrvColor&) { changeLeaf("COrvProperty::setDiffuse"); }
bool CProperty::getSpecular(COrvColor*) const { return leafValue("COrvProperty::getSpecular", false); }
void CProperty::setSpecular(const COrvColor&) { changeLeaf("COrvProperty::setSpecular"); }

bool CProperty::getGlossy(double* out) const {
  if (out) *out = getGlossyValue();
  return findLeaf() != nullptr;
}

void CProperty::setGlossy(double) { changeLeaf("COrvProperty::setGlossy"); }
bool CProperty::getTransparent(COrvColor*) const { return leafValue("COrvProperty::getTransparent", false); }
void CProperty::setTransparent(const COrvColor&) { changeLeaf("COrvProperty::setTransparent"); }
bool CProperty::getReflection(COrvColor*) const { return leafValue("COrvProperty::getReflection", false); }
void CProperty::setReflection(const COrvColor&) { changeLeaf("COrvProperty::setReflection"); }

const char* CProperty::getTextureURL() const {
  return mappingValue("COrvProperty::getTextureURL", static_cast<const char*>(nullptr));
}
void CProperty::setTextureURL(const char*) { changeMapping("COrvProperty::setTextureURL"); }
int CProperty::getMappingType() const { return mappingValue("COrvProperty::getMappingType", -1); }
void CProperty::setMappingType(int) { changeMapping("COrvProperty::setMappingType"); }

bool CProperty::getMappingAxes(COrvVector*, COrvVector*, COrvVector*) const {
  return mappingValue("COrvProperty::getMappingAxes", false);
}

bool CProperty::setMappingAxes(const COrvVector&, const COrvVector&, const COrvVector&) {
  changeMapping("COrvProperty::setMappingAxes");
  return false;
}

bool CProperty::getMapTransparent(COrvColor*) const { return mappingValue("COrvProperty::getMapTransparent", false); }
void CProperty::setMapTransparent(const COrvColor&) { changeMapping("COrvProperty::setMapTransparent"); }
bool CProperty::getRepeat(bool*, bool*) const { return mappingValue("COrvProperty::getRepeat", false); }
void CProperty::setRepeat(bool, bool) { changeMapping("COrvProperty::setRepeat"); }
bool CProperty::getInvert(bool*, bool*) const { return mappingValue("COrvProperty::getInvert", false); }
void CProperty::setInvert(bool, bool) { changeMapping("COrvProperty::setInvert"); }
bool CProperty::getMapSize(double*, double*) const { return mappingValue("COrvProperty::getMapSize", false); }
void CProperty::setMapSize(double, double) { changeMapping("COrvProperty::setMapSize"); }
bool CProperty::getAngle(double*) const { return mappingValue("COrvProperty::getAngle", false); }
void CProperty::setAngle(double) { changeMapping("COrvProperty::setAngle"); }

double CProperty::getGlossyValue() const { return leafValue("COrvProperty::getGlossyValue", 6.0); }
bool CProperty::getNeonColor(COrvColor*) const { return leafValue("COrvProperty::getNeonColor", false); }
void CProperty::setNeonColor(const COrvColor&) { changeLeaf("COrvProperty::setNeonColor"); }
double CProperty::getNeonValue() const { return leafValue("COrvProperty::getNeonValue", 0.0); }
void CProperty::setNeonValue(double) { changeLeaf("COrvProperty::setNeonValue"); }
double CProperty::getRefraction() const { return leafValue("COrvProperty::getRefraction", 0.0); }
void CProperty::setRefraction(double) { changeLeaf("COrvProperty::setRefraction"); }

bool CProperty::getAngularLODShift(double* out) const {
  if (!findMapping()) {
    if (out) *out = 0.7;
    return false;
  }
  return mappingValue("COrvProperty::getAngularLODShift", false);
}
void CProperty::setAngularLODShift(double) { changeMapping("COrvProperty::setAngularLODShift"); }

bool CProperty::getLinearLODShift(double* out) const {
  if (!findMapping()) {
    if (out) *out = 0.75;
    return false;
  }
  return mappingValue("COrvProperty::getLinearLODShift", false);
}
void CProperty::setLinearLODShift(double) { changeMapping("COrvProperty::setLinearLODShift"); }

bool CProperty::getCutAlpha() const { return mappingValue("COrvProperty::getCutAlpha", false); }
void CProperty::setCutAlpha(bool) { changeMapping("COrvProperty::setCutAlpha"); }

double CProperty::getReflectionLimit() const {
  if (findMapping()) return mappingValue("COrvProperty::getReflectionLimit", 0.0);
  return leafValue("COrvProperty::getReflectionLimit", 0.0);
}

void CProperty::setReflectionLimit(double) {
  if (findMapping())
    changeMapping("COrvProperty::setReflectionLimit");
  else
    changeLeaf("COrvProperty::setReflectionLimit");
}

bool CProperty::getEmittingColor(COrvColor*) const { return leafValue("COrvProperty::getEmittingColor", false); }
void CProperty::setEmittingColor(const COrvColor&) { changeLeaf("COrvProperty::setEmittingColor"); }
double CProperty::getEmittingPower() const { return leafValue("COrvProperty::getEmittingPower", 0.0); }
void CProperty::setEmittingPower(double) { changeLeaf("COrvProperty::setEmittingPower"); }
void CProperty::setDisplayMode(bool) { changeMapping("COrvProperty::setDisplayMode"); }
bool CProperty::getDisplayMode() const { return mappingValue("COrvProperty::getDisplayMode", false); }

} // namespace TdOrv
