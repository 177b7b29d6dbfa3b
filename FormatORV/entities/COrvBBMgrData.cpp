/*
 * Builds a billboard entry around its parent's document and copies one entry into another. The
 * copy is deep: billboard, quads and texture are transferred value by value, so the two entries
 * share none of these parts.
 */
#include "COrvBBMgrData.h"

#include "SchemaPending.h"

namespace TdOrv {

// document() reads mParent, which is therefore declared and set first. With a null parent the
// parts get a null document, and the billboard leaves its default normal unconverted.
COrvBBMgrData::COrvBBMgrData(CBaseObjectMgr* parent)
    : mParent(parent), mBillboard(document()), mQuads(document()), mTexture(document()) {}

void COrvBBMgrData::copyFrom(const COrvBBMgrData& other) {
  // The quads are emptied before they are read, so a self-copy would lose them.
  if (&other == this) return;
  mBillboard.copyFrom(other.mBillboard);
  while (mQuads.count() > 0) mQuads.removeObject(-1);
  for (int i = 0; i < other.mQuads.count(); ++i) mQuads.append()->copyFrom(*other.mQuads.item(i));
  mProperty = other.mProperty;
  copyTexture(other.mTexture);
}

// Through the setters, so the texture keeps reporting to this entry's document.
void COrvBBMgrData::copyTexture(const COrvTexture& source) {
  mTexture.setURL(source.getURL());
  mTexture.setOrigin(*source.getOrigin());
  mTexture.setXAxis(*source.getXAxis());
  mTexture.setYAxis(*source.getYAxis());
  mTexture.setWidth(source.getWidth());
  mTexture.setHeight(source.getHeight());
  mTexture.setCutOut1Used(source.getCutOut1Used());
  mTexture.setCutOut1(*source.getCutOut1());
  mTexture.setCutOut2Used(source.getCutOut2Used());
  mTexture.setCutOut2(*source.getCutOut2());
  mTexture.setCutSet(source.getCutSet());
}

TandrelXML::XIXMLElement* COrvBBMgrData::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "IOrvBBMgrData::putInXML");
}

bool COrvBBMgrData::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "IOrvBBMgrData::initWithXML");
}

} // namespace TdOrv
