// The document operations held in its XML tree: comments, URL, application data.
#include "Boundary.h"
#include "CORV.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {

using TandrelXML::XIXMLComment;
using TandrelXML::XIXMLNode;

// Called first inside each guarded body, so a document without a tree ends in that call's fallback
// value.
void requireTree(const void* tree, const void* fileNode) {
  if (!tree) raiseNullPointer("mTree is NULL");
  if (!fileNode) raiseNullPointer("mFileNode is NULL");
}

} // namespace

// Counts only comments directly under the root, from 0 and skipping other nodes. An index that is
// negative or too large gives null.
const char* CORV::getComment(int index) {
  return guarded<const char*>(this, "COrvMgr::getComment", nullptr, [&]() -> const char* {
    requireTree(mTree, mFileNode);
    int seen = 0;
    for (XIXMLNode* node = mTree->GetRoot()->GetFirstChild(); node; node = node->GetNext())
      if (XIXMLComment* comment = node->AsComment()) {
        if (seen == index) return comment->GetText();
        ++seen;
      }
    return nullptr;
  });
}

// Replaces the comment at the index, deletes it when the text is null, or adds a new one when the
// index is not found. With two comments present, index 5 adds a third and returns 2, not 5.
int CORV::setComment(const char* text, int index) {
  return guarded(this, "COrvMgr::setComment", -1, [&]() {
    requireTree(mTree, mFileNode);
    XIXMLElement* root = mTree->GetRoot();
    int seen = 0;
    for (XIXMLNode* node = root->GetFirstChild(); node; node = node->GetNext())
      if (XIXMLComment* comment = node->AsComment()) {
        if (seen == index) {
          if (text)
            comment->SetText(text);
          else
            node->Delete();
          // Leaves the loop at once, since a deleted node can no longer be asked for its
          // successor. Later comments move down by one index.
          return index;
        }
        ++seen;
      }
    if (!text) return -1;
    XIXMLComment* comment = root->AddComment(text);
    root->InsertBefore(comment->AsNode(), mFileNode->AsNode());
    return seen;
  });
}

// Never returns null: a missing element or a failure gives the empty string.
const char* CORV::getURL() {
  return guarded<const char*>(this, "COrvMgr::getURL", "", [&]() -> const char* {
    requireTree(mTree, mFileNode);
    const char* text = elementText(findChild(mFileNode, "Save.Url"));
    return text ? text : "";
  });
}

void CORV::setURL(const char* url) {
  guardedVoid(this, "COrvMgr::setURL", [&]() {
    requireTree(mTree, mFileNode);
    XIXMLElement* element = getOrCreateChild(mFileNode, "Save.Url");
    // A newly created element has no data node yet, so the text is added instead of replaced.
    if (TandrelXML::XIXMLData* data = element->GetData())
      data->SetText(url ? url : "");
    else
      element->AddData(url ? url : "");
  });
}

TandrelXML::XIXMLElement* CORV::getApplicationData(const char* tag) {
  return guarded<XIXMLElement*>(this, "COrvMgr::getApplicationData", nullptr, [&]() -> XIXMLElement* {
    // Tested before anything is created, so an invalid tag adds no element to the tree.
    if (!tag || !*tag) raiseAssertion("Invalid application tag");
    requireTree(mTree, mFileNode);
    return getOrCreateChild(getOrCreateChild(mFileNode, "Application.Data"), tag);
  });
}

} // namespace TdOrv
