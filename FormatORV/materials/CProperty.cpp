/*
 * Keeps a material's own values and serves its shortcut getters and setters from the shader tree
 * below its embedded root. The shortcuts hold no copy: they look down the child-0 chain for the
 * first leaf or surface mapping node, and the setters go through changeLeaf or changeMapping,
 * which make a missing node and report a failure instead of raising it. writeXML and readXML join
 * the material's fields with the tree through CNodeSchema and raise on failure; putInXML and
 * initWithXML wrap them for clients and answer with a plain result.
 */
#include "CProperty.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "Boundary.h"
#include "CNodeFactory.h"
#include "OrvRaise.h"
#include "OrvUUID.h"
#include "CNodeSchema.h"
#include "CXMLCursor.h"
#include "DocumentUrl.h"

namespace TdOrv {
namespace {

// Material mapping type codes by mapping node projection (Planetary first);
// Orthogonal gives 1 instead when the planar flag is set.
constexpr int kCodeOfProjection[] = {6, 0, 2, 3, 4, 5, 7};
// Projections by material mapping type code.
constexpr int kProjectionOfCode[] = {eProjectionOrthogonal, eProjectionOrthogonal, eProjectionVertical,
                                     eProjectionSpherical,  eProjectionYCylindrical, eProjectionXCylindrical,
                                     eProjectionPlanetary,  eProjectionMappingUV};

} // namespace

// The initialiser of mShaderName calls document(), which reads mParent, so mParent must stay
// declared before mShaderName in the class. The material id and the overload index start as new
// ids, while the shader id and overload id start null.
CProperty::CProperty(CBaseObjectMgr* parent)
    : TTCENode<IRootNode>(nullptr),
      mParent(parent),
      mShaderName(document()),
      mId(newUUID()),
      mOverloadPropIndex(newUUID()) {}

CProperty::~CProperty() = default;

// The cast gives null both for a null root and for a root that is not a CProperty, so either way
// the caller gets no document.
IDocument* CProperty::documentOfRoot(IRootNode* root) {
  CProperty* property = dynamic_cast<CProperty*>(root);
  return property ? property->document() : nullptr;
}

// Without an owner document there is nobody to tell, and the text is dropped.
void CProperty::reportMessage(const char* text) {
  if (IDocument* owner = document()) owner->message(text);
}

// Clamps to 0.01..1.0 instead of refusing: 0 becomes 0.01, 0.4 stays, 5 becomes 1.0.
void CProperty::setSmooth(double smooth) {
  if (!(smooth >= 0.01))  // also catches NaN
    smooth = 0.01;
  else if (smooth > 1.0)
    smooth = 1.0;
  mSmooth = smooth;
}

// A refused value still changes the material: -2 stores 0.0 and returns false. Unlike setSmooth
// there is no upper limit.
bool CProperty::setScale(double scale) {
  if (!(scale >= 0.0)) {  // negative or NaN
    mScale = 0.0;
    return false;
  }
  mScale = scale;
  return true;
}

// --- The shader tree ---------------------------------------------------------

namespace {

// Steps down the child-0 chain with a second pointer at half the pace: when
// the two meet, the chain leads back into itself (a client can attach a node
// below itself) and the walk ends.
class CChainWalk {
public:
  explicit CChainWalk(ITCENode* first) : mNode(first), mSlow(first) {}
  ITCENode* node() const { return mNode; }
  // Moves to child 0; false when that closes a loop.
  bool next() {
    // Needs a non-null node(). For a chain A, B, A the node goes B, A, B while the slow pointer
    // goes A, B, B, so the third step reports the loop; a node may be visited twice before that.
    mNode = mNode->getChild(0);
    if (mOdd) mSlow = mSlow->getChild(0);
    mOdd = !mOdd;
    // Running off the end counts as success: node() is then null, which stops the callers' loops.
    return !(mNode && mNode == mSlow);
  }

private:
  ITCENode* mNode;
  ITCENode* mSlow;
  bool mOdd = false;
};

} // namespace

ITCENode* CProperty::findLeaf() const {
  CChainWalk walk(const_cast<ITCENode*>(rootNode()->getChild(0)));
  while (ITCENode* node = walk.node()) {
    if (node->asLeafNode()) return node;
    // A childless node ends the search before its slot 0 is asked for; a loop ends it in the same
    // way, as not found.
    if (node->getNbChildren() == 0 || !walk.next()) break;
  }
  return nullptr;
}

ITCENode* CProperty::findMapping() const {
  CChainWalk walk(const_cast<ITCENode*>(rootNode()->getChild(0)));
  while (ITCENode* node = walk.node()) {
    // A map of the shader itself is passed over.
    if (IMappingNode* mapping = node->asMappingNode())
      if (!mapping->getShader()) return node;
    // The walk goes on through child 0 only, so a mapping node under the second child of a chess
    // node is not found.
    if (node->getNbChildren() == 0 || !walk.next()) break;
  }
  return nullptr;
}

// Tries four cases in turn: an empty root gets a leaf, an existing leaf is returned, a childless
// node at the end of the chain gets a leaf, and an empty slot 0 is filled.
ITCENode* CProperty::findOrCreateLeaf() {
  ITCENode* root = rootNode();
  if (root->getNbChildren() == 0) {
    TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, root);
    root->addChild(leaf.get());
    // The local handle ends here, so the returned pointer relies on the tree to keep the leaf
    // alive. The same holds for the other returns of a new node.
    return leaf.get();
  }
  ITCENode* last = root;
  CChainWalk walk(root->getChild(0));
  while (ITCENode* node = walk.node()) {
    if (node->asLeafNode()) return node;
    last = node;
    if (node->getNbChildren() == 0) {
      TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, node);
      node->addChild(leaf.get());
      return leaf.get();
    }
    // A closed loop has no end to hang a leaf on, so this raises where findLeaf just returns null;
    // changeLeaf turns it into a report.
    if (!walk.next()) raiseError("Shader node tree refers to itself");
  }
  // The chain ends in an empty slot 0: the leaf goes there.
  TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, last);
  // The slot already exists and is empty, so it is set; adding a child would put the leaf behind
  // it, off the child-0 chain.
  last->setChild(0, leaf.get());
  return leaf.get();
}

