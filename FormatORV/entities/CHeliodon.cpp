/*
 * Implements the checked parts of a heliodon: the blur level and the colour table. A bad argument
 * leaves the state untouched and sends a message to the document, reached through the collection.
 */
#include "CHeliodon.h"

#include "OrvRaise.h"
#include "SchemaPending.h"

namespace TdOrv {

CHeliodon::CHeliodon(CBaseObjectMgr* parent)
    : mParent(parent),
      mColors{COrvColor(200, 182, 90), COrvColor(230, 230, 225), COrvColor(255, 255, 255),
              COrvColor(222, 222, 130), COrvColor(212, 135, 80)} {}

// With no document the text is dropped, but the caller still refuses the value.
void CHeliodon::report(const char* text) const {
  if (IDocument* owner = document()) owner->message(text);
}

// A blur level out of range is refused rather than clipped.
void CHeliodon::setShadowBlur(int blur) {
  if (blur < 0 || blur > kMaxShadowBlur) {
    report("COrvHeliodon::setShadowBlur: invalid blur level");
    return;
  }
  mShadowBlur = blur;
}

const COrvColor* CHeliodon::getColor(unsigned index) const {
  // The index is unsigned, so a -1 passed by a caller arrives as a huge number and is caught here
  // too.
  if (index >= kColorCount) {
    report("COrvHeliodon::getColor: bad index");
    // The first colour stands in, so the result is never null.
    return &mColors[0];
  }
  return &mColors[index];
}

void CHeliodon::setColor(unsigned index, const COrvColor& color) {
  if (index >= kColorCount) {
    report("COrvHeliodon::setColor: bad index");
    return;
  }
  mColors[index] = color;
}

TandrelXML::XIXMLElement* CHeliodon::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "COrvHeliodon::putInXML");
}

bool CHeliodon::initWithXML(TandrelXML::XIXMLElement*) { return pendingInitWithXML(document(), "COrvHeliodon::initWithXML"); }

} // namespace TdOrv
