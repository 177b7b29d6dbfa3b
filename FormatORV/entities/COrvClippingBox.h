// The clipping box of a view. No setter checks its value; the corners are
// stored as given, in the client's axis order.
#pragma once
#include "CXMLCursor.h"
#include "IDocument.h"
#include "IOrvClippingBox.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvClippingBox : public TOrvFrontier<IOrvClippingBox> {
public:
  explicit COrvClippingBox(IDocument* document) : mDocument(document) {}
  virtual ~COrvClippingBox() = default;
  IDocument* document() const { return mDocument; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const COrvVector* getMinimum() const override { return &mMinimum; }
  void setMinimum(const COrvVector& minimum) override { mMinimum = minimum; }
  const COrvVector* getMaximum() const override { return &mMaximum; }
  void setMaximum(const COrvVector& maximum) override { mMaximum = maximum; }
  bool getVisible() const override { return mVisible; }
  void setVisible(bool visible) override { mVisible = visible; }
  bool getActive() const override { return mActive; }
  void setActive(bool active) override { mActive = active; }

  // Takes the other box's values; the owner stays.
  void copyFrom(const COrvClippingBox& other);

  // Adds "Clipping.Box" under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Both corners are required.
  void readXML(const CXMLCursor& element);

private:
  IDocument* mDocument;
  COrvVector mMinimum{0, 0, 0};
  COrvVector mMaximum{0, 0, 0};
  bool mVisible = false;
  bool mActive = false;
};

} // namespace TdOrv