ITCENode* CProperty::findOrCreateMapping() {
  if (ITCENode* found = findMapping()) return found;
  ITCENode* root = rootNode();
  TOrvRef<ITCENode> mapping = CNodeFactory::create(eMappingNode, root);
  if (root->getNbChildren() == 0) {
    // The mapping gets a leaf of its own because CNodeSchema::write requires a child 0 under a
    // mapping node.
    TOrvRef<ITCENode> leaf = CNodeFactory::create(eLeafNode, mapping.get());
    mapping->addChild(leaf.get());
    root->addChild(mapping.get());
  } else {
    // Inserted between the root and the former top of the tree.
    mapping->addChild(root->getChild(0));
    // Done after the mapping has taken the old top as its child, since this call replaces the
    // root's hold on that node.
    root->setChild(0, mapping.get());
  }
  return mapping.get();
}

// The new node names this root as its parent but is not attached; putting it into the tree is left
// to the caller. Refused types and failures give an empty handle and a message.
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

// Copies the shader tree and the settings but not the identity: mId and mShaderId stay this
// material's own. An exception ends here as a message and false.
bool CProperty::loadFrom(const COrvProperty& other) {
  try {
    const COrvTCE* otherShader = other.getTCE();
    if (!otherShader || !otherShader->getRootNode()) raiseError("Node is NULL");
    const ITCENode* top = otherShader->getRootNode()->getTCENode()->getChild(0);
    // The clone comes first, so a failure to copy the tree leaves this material as it was.
    TOrvRef<ITCENode> copy = CNodeFactory::clone(const_cast<ITCENode*>(top), rootNode());
    rootNode()->setChild(0, copy.get());
    setName(other.getName());
    setURL(otherShader->getURL());
    mVisible = other.getVisible();
    mCastShadow = other.getCastShadow();
    mBillboard = other.getBillboard();
    // Taken over without the limits of setSmooth and setScale; the source's getters supply the
    // values as they are.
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

// --- Persistence ---------------------------------------------------------------

namespace {

// Compares the raw bytes with a value-initialised id, so an id counts as null only when all its
// bytes match.
bool isNullId(const COrvUUID& id) {
  static const COrvUUID kNull{};
  return std::memcmp(&id, &kNull, sizeof id) == 0;
}

} // namespace

TandrelXML::XIXMLElement* CProperty::writeXML(CXMLCursor& parent) const {
  // A material without shader is written with a leaf of the defaults: every
  // reader needs a node, and a leaf is what the material shows without one.
  TOrvRef<ITCENode> standIn;
  const ITCENode* top = rootNode()->getChild(0);
  if (!top) {
    // Made with this root as its parent but not attached, so writing does not change the material.
    // standIn is declared outside the block to keep the leaf alive until the node is written; top
    // only borrows it.
    standIn = CNodeFactory::create(eLeafNode, const_cast<ITCENode*>(rootNode()));
    top = standIn.get();
  }
  CXMLCursor property = parent.at(parent.add("Property"));
  // The only id that is left out when null; the others are written in any case, and readXML reads
  // them without a presence test.
  if (!isNullId(mShaderId)) property.putUUID("Shader.Id", mShaderId);
  property.putUUID("Id", mId);
  property.putUUID("Overload.Prop.Index", mOverloadPropIndex);
  property.putUUID("Overload.Id", mOverloadId);
  property.putString("Name", mName.c_str());
  property.putBool("Visible", mVisible);
  property.putBool("Cast.Shadow", mCastShadow);
  property.putBool("Receive.Shadow", mReceiveShadow);
  property.putBool("UV.Defined", mUVDefined);
  property.putBool("Billboard", mBillboard);
  property.putDouble("Smooth", mSmooth);
  property.putDouble("Scale", mScale);
  property.putText("URL", documentUrl(mURL).c_str());
  property.putStrings("Shader.Name", const_cast<COrvString&>(mShaderName));
  CNodeSchema::write(property, "Node", top);
  return property.element();
}

void CProperty::readXML(const CXMLCursor& element) {
  const CXMLCursor property = element.indexed();
  // The whole tree is built before slot 0 of the root is touched, so a failure inside it leaves
  // the old shader in place. An empty handle means that the element names a root, which cannot be
  // a child.
  TOrvRef<ITCENode> top = CNodeSchema::read(property.at(property.require("Node")), rootNode());
  if (!top) raiseAssertion("Can't root's child");
  rootNode()->setChild(0, top.get());
  setName(property.getString("Name"));
  setVisible(property.getBool("Visible"));
  setCastShadow(property.getBool("Cast.Shadow") || property.getBool("Shadow"));
  setReceiveShadow(property.getBool("Receive.Shadow"));
  setUVDefined(property.getBool("UV.Defined"));
  setBillboard(property.getBool("Billboard"));
  // Going through the setters applies their limits to file values: a "Smooth" of 0 becomes 0.01
  // and a "Scale" of -1 becomes 0.
  setSmooth(property.getDouble("Smooth"));
  setScale(property.getDouble("Scale"));
  // The element must be there, but when it yields no text the present URL is kept.
  if (const char* url = CXMLCursor::textOf(property.require("URL"))) setURL(url);
  COrvUUID id{};
  // The counterpart of the omission in writeXML: with no "Shader.Id" the present shader id stays.
  if (property.findUUID("Shader.Id", id)) setShaderId(id);
  property.findStrings("Shader.Name", mShaderName);
  // Assigned to the member because a bare setId would be ambiguous here between the material and
  // its root node.
  mId = property.getUUID("Id");
  mOverloadPropIndex = property.getUUID("Overload.Prop.Index");
  mOverloadId = property.getUUID("Overload.Id");
}

namespace {

// An exact, case-sensitive match; name must not be null, as strcmp reads it.
bool inList(const char* name, std::initializer_list<const char*> names) {
  for (const char* known : names)
    if (std::strcmp(name, known) == 0) return true;
  return false;
}

} // namespace

// Has to be kept in step with writeXML and readXML: a child element added there needs its name
// here, and an id attribute needs its name in isSchemaAttribute.
bool CProperty::isSchemaChild(const char* name) {
  return inList(name, {"Name", "Visible", "Cast.Shadow", "Shadow", "Receive.Shadow", "UV.Defined", "Billboard",
                       "Smooth", "Scale", "URL", "Shader.Name", "Node"});
}

bool CProperty::isSchemaAttribute(const char* name) {
  return inList(name, {"Shader.Id", "Id", "Overload.Prop.Index", "Overload.Id"});
}

TandrelXML::XIXMLElement* CProperty::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "COrvProperty::putInXML", nullptr, [&] {
    // Checked inside the guarded body, so a null parent is reported like other failures and the
    // caller gets nullptr.
    if (!parent) raiseNullPointer("parent");
    CXMLCursor cursor(document(), parent);
    return writeXML(cursor);
  });
}

