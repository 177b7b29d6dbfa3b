/*
 * Keeps one attribute's name, value and place in its element's list. The destructor asks the
 * element to unlink it, and SetNext makes the element drop its cached tail. Values are copied into
 * mValue; formatted ones are built in a local buffer first.
 */
#include "XCXMLAttribute.h"

#include "OrvRaise.h"
#include "XCXMLElement.h"
#include "XCXMLWriter.h"
#include "XMLSupport.h"

namespace TandrelXML {

XCXMLAttribute::XCXMLAttribute(const XMLKey& name, const char* value)
    : mNext(nullptr), mElement(nullptr), mName(name), mValue(value) {}

XCXMLAttribute::~XCXMLAttribute() {
  if (mElement) {
    try {
      // An exception leaving a destructor would end the program, so it is reported instead.
      mElement->RemoveAttribute(this);
    } catch (...) {
      ReportDestructorFailure("XCXMLAttribute::~XCXMLAttribute");
    }
  }
}

XCXMLAttribute* XCXMLAttribute::From(XIXMLAttribute* attribute) {
  if (!attribute) return nullptr;
  XCXMLAttribute* impl = dynamic_cast<XCXMLAttribute*>(attribute);
  if (!impl) TdOrv::raiseNullPointer("XCXMLAttribute - attribute of another toolkit");
  return impl;
}

void XCXMLAttribute::Delete() { delete this; }

XIXMLAttribute* XCXMLAttribute::GetNext() { return mNext; }

void XCXMLAttribute::SetNext(XIXMLAttribute* attribute) {
  mNext = From(attribute);
  // After a manual relink the cached tail may no longer be the last attribute; the next append
  // walks the list again.
  if (mElement) mElement->ForgetLastAttribute();
}

XIXMLElement* XCXMLAttribute::GetElement() { return mElement; }

void XCXMLAttribute::SetName(const XMLKey& key) {
  if (!key) TdOrv::raiseNullPointer("XCXMLAttribute::SetName - key");
  mName = key;
}

void XCXMLAttribute::SetValue(const char* text) { mValue.Set(text); }

void XCXMLAttribute::ScanValue(const char* format, ...) {
  va_list args;
  va_start(args, format);
  try {
    ScanOne(mValue.Get(), format, args);
  } catch (...) {
    va_end(args);
    throw;
  }
  va_end(args);
}

void XCXMLAttribute::FormatValue(const char* format, ...) {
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
  // Set once formatting is complete, so an argument may point into the current value, and a
  // failure leaves that value unchanged.
  SetValue(buffer);
}

void XCXMLAttribute::Write(XCXMLWriter& writer) {
  writer.Write(" ", 1);
  writer.Write(mName);
  writer.Write("=", 1);
  writer.WriteQuoted('"', mValue.Get());
}

XIXMLAttribute* XCXMLAttribute::CopyTo(XIXMLElement* element) {
  if (!element) TdOrv::raiseNullPointer("XCXMLAttribute::CopyTo - element");
  // Keys come from a tree's own table, so the name is looked up again through the target, which
  // may be in another tree.
  return element->AddAttribute(element->GetKey(mName), mValue.Get());
}

} // namespace TandrelXML
