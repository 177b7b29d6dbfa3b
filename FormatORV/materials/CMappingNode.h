// A mapping node: up to eight image URLs (one per map type), the projection
// onto the image plane, colour effects, texture filtering and linked maps.
// Child 0 is the shader under the map.
#pragma once
#include <string>
#include <vector>

#include "IMappingNode.h"
#include "TTCENode.h"

namespace TdOrv {

class CXMLCursor;

// Angle, centres, mix value and the two LOD shifts are limited by their setters, glossy is kept
// from going negative, and URLs and linked maps are checked by their methods. The remaining
// setters store what they are given. A new field needs a place in the copy constructor, putFields
// and readFields besides its accessors.
class CMappingNode : public TTCENode<IMappingNode> {
public:
  // The defaults are given in the legacy axis order; in a document with the
  // other order (found through the parent links) the vectors are converted.
  explicit CMappingNode(ITCENode* parent, int uiValue = 0);
  // Every field of the source, vectors as they are, but no linked maps, under
  // another parent; no children.
  CMappingNode(const CMappingNode& source, ITCENode* parent);

  // The node's own fields under its element (children are written by the
  // node schema); reading goes through the setters, so their rules apply.
  void putFields(CXMLCursor& node) const;
  // Meant for a newly built node: some entries are optional and leave the present value in place,
  // and linked maps are added to the existing list.
  void readFields(const CXMLCursor& node);

  // This is both the size of the URL array and the highest valid map type, since types start at 1.
  // The labels used for saving must cover the same range.
  static constexpr int kMapTypes = 8;

  const char* getURL(int mapType) const override;
  void setURL(const char* url, int mapType) override;
  bool getShader() const override { return mShader; }
  void setShader(bool shader) override { mShader = shader; }

  // Valid indexes for getMapLinked run from 0 to this count minus 1.
  int getNbMapLinked() const override { return static_cast<int>(mLinkedMaps.size()); }
  const COrvUUID* getMapLinked(unsigned index) const override;
  void addLinkedMap(const COrvUUID& id) override;
  void removeLinkedMap(const COrvUUID& id) override;

  // The vector and colour getters return the address of the member itself, so the pointer lasts as
  // long as the node and shows later changes made by the setter.
  const COrvVector* getNormal() const override { return &mNormal; }
  // The vector setters neither normalise nor convert between axis orders; the caller supplies
  // vectors in the order its document uses.
  void setNormal(const COrvVector& normal) override { mNormal = normal; }
  const COrvVector* getOrigin() const override { return &mOrigin; }
  void setOrigin(const COrvVector& origin) override { mOrigin = origin; }
  const COrvVector* getXAxis() const override { return &mXAxis; }
  void setXAxis(const COrvVector& axis) override { mXAxis = axis; }
  const COrvVector* getYAxis() const override { return &mYAxis; }
  void setYAxis(const COrvVector& axis) override { mYAxis = axis; }

  double getAngle() const override { return mAngle; }
  // The angle is limited, not wrapped around: 400 becomes 360, not 40, and -90 becomes 0.
  void setAngle(double angle) override { mAngle = clip(angle, 0.0, 360.0); }
  double getHeight() const override { return mHeight; }
  // Height, width, bump and the deltas have no range here; zero and negative values are stored as
  // they come.
  void setHeight(double height) override { mHeight = height; }
  double getWidth() const override { return mWidth; }
  void setWidth(double width) override { mWidth = width; }
  double getBump() const override { return mBump; }
  void setBump(double bump) override { mBump = bump; }
  double getXCenter() const override { return mXCenter; }
  // A centre is held between 0 and 1, so 1.2 becomes 1.0; the default 0.5 is the middle of that
  // range.
  void setXCenter(double center) override { mXCenter = clip(center, 0.0, 1.0); }
  double getYCenter() const override { return mYCenter; }
  void setYCenter(double center) override { mYCenter = clip(center, 0.0, 1.0); }
  double getXDelta() const override { return mXDelta; }
  void setXDelta(double delta) override { mXDelta = delta; }
  double getYDelta() const override { return mYDelta; }
  void setYDelta(double delta) override { mYDelta = delta; }
  double getGlossy() const override { return mGlossy; }
  // Returns false when the value was negative or NaN and 0 was stored in its place.
  bool setGlossy(double glossy) override;