bool CProperty::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guarded(document(), "COrvProperty::initWithXML", false, [&] {
    if (!parent) raiseNullPointer("parent");
    CXMLCursor cursor(document(), parent);
    // parent is the element that contains "Property", the same one that putInXML adds to, not the
    // "Property" element itself.
    readXML(cursor.at(cursor.require("Property")));
    return true;
  });
}

// --- Shortcuts to the first leaf and mapping node ----------------------------
// Getters only look; setters make the node they need.

const ILeafNode* CProperty::leaf() const {
  ITCENode* node = findLeaf();
  return node ? node->asLeafNode() : nullptr;
}

const IMappingNode* CProperty::mapping() const {
  ITCENode* node = findMapping();
  return node ? node->asMappingNode() : nullptr;
}

template <class F>
void CProperty::changeLeaf(const char* where, F&& change) {
  // The search and creation of the node run inside the guard too, so a looped tree or a failed
  // creation is reported under the setter's name.
  guardedVoid(document(), where, [&] {
    ILeafNode* node = findOrCreateLeaf()->asLeafNode();
    if (!node) raiseNullPointer("Leaf node is NULL");
    change(*node);
  });
}

template <class F>
void CProperty::changeMapping(const char* where, F&& change) {
  guardedVoid(document(), where, [&] {
    IMappingNode* node = findOrCreateMapping()->asMappingNode();
    if (!node) raiseNullPointer("Mapping node is NULL");
    change(*node);
  });
}

