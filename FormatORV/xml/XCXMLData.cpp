/*
 * Implements a data node that is either text or a CDATA section, fixed by the constructor used.
 * When mProvider is set, the text methods raise an error, and writing and copying go through the
 * provider; when it is none, they use mText.
 */
#include "XCXMLData.h"

#include "OrvRaise.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLData::XCXMLData(const char* text) : mText(text), mProvider(nullptr) {}

XCXMLData::XCXMLData(XIXMLData::IXMLCData* provider) : mText(nullptr), mProvider(provider) {
  if (!provider) TdOrv::raiseError(nullptr);
}

XCXMLData::~XCXMLData() {
  if (mProvider) {
    try {
      mProvider->Delete();
    } catch (...) {
      ReportDestructorFailure("XCXMLNode::~XCXMLNode");
    }
  }
}

const char* XCXMLData::GetText() const {
  if (mProvider) TdOrv::raiseError(nullptr);
  return mText.Get();
}

void XCXMLData::SetText(const char* text) {
  if (mProvider) TdOrv::raiseError(nullptr);
  mText.Set(text);
}

void XCXMLData::ScanText(const char* format, ...) {
  const char* text = GetText();
  va_list args;
  va_start(args, format);
  try {
    ScanOne(text, format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

void XCXMLData::FormatText(const char* format, ...) {
  // Checked before formatting, so a CDATA node is refused without reading the arguments.
  if (mProvider) TdOrv::raiseError(nullptr);
  char buffer[2048];
  va_list args;
  va_start(args, format);
  try {
    FormatBounded(buffer, format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
  SetText(buffer);
}

void XCXMLData::Write(XCXMLWriter& writer, int indent) {
  if (!mProvider) {
    writer.WriteEscaped(mText.Get());
    // The closing tag that follows stays on the text's line.
    writer.mSkipNewLine = true;
    return;
  }
  writer.Write("<![CDATA[", 9);
  // The provider writes straight to the stream, so its output is not escaped here.
  if (!mProvider->Write(writer.GetStream(), indent)) TdOrv::raiseError(nullptr);
  writer.Write("]]>", 3);
}

XIXMLNode* XCXMLData::CopyTo(XIXMLElement* element) {
  if (!element) TdOrv::raiseNullPointer("XCXMLData::CopyTo - element");
  // Each data node deletes its provider, so the copy needs a clone of its own; sharing one would
  // delete it twice.
  if (mProvider) return element->AddData(mProvider->Clone())->AsNode();
  return element->AddData(mText.Get())->AsNode();
}

} // namespace TandrelXML
