// A material: surface flags and factors, shortcuts to the first leaf node and
// the first mapping node of its shader tree, copying, and persistence.
// Shortcut getters only look; shortcut setters create the node they need.
#pragma once
#include "COrvTCE.h"
#include "OrvTypes.h"
#include "TandrelXML.h"

namespace TdOrv {

class COrvProperty {
public:
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual bool getVisible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool getCastShadow() const = 0;
  virtual void setCastShadow(bool cast) = 0;
  virtual double getSmooth() const = 0;
  // Clipped to [0.01, 1].
  virtual void setSmooth(double smooth) = 0;
  virtual double getScale() const = 0;
  // A negative value is stored as 0 and answers false.
  virtual bool setScale(double scale) = 0;

  // Leaf shortcuts: false (out untouched) when there is no leaf.
  virtual bool getDiffuse(COrvColor* out) const = 0;
  virtual void setDiffuse(const COrvColor& color) = 0;
  virtual bool getSpecular(COrvColor* out) const = 0;
  virtual void setSpecular(const COrvColor& color) = 0;
  // Stores getGlossyValue() into out when out is not null; true when there is a leaf.
  virtual bool getGlossy(double* out) const = 0;
  virtual void setGlossy(double glossy) = 0;
  virtual bool getTransparent(COrvColor* out) const = 0;
  virtual void setTransparent(const COrvColor& color) = 0;
  virtual bool getReflection(COrvColor* out) const = 0;
  virtual void setReflection(const COrvColor& color) = 0;

  // Mapping shortcuts. The diffuse map's URL; null without a mapping node.
  virtual const char* getTextureURL() const = 0;
  virtual void setTextureURL(const char* url) = 0;
  // 0 orthogonal, 1 orthogonal planar, 2 vertical, 3 spherical,
  // 4 Y cylindrical, 5 X cylindrical, 6 planetary, 7 UV; -1 without mapping.
  virtual int getMappingType() const = 0;
  virtual void setMappingType(int type) = 0;
  // Each out may be null; false without a mapping node.
  virtual bool getMappingAxes(COrvVector* origin, COrvVector* xAxis, COrvVector* yAxis) const = 0;
  // False (normal unchanged) when the axes are parallel.
  virtual bool setMappingAxes(const COrvVector& origin, const COrvVector& xAxis, const COrvVector& yAxis) = 0;
  virtual bool getMapTransparent(COrvColor* out) const = 0;
  virtual void setMapTransparent(const COrvColor& color) = 0;
  virtual bool getRepeat(bool* x, bool* y) const = 0;
  virtual void setRepeat(bool x, bool y) = 0;
  virtual bool getInvert(bool* x, bool* y) const = 0;
  virtual void setInvert(bool x, bool y) = 0;
  virtual bool getMapSize(double* height, double* width) const = 0;
  virtual void setMapSize(double height, double width) = 0;

  virtual COrvTCE* getTCE() = 0;
  virtual const COrvTCE* getTCE() const = 0;

  virtual bool getAngle(double* out) const = 0;
  virtual void setAngle(double angle) = 0;
  // Copies the shader tree and the surface settings (not id nor shader id).
  virtual bool loadFrom(const COrvProperty& other) = 0;
  virtual bool getBillboard() const = 0;
  virtual void setBillboard(bool billboard) = 0;
  // The leaf's glossy factor; 6.0 without a leaf.
  virtual double getGlossyValue() const = 0;
  virtual bool getNeonColor(COrvColor* out) const = 0;
  virtual void setNeonColor(const COrvColor& color) = 0;
  virtual double getNeonValue() const = 0;
  virtual void setNeonValue(double value) = 0;
  virtual double getRefraction() const = 0;
  virtual void setRefraction(double refraction) = 0;

  // Writes one "Property" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Property" child of parent.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;

  virtual const COrvUUID* getId() const = 0;
  virtual void setId(const COrvUUID& id) = 0;
  virtual const COrvUUID* getOverloadPropIndex() const = 0;
  virtual void setOverloadPropIndex(const COrvUUID& id) = 0;
  virtual const COrvUUID* getOverloadId() const = 0;
  virtual void setOverloadId(const COrvUUID& id) = 0;
  virtual bool getReceiveShadow() const = 0;
  virtual void setReceiveShadow(bool receive) = 0;
  virtual bool getUVDefined() const = 0;
  virtual void setUVDefined(bool defined) = 0;
  // Without a mapping node: out gets 0.7 (angular) or 0.75 (linear), false.
  virtual bool getAngularLODShift(double* out) const = 0;
  virtual void setAngularLODShift(double shift) = 0;
  virtual bool getLinearLODShift(double* out) const = 0;
  virtual void setLinearLODShift(double shift) = 0;
  virtual bool getCutAlpha() const = 0;
  virtual void setCutAlpha(bool cut) = 0;
  // The mapping's if there is one, else the leaf's, else 0.
  virtual double getReflectionLimit() const = 0;
  virtual void setReflectionLimit(double limit) = 0;
  virtual bool getEmittingColor(COrvColor* out) const = 0;
  virtual void setEmittingColor(const COrvColor& color) = 0;
  virtual double getEmittingPower() const = 0;
  virtual void setEmittingPower(double power) = 0;
  virtual void setDisplayMode(bool mode) = 0;
  virtual bool getDisplayMode() const = 0;

  virtual ~COrvProperty() {}
};

} // namespace TdOrv
