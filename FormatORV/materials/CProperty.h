// A material. One object is at the same time the material, its shader
// interface and the root node of its shader tree (child 0 of the root is the
// top of the shader).
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "COrvProperty.h"
#include "COrvString.h"
#include "COrvTCE.h"
#include "ILeafNode.h"
#include "IMappingNode.h"
#include "TOrvFrontier.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

// The material's own identity accessors. COrvProperty and the node interface
// both have getId/setId; keeping the material's behind their own names here
// keeps the material id apart from the root node's id.
class CPropertyIdentity : public TOrvFrontier<COrvProperty> {
public:
  const COrvUUID* getId() const final { return propertyId(); }
  void setId(const COrvUUID& id) final { setPropertyId(id); }

protected:
  virtual const COrvUUID* propertyId() const = 0;
  virtual void setPropertyId(const COrvUUID& id) = 0;
};

class CProperty : public CPropertyIdentity, public TOrvFrontier<COrvTCE>, public TTCENode<IRootNode> {
public:
  explicit CProperty(CBaseObjectMgr* parent);
  ~CProperty() override;
  CProperty(const CProperty&) = delete;
  CProperty& operator=(const CProperty&) = delete;

  IDocument* document() const { return mParent ? mParent->document() : nullptr; }
  // The owner document of the material whose root this is; null when none.
  static IDocument* documentOfRoot(IRootNode* root);
  ITCENode* rootNode() { return static_cast<CTCENode*>(this); }
  const ITCENode* rootNode() const { return static_cast<const CTCENode*>(this); }

  // The root is embedded in the material and never counted.
  void addRef() override {}
  void release() override {}

  // COrvProperty
  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  bool getVisible() const override { return mVisible; }
  void setVisible(bool visible) override { mVisible = visible; }
  bool getCastShadow() const override { return mCastShadow; }
  void setCastShadow(bool cast) override { mCastShadow = cast; }
  double getSmooth() const override { return mSmooth; }
  void setSmooth(double smooth) override;
  double getScale() const override { return mScale; }
  bool setScale(double scale) override;

  bool getDiffuse(COrvColor* out) const override;
  void setDiffuse(const COrvColor& color) override;
  bool getSpecular(COrvColor* out) const override;
  void setSpecular(const COrvColor& color) override;
  bool getGlossy(double* out) const override;
  void setGlossy(double glossy) override;
  bool getTransparent(COrvColor* out) const override;
  void setTransparent(const COrvColor& color) override;
  bool getReflection(COrvColor* out) const override;
  void setReflection(const COrvColor& color) override;

  const char* getTextureURL() const override;
  void setTextureURL(const char* url) override;
  int getMappingType() const override;
  void setMappingType(int type) override;
  bool getMappingAxes(COrvVector* origin, COrvVector* xAxis, COrvVector* yAxis) const override;
  bool setMappingAxes(const COrvVector& origin, const COrvVector& xAxis, const COrvVector& yAxis) override;
  bool getMapTransparent(COrvColor* out) const override;
  void setMapTransparent(const COrvColor& color) override;
  bool getRepeat(bool* x, bool* y) const override;
  void setRepeat(bool x, bool y) override;
  bool getInvert(bool* x, bool* y) const override;
  void setInvert(bool x, bool y) override;
  bool getMapSize(double* height, double* width) const override;
  void setMapSize(double height, double width) override;

  COrvTCE* getTCE() override { return this; }
  const COrvTCE* getTCE() const override { return this; }

  bool getAngle(double* out) const override;
  void setAngle(double angle) override;
  bool loadFrom(const COrvProperty& other) override;
  bool getBillboard() const override { return mBillboard; }
  void setBillboard(bool billboard) override { mBillboard = billboard; }
  double getGlossyValue() const override;
  bool getNeonColor(COrvColor* out) const override;
  void setNeonColor(const COrvColor& color) override;
  double getNeonValue() const override;
  void setNeonValue(double value) override;
  double getRefraction() const override;
  void setRefraction(double refraction) override;

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;

  const COrvUUID* getOverloadPropIndex() const override { return &mOverloadPropIndex; }
  void setOverloadPropIndex(const COrvUUID& id) override { mOverloadPropIndex = id; }
  const COrvUUID* getOverloadId() const override { return &mOverloadId; }
  void setOverloadId(const COrvUUID& id) override { mOverloadId = id; }
  bool getReceiveShadow() const override { return mReceiveShadow; }
  void setReceiveShadow(bool receive) override { mReceiveShadow = receive; }
  bool getUVDefined() const override { return mUVDefined; }
  void setUVDefined(bool defined) override { mUVDefined = defined; }
  bool getAngularLODShift(double* out) const override;
  void setAngularLODShift(double shift) override;
  bool getLinearLODShift(double* out) const override;
  void setLinearLODShift(double shift) override;
  bool getCutAlpha() const override;
  void setCutAlpha(bool cut) override;
  double getReflectionLimit() const override;
  void setReflectionLimit(double limit) override;
  bool getEmittingColor(COrvColor* out) const override;
  void setEmittingColor(const COrvColor& color) override;
  double getEmittingPower() const override;
  void setEmittingPower(double power) override;
  void setDisplayMode(bool mode) override;
  bool getDisplayMode() const override;

  // COrvTCE
  const char* getURL() const override { return mURL.c_str(); }
  void setURL(const char* url) override { mURL = url ? url : ""; }
  const COrvUUID* getShaderId() const override { return &mShaderId; }
  void setShaderId(const COrvUUID& id) override { mShaderId = id; }
  IOrvString* getShaderName() override { return &mShaderName; }
  const IOrvString* getShaderName() const override { return &mShaderName; }
  IRootNode* getRootNode() override { return this; }
  const IRootNode* getRootNode() const override { return this; }
  TOrvRef<ITCENode> createNode(ENodeType type) override;

  // IRootNode
  void reportMessage(const char* text) override;

  // The "Property" element of the material added under the cursor's element,
  // and the material read from a "Property" element; both raise on failure
  // (the document's reader and writer report it for the whole document).
  TandrelXML::XIXMLElement* writeXML(CXMLCursor& parent) const;
  void readXML(const CXMLCursor& property);
  // The names of the children and attributes of a "Property" element that
  // the material writes or reads (the older "Shadow" included).
  static bool isSchemaChild(const char* name);
  static bool isSchemaAttribute(const char* name);

  // The first leaf and the first surface mapping node down the child-0 chain
  // (null when there is none); the find-or-create forms make the node.
  ITCENode* findLeaf() const;
  ITCENode* findMapping() const;
  ITCENode* findOrCreateLeaf();
  ITCENode* findOrCreateMapping();

protected:
  const COrvUUID* propertyId() const override { return &mId; }
  void setPropertyId(const COrvUUID& id) override { mId = id; }

private:
  // The first leaf and mapping node as their kind (null when none).
  const ILeafNode* leaf() const;
  const IMappingNode* mapping() const;
  // Runs change on the found or created node; a failure is reported under where.
  template <class F>
  void changeLeaf(const char* where, F&& change);
  template <class F>
  void changeMapping(const char* where, F&& change);

  CBaseObjectMgr* mParent;
  std::string mName = "Material #0";
  std::string mURL;
  COrvUUID mShaderId{};
  COrvString mShaderName;
  bool mVisible = true;
  bool mCastShadow = true;
  bool mBillboard = false;
  double mSmooth = 1.0;
  double mScale = 1.0;
  COrvUUID mId;
  COrvUUID mOverloadPropIndex;
  COrvUUID mOverloadId{};
  bool mReceiveShadow = true;
  bool mUVDefined = false;
};

} // namespace TdOrv
