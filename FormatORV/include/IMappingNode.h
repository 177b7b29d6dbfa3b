// A mapping node: puts up to eight images (one per map type) on the surface of
// the shader under it (child 0) through a projection, with colour effects and
// texture filtering settings.
#pragma once
#include "ITCENode.h"
#include "OrvTypes.h"

namespace TdOrv {

// Map types, the index of getURL/setURL.
enum EMapType : int {
  eMapDiffuse = 1,
  eMapSpecular = 2,
  eMapGlossy = 3,
  eMapReflection = 4,
  eMapEnvironment = 5,
  eMapAlpha = 6,
  eMapBump = 7,
  eMapNeon = 8
};

// Projections of getProjection/setProjection.
enum EMapProjection : int {
  eProjectionPlanetary = 0,
  eProjectionOrthogonal = 1,
  eProjectionVertical = 2,
  eProjectionSpherical = 3,
  eProjectionYCylindrical = 4,
  eProjectionXCylindrical = 5,
  eProjectionMappingUV = 6
};

class IMappingNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  // The URL of a map type 1..8 (empty when none); null and a message for others.
  virtual const char* getURL(int mapType) const = 0;
  virtual void setURL(const char* url, int mapType) = 0;
  // A map of the shader itself, passed over by the material's texture accessors.
  virtual bool getShader() const = 0;
  virtual void setShader(bool shader) = 0;

  // Linked maps: node ids, no null and no duplicate entry.
  virtual int getNbMapLinked() const = 0;
  // The null id and a message when index is not below the count.
  virtual const COrvUUID* getMapLinked(unsigned index) const = 0;
  virtual void addLinkedMap(const COrvUUID& id) = 0;
  virtual void removeLinkedMap(const COrvUUID& id) = 0;

  virtual const COrvVector* getNormal() const = 0;
  virtual void setNormal(const COrvVector& normal) = 0;
  virtual const COrvVector* getOrigin() const = 0;
  virtual void setOrigin(const COrvVector& origin) = 0;
  virtual const COrvVector* getXAxis() const = 0;
  virtual void setXAxis(const COrvVector& axis) = 0;
  virtual const COrvVector* getYAxis() const = 0;
  virtual void setYAxis(const COrvVector& axis) = 0;

  // Degrees, kept in [0, 360].
  virtual double getAngle() const = 0;
  virtual void setAngle(double angle) = 0;
  virtual double getHeight() const = 0;
  virtual void setHeight(double height) = 0;
  virtual double getWidth() const = 0;
  virtual void setWidth(double width) = 0;
  virtual double getBump() const = 0;
  virtual void setBump(double bump) = 0;
  // Kept in [0, 1].
  virtual double getXCenter() const = 0;
  virtual void setXCenter(double center) = 0;
  virtual double getYCenter() const = 0;
  virtual void setYCenter(double center) = 0;
  virtual double getXDelta() const = 0;
  virtual void setXDelta(double delta) = 0;
  virtual double getYDelta() const = 0;
  virtual void setYDelta(double delta) = 0;
  virtual double getGlossy() const = 0;
  // A negative value is stored as 0 and answers false.
  virtual bool setGlossy(double glossy) = 0;

  virtual bool getXRepeat() const = 0;
  virtual void setXRepeat(bool repeat) = 0;
  virtual bool getYRepeat() const = 0;
  virtual void setYRepeat(bool repeat) = 0;

  virtual const COrvColor* getSpecular() const = 0;
  virtual void setSpecular(const COrvColor& color) = 0;
  virtual const COrvColor* getTransparent() const = 0;
  virtual void setTransparent(const COrvColor& color) = 0;
  virtual const COrvColor* getReflection() const = 0;
  virtual void setReflection(const COrvColor& color) = 0;

  virtual double getReflectionLimit() const = 0;
  virtual void setReflectionLimit(double limit) = 0;

  virtual bool getCutSet() const = 0;
  virtual void setCutSet(bool cutSet) = 0;
  virtual bool getCutOut1Used() const = 0;
  virtual void setCutOut1Used(bool used) = 0;
  virtual const COrvColor* getCutOut1() const = 0;
  virtual void setCutOut1(const COrvColor& color) = 0;
  virtual bool getCutOut2Used() const = 0;
  virtual void setCutOut2Used(bool used) = 0;
  virtual const COrvColor* getCutOut2() const = 0;
  virtual void setCutOut2(const COrvColor& color) = 0;

  virtual bool getXInvert() const = 0;
  virtual void setXInvert(bool invert) = 0;
  virtual bool getYInvert() const = 0;
  virtual void setYInvert(bool invert) = 0;

  // An EMapProjection; any int is stored.
  virtual int getProjection() const = 0;
  virtual void setProjection(int projection) = 0;
  virtual bool getPlanar() const = 0;
  virtual void setPlanar(bool planar) = 0;
  virtual bool getVisible() const = 0;
  virtual void setVisible(bool visible) = 0;
  virtual bool getMix() const = 0;
  virtual void setMix(bool mix) = 0;
  virtual const COrvColor* getMixColor() const = 0;
  virtual void setMixColor(const COrvColor& color) = 0;
  // Kept in [0, 1].
  virtual double getMixValue() const = 0;
  virtual void setMixValue(double value) = 0;

  // Kept in [0, 1].
  virtual double getAngularLODShift() const = 0;
  virtual void setAngularLODShift(double shift) = 0;
  // Kept in [0, 4].
  virtual double getLinearLODShift() const = 0;
  virtual void setLinearLODShift(double shift) = 0;

  virtual bool getCutAlpha() const = 0;
  virtual void setCutAlpha(bool cut) = 0;
  virtual bool getXMirror() const = 0;
  virtual void setXMirror(bool mirror) = 0;
  virtual bool getYMirror() const = 0;
  virtual void setYMirror(bool mirror) = 0;
  virtual bool getAlphaBump() const = 0;
  virtual void setAlphaBump(bool alphaBump) = 0;
  virtual bool getAlphaTransparency() const = 0;
  virtual void setAlphaTransparency(bool alphaTransparency) = 0;
  virtual bool getMIPMAP() const = 0;
  virtual void setMIPMAP(bool mipmap) = 0;
  virtual bool getTrilinearFilter() const = 0;
  virtual void setTrilinearFilter(bool filter) = 0;

  // The setter's slot comes before the getter's.
  virtual void setDisplayMode(bool mode) = 0;
  virtual bool getDisplayMode() const = 0;

  virtual double getBrightness() const = 0;
  virtual void setBrightness(double brightness) = 0;
  virtual double getContrast() const = 0;
  virtual void setContrast(double contrast) = 0;

protected:
  ~IMappingNode() {}
};

} // namespace TdOrv
