// A light that moves with a view's camera. A view holds two: its camera light
// and its radiosity light, told apart by the flag given at creation, which
// also names the element the record is written as. No setter checks its value.
#pragma once
#include "CXMLCursor.h"
#include "IDocument.h"
#include "IOrvCameraLight.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvCameraLight : public TOrvFrontier<IOrvCameraLight> {
public:
  COrvCameraLight(IDocument* document, bool radiosityLight)
      : mDocument(document), mRadiosityLight(radiosityLight) {}
  virtual ~COrvCameraLight() = default;
  IDocument* document() const { return mDocument; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  bool getRadiosityLight() const override { return mRadiosityLight; }
  void setRadiosityLight(bool radiosity) override { mRadiosityLight = radiosity; }
  const COrvColor* getColor() const override { return &mColor; }
  void setColor(const COrvColor& color) override { mColor = color; }
  double getPower() const override { return mPower; }
  void setPower(double power) override { mPower = power; }

  // "Radiosity.Light" for the radiosity light, else "Camera.Light".
  const char* elementName() const { return mRadiosityLight ? "Radiosity.Light" : "Camera.Light"; }

  // Takes the other light's used flag, colour and power; the owner and the
  // radiosity flag stay, so a view's two lights keep their roles.
  void copyFrom(const COrvCameraLight& other);

  // Adds the element of elementName() under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Every value is required.
  void readXML(const CXMLCursor& element);

private:
  IDocument* mDocument;
  bool mUsed = false;
  bool mRadiosityLight;
  COrvColor mColor{255, 255, 255};
  double mPower = 1.0;
};

} // namespace TdOrv
