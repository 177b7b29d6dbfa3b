/*
 * Keeps a background as two selectors, an image kind and a colour scheme, with the values that go
 * with them, and converts it to and from one element. getType and setType map the two selectors to
 * a single number and back. Reading accepts two spellings of the element name, writing produces
 * one.
 */
#include "CBackground.h"

#include "ClipMessage.h"
#include "SchemaGuard.h"

namespace TdOrv {

CBackground::CBackground(IDocument* document) : mDocument(document) {
  // Without a document there is no axis order to convert to, so the direction stays (1.296153, 1,
  // 0).
  if (mDocument) mDocument->convertLegacy(&mUpDirection);
}

// Older files number the backgrounds in one sequence: the three colour
// schemes first, then the four image kinds.
int CBackground::getType() const {
  // An image kind outranks the colour scheme: kind 1 gives 3 and kind 4 gives 6, while schemes 1
  // to 3 give 0 to 2. With both at 0 the result is 0, the same as for scheme 1.
  if (mImageType != 0) return mImageType + 2;
  return mColorType > 0 ? mColorType - 1 : 0;
}

void CBackground::setType(int type) {
  // The inverse of getType: 2 gives scheme 3 without an image, 5 gives image kind 3 without a
  // scheme. The number is not checked.
  if (type < 3) {
    mImageType = 0;
    mColorType = type + 1;
  } else {
    mImageType = type - 2;
    mColorType = 0;
  }
}

// Clipped to [0, 100]; a power below 10 means the plain gradient and is kept as 1.
void CBackground::setLinePower(double power) {
  mLinePower = power;
  // Not a number is out of range too and takes the lower bound.
  if (!(power >= 0 && power <= 100)) {
    mLinePower = power > 100 ? 100.0 : 0.0;
    reportClipped(mDocument, "setLinePower");
  }
  // Runs after the clipping, so -5 is reported, becomes 0 and ends as 1, while 4 ends as 1 without
  // a message and 10 stays 10.
  if (mLinePower < 10) mLinePower = 1;
}

void CBackground::copyFrom(const CBackground& other) {
  mImageType = other.mImageType;
  mColorType = other.mColorType;
  mColor = other.mColor;
  mSecondColor = other.mSecondColor;
  mUpDirection = other.mUpDirection;
  mLinePower = other.mLinePower;
  mURL = other.mURL;
  mOriginObsolete = other.mOriginObsolete;
  mOrigin = other.mOrigin;
  mUseDefault = other.mUseDefault;
}

TandrelXML::XIXMLElement* CBackground::requireElement(const CXMLCursor& parent) {
  if (TandrelXML::XIXMLElement* older = parent.find("Backgroung")) return older;
  return parent.require("Background");
}

TandrelXML::XIXMLElement* CBackground::writeXML(CXMLCursor parent) const {
  // requireElement prefers this spelling, so one left behind would hide the element written next.
  parent.removeAll("Backgroung");
  CXMLCursor background = parent.at(parent.replace("Background"));
  background.putLabel("Image.Type", mImageType, Labels::kBackgroundImageType);
  background.putLabel("Color.Type", mColorType, Labels::kBackgroundColorType);
  background.putColor("Color", mColor);
  background.putColor("Second.Color", mSecondColor);
  background.putVector("Up.Direction", mUpDirection);
  background.putDouble("Line.Power", mLinePower);
  background.putText("URL", mURL.c_str());
  // Exactly one origin is written: a non-zero obsolete one takes the place of the plain one, which
  // is then not saved.
  if (mOriginObsolete == 0)
    background.putDouble("Origin", mOrigin);
  else
    background.putDouble("Origin.Obsolete", mOriginObsolete);
  background.putBool("Use.Default", mUseDefault);
  return background.element();
}

void CBackground::readXML(const CXMLCursor& background) {
  setImageType(background.getLabel("Image.Type", Labels::kBackgroundImageType));
  setColorType(background.getLabel("Color.Type", Labels::kBackgroundColorType));
  setColor(background.getColor("Color"));
  setSecondColor(background.getColor("Second.Color"));
  setUpDirection(background.getVector("Up.Direction"));
  setLinePower(background.getDouble("Line.Power"));
  setURL(background.getTextOrEmpty("URL"));
  double origin;
  // The plain "Origin" is asked for only when the obsolete one is absent, matching the choice made
  // in writeXML.
  if (background.findDouble("Origin.Obsolete", origin))
    setOriginObsolete(origin);
  else
    setOrigin(background.getDouble("Origin"));
  setUseDefault(background.getBool("Use.Default"));
}

TandrelXML::XIXMLElement* CBackground::putInXML(TandrelXML::XIXMLElement* parent) {
  return guardedPutInXML(mDocument, "COrvBackground::putInXML", parent,
                         [&](TandrelXML::XIXMLElement* p) { return writeXML(CXMLCursor(mDocument, p)); });
}

bool CBackground::initWithXML(TandrelXML::XIXMLElement* parent) {
  // Uses the general guard because the element may have either of two names, and
  // guardedInitWithXML takes one. The null test comes before a cursor is built on the parent.
  return guarded(mDocument, "COrvBackground::initWithXML", false, [&]() -> bool {
    if (!parent) raiseNullPointer(nullptr);
    CXMLCursor cursor(mDocument, parent);
    readXML(cursor.at(requireElement(cursor)));
    return true;
  });
}

} // namespace TdOrv
