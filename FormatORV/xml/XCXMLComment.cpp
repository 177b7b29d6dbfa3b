/*
 * Holds a comment's text and writes it, unescaped, between its delimiters on a new line. Copying
 * goes through the target's AddComment, so the copy owns a separate string and is already linked
 * when returned.
 */
#include "XCXMLComment.h"

#include "OrvRaise.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLComment::XCXMLComment(const char* text) : mText(CopyString(text)) {}

XCXMLComment::~XCXMLComment() { FreeString(mText); }

void XCXMLComment::SetText(const char* text) { ReplaceString(mText, text); }

void XCXMLComment::Write(XCXMLWriter& writer, int indent) {
  writer.NewLine(indent);
  writer.Write("<!--", 4);
  writer.Write(mText);
  writer.Write("-->", 3);
}

XIXMLNode* XCXMLComment::CopyTo(XIXMLElement* element) {
  if (!element) TdOrv::raiseNullPointer("XCXMLComment::CopyTo - element");
  return element->AddComment(mText)->AsNode();
}

} // namespace TandrelXML