namespace {

// A leaf colour into out; false without a leaf (out untouched).
bool leafColor(const ILeafNode* leaf, const COrvColor* (ILeafNode::*get)() const, COrvColor* out) {
  if (!leaf) return false;
  // A null out is allowed: the caller then only learns whether there is a leaf.
  if (out) *out = *(leaf->*get)();
  return true;
}

} // namespace

bool CProperty::getDiffuse(COrvColor* out) const { return leafColor(leaf(), &ILeafNode::getDiffuse, out); }
void CProperty::setDiffuse(const COrvColor& color) {
  changeLeaf("COrvProperty::setDiffuse", [&](ILeafNode& node) { node.setDiffuse(color); });
}
bool CProperty::getSpecular(COrvColor* out) const { return leafColor(leaf(), &ILeafNode::getSpecular, out); }
void CProperty::setSpecular(const COrvColor& color) {
  changeLeaf("COrvProperty::setSpecular", [&](ILeafNode& node) { node.setSpecular(color); });
}

bool CProperty::getGlossy(double* out) const {
  // Unlike the colour getters, this fills out even without a leaf, with the default from
  // getGlossyValue, and the result tells the two cases apart.
  if (out) *out = getGlossyValue();
  return leaf() != nullptr;
}

void CProperty::setGlossy(double glossy) {
  changeLeaf("COrvProperty::setGlossy", [&](ILeafNode& node) { node.setGlossy(glossy); });
}
bool CProperty::getTransparent(COrvColor* out) const { return leafColor(leaf(), &ILeafNode::getTransparent, out); }
void CProperty::setTransparent(const COrvColor& color) {
  changeLeaf("COrvProperty::setTransparent", [&](ILeafNode& node) { node.setTransparent(color); });
}
bool CProperty::getReflection(COrvColor* out) const { return leafColor(leaf(), &ILeafNode::getReflection, out); }
void CProperty::setReflection(const COrvColor& color) {
  changeLeaf("COrvProperty::setReflection", [&](ILeafNode& node) { node.setReflection(color); });
}

const char* CProperty::getTextureURL() const {
  const IMappingNode* node = mapping();
  return node ? node->getURL(eMapDiffuse) : nullptr;
}
void CProperty::setTextureURL(const char* url) {
  changeMapping("COrvProperty::setTextureURL", [&](IMappingNode& node) { node.setURL(url, eMapDiffuse); });
}

int CProperty::getMappingType() const {
  const IMappingNode* node = mapping();
  if (!node) return -1;
  const int projection = node->getProjection();
  if (projection < 0 || projection > eProjectionMappingUV) return -1;
  // Codes 0 and 1 share one projection and differ only in the planar flag, so this test has to
  // come before the table lookup.
  if (projection == eProjectionOrthogonal && node->getPlanar()) return 1;
  return kCodeOfProjection[projection];
}

