// The background of a document or of a view: a colour scheme (uniform or
// graduated between two colours along an up direction) or an image.
#pragma once
#include <string>

#include "COrvBackground.h"
#include "CXMLCursor.h"
#include "IDocument.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CBackground : public TOrvFrontier<COrvBackground> {
public:
  // The up direction starts as (1.296153, 1, 0) in the legacy axis order,
  // put into the document's order.
  explicit CBackground(IDocument* document);
  virtual ~CBackground() = default;
  IDocument* document() const { return mDocument; }

  int getType() const override;
  void setType(int type) override;
  const COrvColor* getColor() const override { return &mColor; }
  void setColor(const COrvColor& color) override { mColor = color; }
  const COrvColor* getSecondColor() const override { return &mSecondColor; }
  void setSecondColor(const COrvColor& color) override { mSecondColor = color; }
  const COrvVector* getUpDirection() const override { return &mUpDirection; }
  void setUpDirection(const COrvVector& direction) override { mUpDirection = direction; }
  double getLinePower() const override { return mLinePower; }
  void setLinePower(double power) override;
  const char* getURL() const override { return mURL.c_str(); }
  void setURL(const char* url) override { mURL = url ? url : ""; }
  double getOriginObsolete() const override { return mOriginObsolete; }
  void setOriginObsolete(double origin) override { mOriginObsolete = origin; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  int getImageType() const override { return mImageType; }
  void setImageType(int type) override { mImageType = type; }
  int getColorType() const override { return mColorType; }
  void setColorType(int type) override { mColorType = type; }
  bool getUseDefault() const override { return mUseDefault; }
  void setUseDefault(bool useDefault) override { mUseDefault = useDefault; }
  double getOrigin() const override { return mOrigin; }
  void setOrigin(double origin) override { mOrigin = origin; }

  // Takes the other record's values as they are; the owner stays.
  void copyFrom(const CBackground& other);

  // Deletes every "Backgroung" child of the cursor's element, then replaces
  // "Background"; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Reads from a "Background" (or older "Backgroung") element.
  void readXML(const CXMLCursor& element);
  // The element a reader takes under the parent: "Backgroung" when present,
  // else "Background"; raises when there is neither.
  static TandrelXML::XIXMLElement* requireElement(const CXMLCursor& parent);

private:
  IDocument* mDocument;
  int mImageType = 0;
  int mColorType = 2;
  COrvColor mColor{255, 255, 255};
  COrvColor mSecondColor{0, 100, 255};
  COrvVector mUpDirection{1.296153, 1.0, 0};
  double mLinePower = 1.0;
  std::string mURL;
  double mOriginObsolete = 0;
  double mOrigin = 0;
  bool mUseDefault = true;
};

} // namespace TdOrv
