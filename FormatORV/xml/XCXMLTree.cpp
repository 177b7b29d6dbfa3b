/*
 * Creates the root with the tree and deletes it, with its contents, at the end.
 */
#include "XCXMLTree.h"

#include "XMLSupport.h"

namespace TandrelXML {

XCXMLTree::XCXMLTree() : mRoot(new XCXMLRoot()) {}

XCXMLTree::~XCXMLTree() {
  try {
    delete mRoot;
  } catch (...) {
    ReportDestructorFailure("XCXMLTree::~XCXMLTree");
  }
}

} // namespace TandrelXML
