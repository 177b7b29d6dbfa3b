// Support for the native-format suites: a real document of a chosen client
// revision, a byte sink for the XML writer, and a tree with one top element to
// write values under.
#pragma once
#include <memory>
#include <stdexcept>
#include <string>

#include "CORV.h"
#include "COrvMgr.h"
#include "TandrelXML.h"
#include "XCXMLTree.h"

namespace OrvTest {

struct ReleaseDocument {
  void operator()(TdOrv::COrvMgr* mgr) const {
    if (mgr) mgr->release();
  }
};
using DocumentPtr = std::unique_ptr<TdOrv::COrvMgr, ReleaseDocument>;

// A new document; revisions below 8 use the legacy axis order.
inline DocumentPtr newDocument(int revision) { return DocumentPtr(orv_new_mgr(revision, nullptr, nullptr)); }

inline TdOrv::CORV* internal(const DocumentPtr& mgr) { return dynamic_cast<TdOrv::CORV*>(mgr.get()); }

class StringWriteStream : public TandrelXML::XIXMLWriteStream {
public:
  int Write(const void* bytes, int length) override {
    text.append(static_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
  }
  std::string text;
};

// A tree whose root holds one element "T".
struct TestTree {
  TestTree() : root(tree.GetRoot()), top(root->AddElement(root->GetKey("T"))) {}

  // The bytes the XML writer gives for the whole tree.
  std::string written() {
    StringWriteStream stream;
    root->Write(&stream);
    return stream.text;
  }
  // Adds a child element, with a text when one is given.
  TandrelXML::XIXMLElement* add(TandrelXML::XIXMLElement* parent, const char* name, const char* text = nullptr) {
    TandrelXML::XIXMLElement* element = parent->AddElement(parent->GetKey(name));
    if (text) element->AddData(text);
    return element;
  }
  void attribute(TandrelXML::XIXMLElement* element, const char* name, const char* value) {
    element->AddAttribute(element->GetKey(name), value);
  }

  TandrelXML::XCXMLTree tree;
  TandrelXML::XIXMLElement* root;
  TandrelXML::XIXMLElement* top;
};

// The text of the exception the body raises, or "(no exception)".
template <class Body>
std::string raisedText(Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

} // namespace OrvTest
