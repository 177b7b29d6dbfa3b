// A light of the document's light collection. Its lens flare and its list of
// group identifiers are parts of it.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "COrvLensFlare.h"
#include "COrvLight.h"
#include "CXMLCursor.h"
#include "OrvUUID.h"
#include "TObjectMgr.h"
#include "TOrvFrontier.h"

namespace TdOrv {

// Holds a light's values in plain fields behind the COrvLight interface. Setters defined inline
// store what they are given, while those defined in the source file clip first. Getters that
// return a pointer give the address of a member, so the pointer is valid only as long as the light
// and shows later changes.
class CLight : public TOrvFrontier<COrvLight> {
  // Legacy records store their values as read, also beyond the setters' ranges.
  friend class CLightIO;

public:
  using CGroupIDs = TObjectMgr<COrvUUIDX, COrvUUID>;

  // The bounds are inclusive: a power of 5000 is kept and 6000 becomes 5000. The lower bound is 0
  // for all three limits.
  static constexpr double kMaxPower = 5000.0;
  static constexpr double kMaxConeAngle = 360.0;
  static constexpr int kMaxMapSize = 13;

  // The parent may be null; the light then works without a document.
  explicit CLight(CBaseObjectMgr* parent);
  // With copying off, a light's UUID and group list can't be duplicated by an accidental copy or
  // assignment.
  CLight(const CLight&) = delete;
  CLight& operator=(const CLight&) = delete;

  // Looked up through the collection at each call and not stored; null for a light without a
  // collection.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  // The text belongs to the light, and a later setName can make the pointer invalid.
  const char* getName() const override { return mName.c_str(); }
  // Null is stored as an empty name, since a std::string can't be assigned a null pointer.
  void setName(const char* name) override { mName = name ? name : ""; }
  int getType() const override { return mType; }
  // Any number is accepted here, but writeXML turns it into a label from Labels::kLightType, so a
  // new type needs an entry there too.
  void setType(int type) override { mType = type; }
  bool getActive() const override { return mActive; }
  void setActive(bool active) override { mActive = active; }
  const COrvColor* getColor() const override { return &mColor; }
  void setColor(const COrvColor& color) override { mColor = color; }
  double getPower() const override { return mPower; }
  void setPower(double power) override;
  double getDistanceNear() const override { return mDistanceNear; }
  // Near and far are stored independently: neither is clipped, and nothing checks that near is
  // below far.
  void setDistanceNear(double distance) override { mDistanceNear = distance; }
  double getDistanceFar() const override { return mDistanceFar; }
  void setDistanceFar(double distance) override { mDistanceFar = distance; }
  const COrvVector* getPosition() const override { return &mPosition; }
  void setPosition(const COrvVector& position) override { mPosition = position; }
  const COrvVector* getTarget() const override { return &mTarget; }
  void setTarget(const COrvVector& target) override { mTarget = target; }
  double getConeAngle() const override { return mConeAngle; }
  void setConeAngle(double angle) override;
  double getSharpness() const override { return mSharpness; }
  void setSharpness(double sharpness) override;
  int getShadowType() const override { return mShadowType; }
  // Unchecked like the type, and written as a label from Labels::kShadowType.
  void setShadowType(int type) override { mShadowType = type; }
  double getShadowPower() const override { return mShadowPower; }
  void setShadowPower(double power) override;
  int getMapSize() const override { return mMapSize; }
  void setMapSize(int size) override;
  double getBias() const override { return mBias; }
  void setBias(double bias) override;
  bool getGlobalIllumination() const override { return mGlobalIllumination; }
  void setGlobalIllumination(bool used) override { mGlobalIllumination = used; }
  double getGlobalIlluminationPower() const override { return mGlobalIlluminationPower; }
  // Stored as given, unlike setPower and setShadowPower, which clip.
  void setGlobalIlluminationPower(double power) override { mGlobalIlluminationPower = power; }
  int getGlobalIlluminationQuality() const override { return mGlobalIlluminationQuality; }
  void setGlobalIlluminationQuality(int quality) override { mGlobalIlluminationQuality = quality; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  bool getLocked() const override { return mLocked; }
  // Only records the flag; the other setters don't consult it and still change a locked light.
  void setLocked(bool locked) override { mLocked = locked; }
  int getUIValue() const override { return mUIValue; }
  void setUIValue(int value) override { mUIValue = value; }
  // Gives the light's own list, so entries that callers add or remove change the light directly
  // and are written by the next writeXML.
  TOrvObjectMgr<COrvUUID>* getLightsGroups() override { return &mLightsGroups; }
  const TOrvObjectMgr<COrvUUID>* getLightsGroups() const override { return &mLightsGroups; }
  IOrvLensFlare* getLensFlare() override { return &mLensFlare; }
  const IOrvLensFlare* getLensFlare() const override { return &mLensFlare; }
  bool getRadiosity() const override { return mRadiosity; }
  void setRadiosity(bool used) override { mRadiosity = used; }
  const COrvUUID* getUUID() const override { return &mUUID; }
  // Nothing here checks that the identifier is unique among the lights.
  void setUUID(const COrvUUID& id) override { mUUID = id; }

  // Adds a "Light" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads every value from a "Light" element through the setters; raises
  // when a required item is missing or does not scan.
  void readXML(const CXMLCursor& element);

  // Internal access for the element readers and writers.
  CGroupIDs& lightsGroups() { return mLightsGroups; }
  COrvLensFlare& lensFlare() { return mLensFlare; }

private:
  // Must stay declared above mLightsGroups. Members are initialised in declaration order, and the
  // constructor builds that list from document(), which reads this pointer.
  CBaseObjectMgr* mParent;
  // Empty until setName or readXML gives a name.
  std::string mName;
  int mType = 0;
  bool mActive = true;
  COrvColor mColor{127, 127, 127};
  double mPower = 3.0;
  double mDistanceNear = 0.0;
  double mDistanceFar = 0.0;
  // Given in the legacy axis order and converted once by the constructor when there is a document.
  // The target needs no such step, because its default is the origin.
  COrvVector mPosition{200.0, 200.0, -200.0};
  COrvVector mTarget{0.0, 0.0, 0.0};
  double mConeAngle = 20.0;
  double mSharpness = 0.5;
  int mShadowType = 0;
  double mShadowPower = 1.0;
  int mMapSize = 0;
  double mBias = 0.3;
  bool mGlobalIllumination = false;
  double mGlobalIlluminationPower = 0.5;
  int mGlobalIlluminationQuality = 0;
  bool mLocked = false;
  int mUIValue = 0;
  // Starts empty; the constructor body then appends the default group.
  CGroupIDs mLightsGroups;
  COrvLensFlare mLensFlare;
  bool mRadiosity = false;
  // Set by the constructor, so it has no default here.
  COrvUUID mUUID;
};

} // namespace TdOrv
