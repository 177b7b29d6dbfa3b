/*
 * Keeps a renderer's name together with an "Options" element in a private tree, and copies that
 * element whole when the information is copied, written or read. The options are never interpreted
 * here, so whatever they contain passes through as it is.
 */
#include "COrvRendererInfo.h"

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "RecordXML.h"

namespace TdOrv {

// mOptions is created inside mTree, so the tree has to be constructed before it.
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

TandrelXML::XIXMLElement* COrvRendererInfo::writeXML(TandrelXML::XIXMLElement* parent) const {
  // Refuses a parent inside the options, which would otherwise be copied into their own subtree
  // below.
  raiseIfWithin(parent, mOptions);
  CXMLCursor out(mDocument, addChild(parent, "Renderer.Info"));
  out.putString("Name", mName.c_str());
  mOptions->AsNode()->CopyTo(out.element());
  return out.element();
}

void COrvRendererInfo::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(mDocument, element);
  // Name and options are both fetched before anything changes; the name is stored last, after the
  // options have been replaced.
  const char* name = in.getString("Name");
  TandrelXML::XIXMLElement* options = in.require("Options");
  // The copy is made first, so a failure leaves the old options in place.
  TandrelXML::XIXMLNode* copy = options->AsNode()->CopyTo(mTree.GetRoot());
  mOptions->AsNode()->Delete();
  mOptions = copy->AsElement();
  mName = name;
}

TandrelXML::XIXMLElement* COrvRendererInfo::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(mDocument, "IOrvRendererInfo::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvRendererInfo::initWithXML(TandrelXML::XIXMLElement* parent) {
  return guarded(mDocument, "IOrvRendererInfo::initWithXML", false, [&] {
    if (!parent) raiseNullPointer(nullptr);
    // Takes the parent and requires the child, so a missing "Renderer.Info" is a failure.
    readXML(CXMLCursor(mDocument, parent).require("Renderer.Info"));
    return true;
  });
}

} // namespace TdOrv
