// The sky light record embedded in a heliodon. No setter checks its value.
#pragma once
#include "CXMLCursor.h"
#include "IOrvSkylight.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CSkylight : public TOrvFrontier<IOrvSkylight> {
public:
  CSkylight() = default;
  ~CSkylight() = default;

  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  double getFactor() const override { return mFactor; }
  void setFactor(double factor) override { mFactor = factor; }
  const COrvColor* getColor() const override { return &mColor; }
  void setColor(const COrvColor& color) override { mColor = color; }

  // Adds "Sky.Light" under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Every value is required.
  void readXML(const CXMLCursor& element);
  // Takes the other record's values.
  void copyFrom(const CSkylight& other);

private:
  bool mUsed = false;
  double mFactor = 1.0;
  COrvColor mColor{235, 255, 255};
};

} // namespace TdOrv
