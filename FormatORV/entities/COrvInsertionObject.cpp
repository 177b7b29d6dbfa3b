#include "COrvInsertionObject.h"

#include <algorithm>
#include <iterator>

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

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

namespace {

// Places of the four axis and reference positions: in order, or with the
// third and fourth exchanged between the two axis conventions.
const unsigned kInOrder[4] = {0, 1, 2, 3};
const unsigned kExchanged[4] = {0, 1, 3, 2};

// The first `count` child elements named `item` of the list, in order; a
// plain error when there are fewer.
template <std::size_t N>
void listItems(TandrelXML::XIXMLElement* list, const char* item, TandrelXML::XIXMLElement* (&items)[N]) {
  TandrelXML::XIXMLElement* element = findChild(list, item);
  for (std::size_t i = 0; i < N; ++i) {
    if (!element) raiseError(nullptr);
    items[i] = element;
    element = element->GetNextSameName();
  }
}

} // namespace

TandrelXML::XIXMLElement* COrvInsertionObject::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(mDocument, replaceChild(parent, "InsertionObject"));
  if (!mUsed) return out.element();
  // A client of the older axis order keeps the third and fourth positions
  // the other way round from the file, as reading expects.
  const unsigned* place = mDocument && mDocument->legacyAxes() ? kExchanged : kInOrder;
  CXMLCursor axes = out.at(out.add("AxesPositions"));
  for (unsigned i = 0; i < kAxesCount; ++i) axes.putVector2D("Vector2D", mAxesPositions[place[i]]);
  CXMLCursor tool = out.at(out.add("PerpectiveToolPositions"));
  for (const COrvVector2D& position : mPerpectiveToolPositions) tool.putVector2D("Vector2D", position);
  CXMLCursor repere = out.at(out.add("ReperePositions"));
  for (unsigned i = 0; i < kRepereCount; ++i) repere.putVector("Vector3D", mReperePositions[place[i]]);
  out.putLabel("SizeAxis", mSizeAxis, Labels::kSizeAxis);
  out.putBool("AxesVisibility", mAxesVisibility);
  out.putBool("ModelVisibility", mModelVisibility);
  out.putBool("PerpectiveToolVisibility", mPerpectiveToolVisibility);
  out.putBool("YAxeInverted", mYAxeInverted);
  return out.element();
}

// Where the file's axis convention differs from the client's, the third and
// fourth axis and reference positions change places.
void COrvInsertionObject::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(mDocument, element);
  TandrelXML::XIXMLElement* axesList = in.find("AxesPositions");
  if (!axesList) return;
  TandrelXML::XIXMLElement* axes[kAxesCount];
  TandrelXML::XIXMLElement* tool[kPerpectiveToolCount];
  TandrelXML::XIXMLElement* repere[kRepereCount];
  listItems(axesList, "Vector2D", axes);
  listItems(in.require("PerpectiveToolPositions"), "Vector2D", tool);
  listItems(in.require("ReperePositions"), "Vector3D", repere);
  const bool exchange = mDocument && mDocument->readingLegacyData() != mDocument->legacyAxes();
  const unsigned* place = exchange ? kExchanged : kInOrder;
  COrvVector2D axesRead[kAxesCount];
  COrvVector2D toolRead[kPerpectiveToolCount];
  COrvVector repereRead[kRepereCount];
  for (unsigned i = 0; i < kAxesCount; ++i) axesRead[place[i]] = CXMLCursor::vector2DOf(axes[i]);
  for (unsigned i = 0; i < kPerpectiveToolCount; ++i) toolRead[i] = CXMLCursor::vector2DOf(tool[i]);
  for (unsigned i = 0; i < kRepereCount; ++i) repereRead[place[i]] = in.vectorOf(repere[i]);
  const int sizeAxis = in.getLabel("SizeAxis", Labels::kSizeAxis);
  std::copy(std::begin(axesRead), std::end(axesRead), mAxesPositions);
  std::copy(std::begin(toolRead), std::end(toolRead), mPerpectiveToolPositions);
  std::copy(std::begin(repereRead), std::end(repereRead), mReperePositions);
  mSizeAxis = sizeAxis;
  mUsed = true;
  mAxesVisibility = in.getBool("AxesVisibility");
  mModelVisibility = in.getBool("ModelVisibility");
  mPerpectiveToolVisibility = in.getBool("PerpectiveToolVisibility");
  mYAxeInverted = in.getBool("YAxeInverted");
}

TandrelXML::XIXMLElement* COrvInsertionObject::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(mDocument, "IOrvInsertionObject::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvInsertionObject::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guarded(mDocument, "IOrvInsertionObject::initWithXML", false, [&] {
    if (!parent) raiseNullPointer(nullptr);
    readXML(CXMLCursor(mDocument, parent).require("InsertionObject"));
    return true;
  });
}

} // namespace TdOrv
