// The depth of field of a view. No setter checks its value.
#pragma once
#include "CXMLCursor.h"
#include "IDocument.h"
#include "IOrvDepthOfField.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvDepthOfField : public TOrvFrontier<IOrvDepthOfField> {
public:
  // The pointer is kept, not owned: the destructor leaves the document alone, and a null one is
  // stored as it is.
  explicit COrvDepthOfField(IDocument* document) : mDocument(document) {}
  virtual ~COrvDepthOfField() = default;
  IDocument* document() const { return mDocument; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  int getType() const override { return mType; }
  void setType(int type) override { mType = type; }
  // Points at the member itself, so a held pointer shows later changes by setClearnessPoint() or
  // copyFrom() and ends with the record.
  const COrvVector* getClearnessPoint() const override { return &mClearnessPoint; }
  void setClearnessPoint(const COrvVector& point) override { mClearnessPoint = point; }
  double getClearnessDistInv() const override { return mClearnessDistInv; }
  void setClearnessDistInv(double value) override { mClearnessDistInv = value; }
  double getClearnessSizeInv() const override { return mClearnessSizeInv; }
  void setClearnessSizeInv(double value) override { mClearnessSizeInv = value; }

  // Takes the other record's values; the owner stays.
  void copyFrom(const COrvDepthOfField& other);

  // Adds "Depth.Of.Field" under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Every value is required.
  void readXML(const CXMLCursor& element);

private:
  IDocument* mDocument;
  // A new record is off, with type 0 and zero values; setting a value does not switch it on, that
  // takes setUsed().
  bool mUsed = false;
  int mType = 0;
  COrvVector mClearnessPoint{0, 0, 0};
  double mClearnessDistInv = 0;
  double mClearnessSizeInv = 0;
};

} // namespace TdOrv