void CProperty::setMappingType(int type) {
  changeMapping("COrvProperty::setMappingType", [&](IMappingNode& node) {
    if (type < 0 || type > 7) return;
    node.setProjection(kProjectionOfCode[type]);
    // The flag matters only for the orthogonal codes, so the others leave it alone. Type 1 stores
    // orthogonal with planar set and reads back as 1; type 0 clears the flag and reads back as 0.
    if (type == 0 || type == 1) node.setPlanar(type == 1);
  });
}

bool CProperty::getMappingAxes(COrvVector* origin, COrvVector* xAxis, COrvVector* yAxis) const {
  const IMappingNode* node = mapping();
  if (!node) return false;
  if (origin) *origin = *node->getOrigin();
  if (xAxis) *xAxis = *node->getXAxis();
  if (yAxis) *yAxis = *node->getYAxis();
  return true;
}

bool CProperty::setMappingAxes(const COrvVector& origin, const COrvVector& xAxis, const COrvVector& yAxis) {
  // The cross product of the X and Y axes. For (1,0,0) and (0,2,0) it is (0,0,2) with length 2,
  // which gives the normal (0,0,1).
  const COrvVector n{xAxis.y * yAxis.z - xAxis.z * yAxis.y, xAxis.z * yAxis.x - xAxis.x * yAxis.z,
                     yAxis.y * xAxis.x - yAxis.x * xAxis.y};
  const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
  // Stays false when the change itself fails, since changeMapping reports the failure and returns
  // normally.
  bool normalSet = false;
  changeMapping("COrvProperty::setMappingAxes", [&](IMappingNode& node) {
    node.setOrigin(origin);
    node.setXAxis(xAxis);
    node.setYAxis(yAxis);
    // Parallel or zero axes give length 0, and overflow or NaN a length that is not finite;
    // dividing would then spoil the normal. The origin and axes are stored all the same, and the
    // node keeps its former normal.
    if (length != 0.0 && std::isfinite(length)) {
      node.setNormal(COrvVector{n.x / length, n.y / length, n.z / length});
      normalSet = true;
    }
  });
  return normalSet;
}

bool CProperty::getMapTransparent(COrvColor* out) const {
  const IMappingNode* node = mapping();
  if (!node) return false;
  if (out) *out = *node->getTransparent();
  return true;
}
void CProperty::setMapTransparent(const COrvColor& color) {
  changeMapping("COrvProperty::setMapTransparent", [&](IMappingNode& node) { node.setTransparent(color); });
}

bool CProperty::getRepeat(bool* x, bool* y) const {
  const IMappingNode* node = mapping();
  if (!node) return false;
  if (x) *x = node->getXRepeat();
  if (y) *y = node->getYRepeat();
  return true;
}
void CProperty::setRepeat(bool x, bool y) {
  changeMapping("COrvProperty::setRepeat", [&](IMappingNode& node) {
    node.setXRepeat(x);
    node.setYRepeat(y);
  });
}

bool CProperty::getInvert(bool* x, bool* y) const {
  const IMappingNode* node = mapping();
  if (!node) return false;
  if (x) *x = node->getXInvert();
  if (y) *y = node->getYInvert();
  return true;
}
void CProperty::setInvert(bool x, bool y) {
  changeMapping("COrvProperty::setInvert", [&](IMappingNode& node) {
    node.setXInvert(x);
    node.setYInvert(y);
  });
}

bool CProperty::getMapSize(double* height, double* width) const {
  // Height comes first and width second, here and in setMapSize; both are doubles, so swapped
  // arguments would compile.
  const IMappingNode* node = mapping();
  if (!node) return false;
  if (height) *height = node->getHeight();
  if (width) *width = node->getWidth();
  return true;
}
void CProperty::setMapSize(double height, double width) {
  changeMapping("COrvProperty::setMapSize", [&](IMappingNode& node) {
    node.setHeight(height);
    node.setWidth(width);
  });
}

bool CProperty::getAngle(double* out) const {
  const IMappingNode* node = mapping();
  if (!node) return false;
  if (out) *out = node->getAngle();
  return true;
}
void CProperty::setAngle(double angle) {
  changeMapping("COrvProperty::setAngle", [&](IMappingNode& node) { node.setAngle(angle); });
}

