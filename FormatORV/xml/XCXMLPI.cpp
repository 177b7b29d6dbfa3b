/*
 * Holds the two texts of a processing instruction as heap copies and writes them on a line of
 * their own.
 */
#include "XCXMLPI.h"

#include "OrvRaise.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLPI::XCXMLPI(const char* target, const char* data) : mTarget(CopyString(target)), mData(nullptr) {
  try {
    mData = CopyString(data);
  } catch (...) {
    // The destructor does not run when a constructor throws, so the first copy must be freed here.
    FreeString(mTarget);
    throw;
  }
}

XCXMLPI::~XCXMLPI() {
  FreeString(mTarget);
  FreeString(mData);
}

void XCXMLPI::SetTarget(const char* text) { ReplaceString(mTarget, text); }

void XCXMLPI::SetData(const char* text) { ReplaceString(mData, text); }

// The texts go out unescaped; target "xml" with empty data gives "<?xml ?>".
void XCXMLPI::Write(XCXMLWriter& writer, int indent) {
  writer.NewLine(indent);
  writer.Write("<?", 2);
  writer.Write(mTarget);
  writer.Write(" ", 1);
  writer.Write(mData);
  writer.Write("?>", 2);
}

XIXMLNode* XCXMLPI::CopyTo(XIXMLElement* element) {
  if (!element) TdOrv::raiseNullPointer("XCXMLPI::CopyTo - element");
  return element->AddPI(mTarget, mData)->AsNode();
}

} // namespace TandrelXML
