// The atmosphere (fog) of a document or of a view. The densities, the scale,
// the noise and the far distance are kept in range only when the record
// belongs to a document, which gets the messages; a record without a document
// stores what it receives.
#pragma once
#include "COrvAtmosphere.h"
#include "CXMLCursor.h"
#include "IDocument.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CAtmosphere : public TOrvFrontier<COrvAtmosphere> {
public:
  explicit CAtmosphere(IDocument* document) : mDocument(document) {}
  virtual ~CAtmosphere() = default;
  IDocument* document() const { return mDocument; }

  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  const COrvColor* getColor() const override { return &mColor; }
  void setColor(const COrvColor& color) override { mColor = color; }
  double getHighDensity() const override { return mHighDensity; }
  void setHighDensity(double density) override;
  double getMediumDensity() const override { return mMediumDensity; }
  void setMediumDensity(double density) override;
  double getLowDensity() const override { return mLowDensity; }
  void setLowDensity(double density) override;
  double getScale() const override { return mScale; }
  void setScale(double scale) override;
  double getDistanceMinimum() const override { return mDistanceMinimum; }
  void setDistanceMinimum(double distance) override { mDistanceMinimum = distance; }
  double getDistanceMaximum() const override { return mDistanceMaximum; }
  void setDistanceMaximum(double distance) override;
  double getNoise() const override { return mNoise; }
  void setNoise(double noise) override;
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  bool getUseDefault() const override { return mUseDefault; }
  void setUseDefault(bool useDefault) override { mUseDefault = useDefault; }

  // Takes the other record's values as they are; the owner stays.
  void copyFrom(const CAtmosphere& other);

  // Replaces "Atmosphere" under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Every value is required and set through its setter.
  void readXML(const CXMLCursor& element);

private:
  // Stores a density clipped to [0, 1], reporting under the setter's name.
  void setDensity(double& field, double density, const char* method);

  IDocument* mDocument;
  bool mUsed = false;
  COrvColor mColor{221, 221, 221};
  double mHighDensity = 0.6;
  double mMediumDensity = 0.6;
  double mLowDensity = 0.6;
  double mScale = 2.0;
  double mDistanceMinimum = 0;
  double mDistanceMaximum = 0;
  double mNoise = 0;
  bool mUseDefault = true;
};

} // namespace TdOrv
