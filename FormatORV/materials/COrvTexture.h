// The texture of a billboard: an image file's URL and where it lies.
#pragma once
#include <string>

#include "IDocument.h"
#include "IOrvTexture.h"
#include "TOrvFrontier.h"
#include "TandrelXML.h"

namespace TdOrv {

// A plain value holder: apart from the URL, the inline setters store what they get without
// checking or normalising it, so axes and sizes stay exactly as given. writeXML and readXML carry
// the fields to and from a document.
class COrvTexture final : public TOrvFrontier<IOrvTexture> {
public:
  explicit COrvTexture(IDocument* document = nullptr);

  // Points into mURL, so the pointer is good only until the URL changes, by setURL or by readXML.
  const char* getURL() const override { return mURL.c_str(); }
  void setURL(const char* url) override;
  // Gives the address of the member, not a copy: a caller sees later changes through it and must
  // not keep it longer than the texture.
  const COrvVector* getOrigin() const override { return &mOrigin; }
  void setOrigin(const COrvVector& origin) override { mOrigin = origin; }
  const COrvVector* getXAxis() const override { return &mXAxis; }
  void setXAxis(const COrvVector& axis) override { mXAxis = axis; }
  const COrvVector* getYAxis() const override { return &mYAxis; }
  void setYAxis(const COrvVector& axis) override { mYAxis = axis; }
  double getWidth() const override { return mWidth; }
  void setWidth(double width) override { mWidth = width; }
  double getHeight() const override { return mHeight; }
  void setHeight(double height) override { mHeight = height; }
  bool getCutOut1Used() const override { return mCutOut1Used; }
  // Turning the flag off keeps the colour in memory, but writeXML then leaves the colour out.
  void setCutOut1Used(bool used) override { mCutOut1Used = used; }
  const COrvColor* getCutOut1() const override { return &mCutOut1; }
  void setCutOut1(const COrvColor& color) override { mCutOut1 = color; }
  bool getCutOut2Used() const override { return mCutOut2Used; }
  void setCutOut2Used(bool used) override { mCutOut2Used = used; }
  const COrvColor* getCutOut2() const override { return &mCutOut2; }
  void setCutOut2(const COrvColor& color) override { mCutOut2 = color; }
  bool getCutSet() const override { return mCutSet; }
  void setCutSet(bool set) override { mCutSet = set; }

  IDocument* document() const { return mDocument; }

  // Adds "Texture" under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads a "Texture" element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  // Handed to the XML cursors; null for a texture made with the default argument.
  IDocument* mDocument;
  std::string mURL;
  COrvVector mOrigin;
  COrvVector mXAxis;
  COrvVector mYAxis;
  double mWidth;
  double mHeight;
  bool mCutOut1Used;
  COrvColor mCutOut1;
  bool mCutOut2Used;
  COrvColor mCutOut2;
  bool mCutSet;
};

} // namespace TdOrv