  bool getXRepeat() const override { return mXRepeat; }
  void setXRepeat(bool repeat) override { mXRepeat = repeat; }
  bool getYRepeat() const override { return mYRepeat; }
  void setYRepeat(bool repeat) override { mYRepeat = repeat; }

  const COrvColor* getSpecular() const override { return &mSpecular; }
  void setSpecular(const COrvColor& color) override { mSpecular = color; }
  const COrvColor* getTransparent() const override { return &mTransparent; }
  void setTransparent(const COrvColor& color) override { mTransparent = color; }
  const COrvColor* getReflection() const override { return &mReflection; }
  void setReflection(const COrvColor& color) override { mReflection = color; }

  double getReflectionLimit() const override { return mReflectionLimit; }
  void setReflectionLimit(double limit) override { mReflectionLimit = limit; }

  bool getCutSet() const override { return mCutSet; }
  void setCutSet(bool cutSet) override { mCutSet = cutSet; }
  bool getCutOut1Used() const override { return mCutOut1Used; }
  // Flag and colour are independent: setting a cut-out colour does not switch it on, and switching
  // it off keeps the colour in memory, though putFields then leaves it out.
  void setCutOut1Used(bool used) override { mCutOut1Used = used; }
  const COrvColor* getCutOut1() const override { return &mCutOut1; }
  void setCutOut1(const COrvColor& color) override { mCutOut1 = color; }
  bool getCutOut2Used() const override { return mCutOut2Used; }
  void setCutOut2Used(bool used) override { mCutOut2Used = used; }
  const COrvColor* getCutOut2() const override { return &mCutOut2; }
  void setCutOut2(const COrvColor& color) override { mCutOut2 = color; }

  bool getXInvert() const override { return mXInvert; }
  void setXInvert(bool invert) override { mXInvert = invert; }
  bool getYInvert() const override { return mYInvert; }
  void setYInvert(bool invert) override { mYInvert = invert; }

  int getProjection() const override { return mProjection; }
  // The number is not checked here, but putFields writes it through the projection labels, so it
  // should be one that has a label.
  void setProjection(int projection) override { mProjection = projection; }
  bool getPlanar() const override { return mPlanar; }
  void setPlanar(bool planar) override { mPlanar = planar; }
  bool getVisible() const override { return mVisible; }
  void setVisible(bool visible) override { mVisible = visible; }
  bool getMix() const override { return mMix; }
  void setMix(bool mix) override { mMix = mix; }
  const COrvColor* getMixColor() const override { return &mMixColor; }
  void setMixColor(const COrvColor& color) override { mMixColor = color; }
  double getMixValue() const override { return mMixValue; }
  // Limited to 0 to 1; the value is kept even while mixing is off.
  void setMixValue(double value) override { mMixValue = clip(value, 0.0, 1.0); }

  double getAngularLODShift() const override { return mAngularLODShift; }
  void setAngularLODShift(double shift) override { mAngularLODShift = clip(shift, 0.0, 1.0); }
  double getLinearLODShift() const override { return mLinearLODShift; }
  // The linear shift has a wider range than the angular one: 2.5 is kept here but would become 1.0
  // there.
  void setLinearLODShift(double shift) override { mLinearLODShift = clip(shift, 0.0, 4.0); }

