// The ambient light of a document. No setter checks its value.
#pragma once
#include "COrvAmbient.h"
#include "CXMLCursor.h"
#include "IDocument.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CAmbiance : public TOrvFrontier<COrvAmbient> {
public:
  explicit CAmbiance(IDocument* document) : mDocument(document) {}
  virtual ~CAmbiance() = default;
  IDocument* document() const { return mDocument; }

  const COrvColor* getColor() const override { return &mColor; }
  void setColor(const COrvColor& color) override { mColor = color; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  bool getUseDefault() const override { return mUseDefault; }
  void setUseDefault(bool useDefault) override { mUseDefault = useDefault; }

  // Takes the other record's values; the owner stays.
  void copyFrom(const CAmbiance& other);

  // Replaces "Ambient" under the cursor's element; raises on failure. The
  // colour bytes are written offset by 128 (modulo 256) and read back so.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  void readXML(const CXMLCursor& element);

private:
  IDocument* mDocument;
  COrvColor mColor{37, 37, 37};
  bool mUsed = false;
  bool mUseDefault = true;
};

} // namespace TdOrv
