#include "COrvRendererInfo.h"

#include "SchemaPending.h"

namespace TdOrv {

COrvRendererInfo::COrvRendererInfo(IDocument* document)
    : mDocument(document), mOptions(mTree.GetRoot()->AddElement(mTree.GetRoot()->GetKey("Options"))) {}

void COrvRendererInfo::copyFrom(const COrvRendererInfo& other) {
  if (&other == this) return;
  // The copy is made first, so a failure leaves the old options in place.
  TandrelXML::XIXMLNode* copy = other.mOptions->AsNode()->CopyTo(mTree.GetRoot());
  mOptions->AsNode()->Delete();
  mOptions = copy->AsElement();
  mName = other.mName;
}

TandrelXML::XIXMLElement* COrvRendererInfo::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(mDocument, "IOrvRendererInfo::putInXML");
}

bool COrvRendererInfo::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(mDocument, "IOrvRendererInfo::initWithXML");
}

} // namespace TdOrv