double CProperty::getGlossyValue() const {
  const ILeafNode* node = leaf();
  // The value reported while there is no leaf. Reading does not create one, so the tree stays as
  // it is.
  return node ? node->getGlossy() : 6.0;
}
bool CProperty::getNeonColor(COrvColor* out) const { return leafColor(leaf(), &ILeafNode::getNeonColor, out); }
void CProperty::setNeonColor(const COrvColor& color) {
  changeLeaf("COrvProperty::setNeonColor", [&](ILeafNode& node) { node.setNeonColor(color); });
}
double CProperty::getNeonValue() const {
  const ILeafNode* node = leaf();
  return node ? node->getNeonValue() : 0.0;
}
void CProperty::setNeonValue(double value) {
  changeLeaf("COrvProperty::setNeonValue", [&](ILeafNode& node) { node.setNeonValue(value); });
}
double CProperty::getRefraction() const {
  const ILeafNode* node = leaf();
  return node ? node->getRefraction() : 0.0;
}
void CProperty::setRefraction(double refraction) {
  changeLeaf("COrvProperty::setRefraction", [&](ILeafNode& node) { node.setRefraction(refraction); });
}

bool CProperty::getAngularLODShift(double* out) const {
  const IMappingNode* node = mapping();
  // out gets the default 0.7 when there is no mapping node, and the result says whether the value
  // came from a node. getLinearLODShift works alike with 0.75.
  if (out) *out = node ? node->getAngularLODShift() : 0.7;
  return node != nullptr;
}
void CProperty::setAngularLODShift(double shift) {
  changeMapping("COrvProperty::setAngularLODShift", [&](IMappingNode& node) { node.setAngularLODShift(shift); });
}

bool CProperty::getLinearLODShift(double* out) const {
  const IMappingNode* node = mapping();
  if (out) *out = node ? node->getLinearLODShift() : 0.75;
  return node != nullptr;
}
void CProperty::setLinearLODShift(double shift) {
  changeMapping("COrvProperty::setLinearLODShift", [&](IMappingNode& node) { node.setLinearLODShift(shift); });
}

bool CProperty::getCutAlpha() const {
  const IMappingNode* node = mapping();
  return node ? node->getCutAlpha() : false;
}
void CProperty::setCutAlpha(bool cut) {
  changeMapping("COrvProperty::setCutAlpha", [&](IMappingNode& node) { node.setCutAlpha(cut); });
}

// The mapping node takes precedence over the leaf, and setReflectionLimit chooses in the same
// order, so a value that was set is read back from the same node.
double CProperty::getReflectionLimit() const {
  if (const IMappingNode* node = mapping()) return node->getReflectionLimit();
  if (const ILeafNode* node = leaf()) return node->getReflectionLimit();
  return 0.0;
}

void CProperty::setReflectionLimit(double limit) {
  // Looks first because changeMapping would make a missing mapping node. Without one the limit
  // goes to the leaf, which is made if needed.
  if (findMapping())
    changeMapping("COrvProperty::setReflectionLimit", [&](IMappingNode& node) { node.setReflectionLimit(limit); });
  else
    changeLeaf("COrvProperty::setReflectionLimit", [&](ILeafNode& node) { node.setReflectionLimit(limit); });
}

bool CProperty::getEmittingColor(COrvColor* out) const {
  return leafColor(leaf(), &ILeafNode::getEmittingColor, out);
}
void CProperty::setEmittingColor(const COrvColor& color) {
  changeLeaf("COrvProperty::setEmittingColor", [&](ILeafNode& node) { node.setEmittingColor(color); });
}
double CProperty::getEmittingPower() const {
  const ILeafNode* node = leaf();
  return node ? node->getEmittingPower() : 0.0;
}
void CProperty::setEmittingPower(double power) {
  changeLeaf("COrvProperty::setEmittingPower", [&](ILeafNode& node) { node.setEmittingPower(power); });
}
void CProperty::setDisplayMode(bool mode) {
  changeMapping("COrvProperty::setDisplayMode", [&](IMappingNode& node) { node.setDisplayMode(mode); });
}
bool CProperty::getDisplayMode() const {
  const IMappingNode* node = mapping();
  // False stands both for a mode that is off and for a material without a mapping node.
  return node ? node->getDisplayMode() : false;
}

} // namespace TdOrv
