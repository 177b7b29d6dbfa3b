#include "COrvBillboard.h"

namespace TdOrv {

// The normal is given in the legacy axis order and put into the client's.
COrvBillboard::COrvBillboard(IDocument* document) : mNames(document) {
  if (document) document->convertLegacy(&mNormal);
}

void COrvBillboard::copyFrom(const COrvBillboard& other) {
  if (&other == this) return;
  while (mNames.count() > 0) mNames.removeObject(-1);
  for (int i = 0; i < other.mNames.count(); ++i) {
    const COrvBBName* source = other.mNames.item(i);
    COrvBBName* name = mNames.append();
    name->setLanguage(source->getLanguage());
    name->setName(source->getName());
  }
  mKind = other.mKind;
  mNbFaces = other.mNbFaces;
  mAnimate = other.mAnimate;
  mScale = other.mScale;
  mNormal = other.mNormal;
}

} // namespace TdOrv