  bool getCutAlpha() const override { return mCutAlpha; }
  void setCutAlpha(bool cut) override { mCutAlpha = cut; }
  bool getXMirror() const override { return mXMirror; }
  void setXMirror(bool mirror) override { mXMirror = mirror; }
  bool getYMirror() const override { return mYMirror; }
  void setYMirror(bool mirror) override { mYMirror = mirror; }
  bool getAlphaBump() const override { return mAlphaBump; }
  void setAlphaBump(bool alphaBump) override { mAlphaBump = alphaBump; }
  bool getAlphaTransparency() const override { return mAlphaTransparency; }
  void setAlphaTransparency(bool alphaTransparency) override { mAlphaTransparency = alphaTransparency; }
  bool getMIPMAP() const override { return mMIPMAP; }
  void setMIPMAP(bool mipmap) override { mMIPMAP = mipmap; }
  bool getTrilinearFilter() const override { return mTrilinearFilter; }
  void setTrilinearFilter(bool filter) override { mTrilinearFilter = filter; }

  void setDisplayMode(bool mode) override { mDisplayMode = mode; }
  bool getDisplayMode() const override { return mDisplayMode; }

  double getBrightness() const override { return mBrightness; }
  // Brightness and contrast have no limits. Their entries are optional in files, so nodes read
  // without them stay at 0 and 1.
  void setBrightness(double brightness) override { mBrightness = brightness; }
  double getContrast() const override { return mContrast; }
  void setContrast(double contrast) override { mContrast = contrast; }

private:
  // NaN takes the lower bound.
  static double clip(double value, double low, double high) {
    // The first test is negated because every comparison with NaN is false: written as value <
    // low, it would let NaN through both tests. With the limits 0 and 360, 370 fails the first
    // test, passes the second and gives 360.
    return !(value >= low) ? low : value > high ? high : value;
  }

  // Slot i holds the URL of map type i + 1; an empty string means that type has no image.
  std::string mURLs[kMapTypes];
  bool mShader = false;
  // Holds no null id and no id twice, which addLinkedMap ensures; add entries only through it.
  std::vector<COrvUUID> mLinkedMaps;
  // These four initialisers are in the legacy axis order and are what the first constructor
  // converts. They are at right angles to each other, and the X axis crossed with the Y axis gives
  // (0, 0, 1), the opposite of this normal.
  COrvVector mNormal{0, 0, -1};
  COrvVector mOrigin{0, 0, 0};
  COrvVector mXAxis{-1, 0, 0};
  COrvVector mYAxis{0, -1, 0};
  double mAngle = 0.0;
  double mHeight = 1.0;
  double mWidth = 1.0;
  double mBump = 0.0;
  double mXCenter = 0.5;
  double mYCenter = 0.5;
  double mXDelta = 0.0;
  double mYDelta = 0.0;
  double mGlossy = 0.0;
  bool mXRepeat = false;
  bool mYRepeat = false;
  COrvColor mSpecular;
  COrvColor mTransparent;
  COrvColor mReflection;
  double mReflectionLimit = 0.0;
  bool mCutSet = false;
  // While a flag is off, the colour beside it is not written to files.
  bool mCutOut1Used = false;
  COrvColor mCutOut1;
  bool mCutOut2Used = false;
  COrvColor mCutOut2;
  bool mXInvert = false;
  bool mYInvert = false;
  int mProjection = eProjectionXCylindrical;
  bool mPlanar = false;
  bool mVisible = true;
  bool mMix = false;
  COrvColor mMixColor{127, 127, 127};
  double mMixValue = 0.0;
  // Initialisers bypass the setters, so they must lie within the setters' ranges by themselves:
  // 0.7 within 0 to 1, and 0.75 within 0 to 4.
  double mAngularLODShift = 0.7;
  double mLinearLODShift = 0.75;
  bool mCutAlpha = false;
  bool mXMirror = false;
  bool mYMirror = false;
  bool mAlphaBump = false;
  bool mAlphaTransparency = false;
  bool mMIPMAP = false;
  bool mTrilinearFilter = false;
  bool mDisplayMode = false;
  double mBrightness = 0.0;
  double mContrast = 1.0;
};

} // namespace TdOrv
