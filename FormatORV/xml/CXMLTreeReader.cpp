/*
 * Turns the parser's callbacks into tree nodes. Read makes the tree and points mCurrent at its
 * root; a start tag moves mCurrent down to the new element and an end tag moves it back to the
 * parent, so other content lands in the innermost open element. The callbacks use mTree and
 * mCurrent unchecked, so a document must enter through Read, not the inherited Parse.
 */
#include "CXMLTreeReader.h"

#include <memory>

#include "OrvRaise.h"

namespace TandrelXML {

CXMLTreeReader::CXMLTreeReader(IXMLCDataReader* cdataReader)
    : mTree(nullptr), mCurrent(nullptr), mCDataReader(cdataReader) {}

XCXMLTree* CXMLTreeReader::Read(CXMLReadStream* stream) {
  if (mTree) TdOrv::raiseError(nullptr);
  std::unique_ptr<XCXMLTree> tree(new XCXMLTree());
  mTree = tree.get();
  mCurrent = tree->GetRoot();
  try {
    Parse(stream);
  } catch (...) {
    // Unwinding frees the partial tree, so both pointers are cleared before they dangle.
    mTree = nullptr;
    mCurrent = nullptr;
    throw;
  }
  mTree = nullptr;
  mCurrent = nullptr;
  return tree.release();
}

void CXMLTreeReader::OnComment(const char* text) { mCurrent->AddComment(text); }

bool CXMLTreeReader::OnProcessingInstruction(const char* target, const char* data) {
  mCurrent->AddPI(target, data);
  return true;
}

void CXMLTreeReader::OnDocType(const char* name, const char* publicId, const char* systemId,
                               const char* subset) {
  mCurrent->AddDocType(mTree->GetRoot()->GetKey(name), publicId, systemId, subset);
}

void* CXMLTreeReader::OnStartElement(const char* name) {
  mCurrent = mCurrent->AddElementImpl(mTree->GetRoot()->GetKey(name));
  return mCurrent;
}

void CXMLTreeReader::OnAttribute(const char* name, const char* value) {
  mCurrent->AddAttribute(mTree->GetRoot()->GetKey(name), value);
}

void CXMLTreeReader::OnText(const char* text) {
  // A text cut to nothing by a NUL byte would be written as nothing and yet
  // change the layout around it; it is not kept.
  if (*text) mCurrent->AddData(text);
}

void CXMLTreeReader::OnCData(CXMLReadStream* stream) {
  if (!mCDataReader) {
    CXMLParser::OnCData(stream);
    return;
  }
  if (!mCDataReader->ReadCData(mCurrent, stream)) TdOrv::raiseError(nullptr);
}

void CXMLTreeReader::OnEndElement(void* handle) {
  // The handle was made from an XCXMLElement*, so the comparison must convert from that same type:
  // another base of the element may have another address.
  if (handle != static_cast<void*>(mCurrent)) TdOrv::raiseError(nullptr);
  XCXMLElement* parent = mCurrent->ParentImpl();
  if (!parent) TdOrv::raiseError(nullptr);
  mCurrent = parent;
}

} // namespace TandrelXML
