// The insertion object of a camera (and the document's own): where the
// interactive insertion aids of a view stand.
#pragma once
#include "IDocument.h"
#include "IOrvInsertionObject.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvInsertionObject : public TOrvFrontier<IOrvInsertionObject> {
public:
  // These counts size the arrays below and also bound the index checks, so changing one moves both
  // together.
  static constexpr unsigned kAxesCount = 4;
  static constexpr unsigned kPerpectiveToolCount = 6;
  static constexpr unsigned kRepereCount = 4;

  // The document is kept for messages and not owned; null is allowed and silences them.
  explicit COrvInsertionObject(IDocument* document) : mDocument(document) {}
  IDocument* document() const { return mDocument; }

  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  // Returned by value, unlike the pointers other records hand out, so a bad index can yield a
  // default vector and a result doesn't follow later changes.
  COrvVector2D getAxesPosition(unsigned index) const override;
  void setAxesPosition(unsigned index, const COrvVector2D& position) override;
  COrvVector2D getPerpectiveToolPosition(unsigned index) const override;
  void setPerpectiveToolPosition(unsigned index, const COrvVector2D& position) override;
  COrvVector getReperePosition(unsigned index) const override;
  void setReperePosition(unsigned index, const COrvVector& position) override;
  int getSizeAxis() const override { return mSizeAxis; }
  // Stored without a check, unlike the indexed positions.
  void setSizeAxis(int axis) override { mSizeAxis = axis; }
  bool getAxesVisibility() const override { return mAxesVisibility; }
  void setAxesVisibility(bool visible) override { mAxesVisibility = visible; }
  bool getModelVisibility() const override { return mModelVisibility; }
  void setModelVisibility(bool visible) override { mModelVisibility = visible; }
  bool getPerpectiveToolVisibility() const override { return mPerpectiveToolVisibility; }
  void setPerpectiveToolVisibility(bool visible) override { mPerpectiveToolVisibility = visible; }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  bool getYAxeInverted() const override { return mYAxeInverted; }
  void setYAxeInverted(bool inverted) override { mYAxeInverted = inverted; }

  // Takes every value of the other object; the document stays.
  void copyFrom(const COrvInsertionObject& other);

  // Replaces "InsertionObject" under parent (empty when not used) and returns it.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads an "InsertionObject" element when it has "AxesPositions", which
  // marks the object used; the lists must hold all their items.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  // Const so that the getters can report a bad index too.
  void report(const char* text) const;

  IDocument* mDocument;
  bool mUsed = false;
  // The empty braces value-initialize every element, so a position that was never set still reads
  // as a defined value.
  COrvVector2D mAxesPositions[kAxesCount]{};
  COrvVector2D mPerpectiveToolPositions[kPerpectiveToolCount]{};
  COrvVector mReperePositions[kRepereCount]{};
  int mSizeAxis = 0;
  bool mAxesVisibility = false;
  bool mModelVisibility = false;
  bool mPerpectiveToolVisibility = false;
  bool mYAxeInverted = false;
};

} // namespace TdOrv
