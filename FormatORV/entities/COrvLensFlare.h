// The lens flare record embedded in a light or in the sun. No setter checks
// its value.
#pragma once
#include "CXMLCursor.h"
#include "IOrvLensFlare.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvLensFlare : public TOrvFrontier<IOrvLensFlare> {
public:
  // Type labels as written; reading also accepts "Standard" for type 0.
  static constexpr const char* kTypeLabels[] = {"LensFlare1", "LensFlare2", "Halo1", "Halo2"};
  static constexpr const char* kStandardLabel = "Standard";

  COrvLensFlare() = default;

  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  int getType() const override { return mType; }
  void setType(int type) override { mType = type; }
  double getSize() const override { return mSize; }
  void setSize(double size) override { mSize = size; }
  double getIntensity() const override { return mIntensity; }
  void setIntensity(double intensity) override { mIntensity = intensity; }

  // Adds "Lens.Flare" under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads the values from a "Lens.Flare" element: the element and its size
  // are required, the intensity is optional.
  void readXML(const CXMLCursor& element);

  // The type of a label, or -1 for an unknown one.
  static int typeOfLabel(const char* label);

  // Takes the other record's values.
  void copyFrom(const COrvLensFlare& other);

private:
  bool mUsed = false;
  int mType = 0;
  double mSize = 1.0;
  double mIntensity = 1.0;
};

} // namespace TdOrv
