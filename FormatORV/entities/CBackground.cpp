#include "CBackground.h"

#include "ClipMessage.h"
#include "SchemaPending.h"

namespace TdOrv {

CBackground::CBackground(IDocument* document) : mDocument(document) {
  if (mDocument) mDocument->convertLegacy(&mUpDirection);
}

// Older files number the backgrounds in one sequence: the three colour
// schemes first, then the four image kinds.
int CBackground::getType() const {
  if (mImageType != 0) return mImageType + 2;
  return mColorType > 0 ? mColorType - 1 : 0;
}

void CBackground::setType(int type) {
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
  if (power < 0 || power > 100) {
    mLinePower = power < 0 ? 0.0 : 100.0;
    reportClipped(mDocument, "setLinePower");
  }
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

TandrelXML::XIXMLElement* CBackground::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "COrvBackground::putInXML");
}

bool CBackground::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "COrvBackground::initWithXML");
}

} // namespace TdOrv
