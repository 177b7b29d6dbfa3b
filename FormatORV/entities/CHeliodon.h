// A heliodon of the document's heliodon collection: a named sun setting. Its
// time, place, lens flare and sky light are parts of it.
#pragma once
#include <string>

#include "CBaseObjectMgr.h"
#include "COrvHeliodon.h"
#include "COrvLensFlare.h"
#include "CPlace.h"
#include "CSkylight.h"
#include "CTime.h"
#include "CXMLCursor.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CHeliodon : public TOrvFrontier<COrvHeliodon> {
public:
  // Valid colour indexes run from 0 to 4.
  static constexpr unsigned kColorCount = 5;
  // The limit is inclusive: levels 0 to 13 are accepted, and 14 is refused with the old level
  // kept.
  static constexpr int kMaxShadowBlur = 13;

  explicit CHeliodon(CBaseObjectMgr* parent);
  // With copying deleted, and therefore no implicit move either, a heliodon stays at one address
  // and pointers to its parts remain good for its lifetime.
  CHeliodon(const CHeliodon&) = delete;
  CHeliodon& operator=(const CHeliodon&) = delete;

  // Null for a heliodon without a collection; messages then have nowhere to go.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  bool getActive() const override { return mActive; }
  void setActive(bool active) override { mActive = active; }
  COrvTime* getTime() override { return &mTime; }
  const COrvTime* getTime() const override { return &mTime; }
  COrvPlace* getPlace() override { return &mPlace; }
  const COrvPlace* getPlace() const override { return &mPlace; }
  double getSunshine() const override { return mSunshine; }
  // Stored without a range check, as are the north angle, the shadow power and the global
  // illumination values; the blur level is the one number here that is checked.
  void setSunshine(double sunshine) override { mSunshine = sunshine; }
  double getNorthAngle() const override { return mNorthAngle; }
  void setNorthAngle(double angle) override { mNorthAngle = angle; }
  bool getShadow() const override { return mShadow; }
  void setShadow(bool shadow) override { mShadow = shadow; }
  double getShadowPower() const override { return mShadowPower; }
  void setShadowPower(double power) override { mShadowPower = power; }
  int getShadowBlur() const override { return mShadowBlur; }
  void setShadowBlur(int blur) override;
  bool getGlobalIllumination() const override { return mGlobalIllumination; }
  void setGlobalIllumination(bool used) override { mGlobalIllumination = used; }
  double getGlobalIlluminationPower() const override { return mGlobalIlluminationPower; }
  void setGlobalIlluminationPower(double power) override { mGlobalIlluminationPower = power; }
  int getGlobalIlluminationQuality() const override { return mGlobalIlluminationQuality; }
  void setGlobalIlluminationQuality(int quality) override { mGlobalIlluminationQuality = quality; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  // The pointer belongs to mName and may become invalid at the next setName.
  const char* getName() const override { return mName.c_str(); }
  // A null name becomes an empty string, because std::string cannot be assigned from a null
  // pointer.
  void setName(const char* name) override { mName = name ? name : ""; }
  IOrvLensFlare* getLensFlare() override { return &mLensFlare; }
  const IOrvLensFlare* getLensFlare() const override { return &mLensFlare; }
  bool getColored() const override { return mColored; }
  void setColored(bool colored) override { mColored = colored; }
  const COrvColor* getColor(unsigned index) const override;
  void setColor(unsigned index, const COrvColor& color) override;
  bool getRadiosity() const override { return mRadiosity; }
  void setRadiosity(bool used) override { mRadiosity = used; }
  IOrvSkylight* getSkyLight() override { return &mSkyLight; }
  const IOrvSkylight* getSkyLight() const override { return &mSkyLight; }

  // Adds a "Heliodon" element under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads from a "Heliodon" element through the setters; raises at the first
  // missing or bad item, the values read before it kept. Lens flare, colour
  // flag and sun colours are read only when the element has a "Name".
  void readXML(const CXMLCursor& element);

  // Internal access for the element readers and writers.
  CTime& time() { return mTime; }
  CPlace& place() { return mPlace; }
  COrvLensFlare& lensFlare() { return mLensFlare; }
  CSkylight& skyLight() { return mSkyLight; }

private:
  // Const so that getColor, itself const, can report a bad index.
  void report(const char* text) const;

  // Refers to the collection without owning it.
  CBaseObjectMgr* mParent;
  bool mActive = true;
  CTime mTime{7, 14, 10, 0, 2004};
  CPlace mPlace;
  double mSunshine = 0.5;
  double mNorthAngle = 0.0;
  bool mShadow = false;
  double mShadowPower = 0.8;
  int mShadowBlur = 0;
  bool mGlobalIllumination = false;
  double mGlobalIlluminationPower = 0.5;
  int mGlobalIlluminationQuality = 0;
  std::string mName{"Heliodon"};
  COrvLensFlare mLensFlare;
  bool mColored = false;
  // No defaults here: the constructor's initializer list supplies the five colours, and changing
  // kColorCount means changing that list as well.
  COrvColor mColors[kColorCount];
  bool mRadiosity = false;
  CSkylight mSkyLight;
};

} // namespace TdOrv
