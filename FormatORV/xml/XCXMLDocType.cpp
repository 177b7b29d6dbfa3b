/*
 * Stores a document-type declaration and writes it back as markup. The three texts are optional,
 * and a null pointer means the part is left out on output. Copying takes the name through the
 * target's key table and hands the texts to its AddDocType.
 */
#include "XCXMLDocType.h"

#include <cstring>

#include "OrvRaise.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {
namespace {

// An identifier in double quotes; one that holds a double quote can only be
// written between apostrophes (literals know no entity references).
void WriteLiteral(XCXMLWriter& writer, const char* text) {
  // For example, a"b is written as 'a"b', while text without a double quote gets double quotes.
  // Text with both kinds is refused before the opening quote is written.
  const char* quote = std::strchr(text, '"') ? "'" : "\"";
  if (*quote == '\'' && std::strchr(text, '\''))
    TdOrv::raiseError("XCXMLDocType::Write - identifier holds both quote characters");
  writer.Write(quote, 1);
  writer.Write(text);
  writer.Write(quote, 1);
}

} // namespace

XCXMLDocType::XCXMLDocType(const XMLKey& name, const char* publicId, const char* systemId,
                           const char* subset)
    : mName(name), mPublicId(nullptr), mSystemId(nullptr), mSubset(nullptr) {
  try {
    mPublicId = CopyOptionalString(publicId);
    mSystemId = CopyOptionalString(systemId);
    mSubset = CopyOptionalString(subset);
  } catch (...) {
    // The destructor doesn't run when a constructor throws, so earlier copies are freed here.
    // mSubset is copied last and is still null if its own copy fails.
    FreeString(mPublicId);
    FreeString(mSystemId);
    throw;
  }
}

XCXMLDocType::~XCXMLDocType() {
  FreeString(mPublicId);
  FreeString(mSystemId);
  FreeString(mSubset);
}

void XCXMLDocType::SetName(const XMLKey& key) {
  if (!key) TdOrv::raiseNullPointer("XCXMLDocType::SetName - key");
  mName = key;
}

void XCXMLDocType::SetPublicId(const char* text) { ReplaceOptionalString(mPublicId, text); }
void XCXMLDocType::SetSystemId(const char* text) { ReplaceOptionalString(mSystemId, text); }
void XCXMLDocType::SetSubset(const char* text) { ReplaceOptionalString(mSubset, text); }

// For name n, system identifier a.dtd and subset s, the result is <!DOCTYPE n SYSTEM "a.dtd" [s]>.
// The subset goes out exactly as stored.
void XCXMLDocType::Write(XCXMLWriter& writer, int indent) {
  writer.NewLine(indent);
  writer.Write("<!DOCTYPE ", 10);
  writer.Write(mName);
  if (mPublicId) {
    // A public identifier needs a system identifier after it: an empty one
    // stands in when there is none.
    writer.Write(" PUBLIC ", 8);
    WriteLiteral(writer, mPublicId);
    writer.Write(" ", 1);
    WriteLiteral(writer, mSystemId ? mSystemId : "");
  } else if (mSystemId) {
    writer.Write(" SYSTEM ", 8);
    WriteLiteral(writer, mSystemId);
  }
  if (mSubset) {
    writer.Write(" [", 2);
    writer.Write(mSubset);
    writer.Write("]", 1);
  }
  writer.Write(">", 1);
}

XIXMLNode* XCXMLDocType::CopyTo(XIXMLElement* element) {
  if (!element) TdOrv::raiseNullPointer("XCXMLDocType::CopyTo - element");
  // Identifiers and subset may be null here, and the new node then lacks the same parts.
  return element->AddDocType(element->GetKey(mName), mPublicId, mSystemId, mSubset)->AsNode();
}

} // namespace TandrelXML
