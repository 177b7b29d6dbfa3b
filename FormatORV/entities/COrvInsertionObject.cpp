/*
 * Keeps the positions and display flags of the insertion aids. Indexed access goes through a range
 * check against the array's own count: a bad index is reported to the document, reads give a
 * default vector and writes change nothing. Copying takes the values but leaves the document, so
 * messages keep going to the owner.
 */
#include "COrvInsertionObject.h"

#include <algorithm>
#include <iterator>

#include "SchemaPending.h"

namespace TdOrv {

// Without a document the message is dropped, but the caller still refuses the index.
void COrvInsertionObject::report(const char* text) const {
  if (mDocument) mDocument->message(text);
}

COrvVector2D COrvInsertionObject::getAxesPosition(unsigned index) const {
  // The index is unsigned, so a -1 passed by a client arrives as a huge number and fails this same
  // test. Valid are 0 to 3.
  if (index >= kAxesCount) {
    report("getAxesPosition: index out of range");
    return COrvVector2D{};
  }
  return mAxesPositions[index];
}

void COrvInsertionObject::setAxesPosition(unsigned index, const COrvVector2D& position) {
  if (index >= kAxesCount) {
    report("setAxesPosition: index out of range");
    return;
  }
  mAxesPositions[index] = position;
}

COrvVector2D COrvInsertionObject::getPerpectiveToolPosition(unsigned index) const {
  // Six positions here, so 5 is the last valid index, not 3 as for the axes.
  if (index >= kPerpectiveToolCount) {
    report("getPerpectiveToolPosition: index out of range");
    return COrvVector2D{};
  }
  return mPerpectiveToolPositions[index];
}

void COrvInsertionObject::setPerpectiveToolPosition(unsigned index, const COrvVector2D& position) {
  if (index >= kPerpectiveToolCount) {
    report("setPerpectiveToolPosition: index out of range");
    return;
  }
  mPerpectiveToolPositions[index] = position;
}

COrvVector COrvInsertionObject::getReperePosition(unsigned index) const {
  if (index >= kRepereCount) {
    report("getReperePosition: index out of range");
    return COrvVector{};
  }
  return mReperePositions[index];
}

void COrvInsertionObject::setReperePosition(unsigned index, const COrvVector& position) {
  // Returning before the write keeps an index such as 4 from reaching past the array.
  if (index >= kRepereCount) {
    report("setReperePosition: index out of range");
    return;
  }
  mReperePositions[index] = position;
}

void COrvInsertionObject::copyFrom(const COrvInsertionObject& other) {
  // std::copy must not write to the start of the range it reads, which a self-copy would do.
  if (&other == this) return;
  mUsed = other.mUsed;
  std::copy(std::begin(other.mAxesPositions), std::end(other.mAxesPositions), mAxesPositions);
  std::copy(std::begin(other.mPerpectiveToolPositions), std::end(other.mPerpectiveToolPositions),
            mPerpectiveToolPositions);
  std::copy(std::begin(other.mReperePositions), std::end(other.mReperePositions), mReperePositions);
  mSizeAxis = other.mSizeAxis;
  mAxesVisibility = other.mAxesVisibility;
  mModelVisibility = other.mModelVisibility;
  mPerpectiveToolVisibility = other.mPerpectiveToolVisibility;
  mYAxeInverted = other.mYAxeInverted;
}

TandrelXML::XIXMLElement* COrvInsertionObject::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "IOrvInsertionObject::putInXML");
}

bool COrvInsertionObject::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "IOrvInsertionObject::initWithXML");
}

} // namespace TdOrv
