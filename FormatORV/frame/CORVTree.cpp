// The document operations held in its XML tree: comments, URL, application data.
#include "Boundary.h"
#include "CORV.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {
void requireTree(const void* tree, const void* fileNode) {
  if (!tree) raiseNullPointer("mTree is NULL");
  if (!fileNode) raiseNullPointer("mFileNode is NULL");
}
} // namespace

const char* CORV::getComment(int) {
  return guarded<const char*>(this, "COrvMgr::getComment", nullptr, [&]() -> const char* {
    requireTree(mTree, mFileNode);
    return nullptr;
  });
}

int CORV::setComment(const char*, int) {
  return guarded(this, "COrvMgr::setComment", -1, [&]() {
    requireTree(mTree, mFileNode);
    return -1;
  });
}

const char* CORV::getURL() {
  return guarded<const char*>(this, "COrvMgr::getURL", "", [&]() -> const char* {
    requireTree(mTree, mFileNode);
    return "";
  });
}

void CORV::setURL(const char*) {
  guardedVoid(this, "COrvMgr::setURL", [&]() { requireTree(mTree, mFileNode); });
}

TandrelXML::XIXMLElement* CORV::getApplicationData(const char* tag) {
  return guarded<TandrelXML::XIXMLElement*>(this, "COrvMgr::getApplicationData", nullptr,
                                            [&]() -> TandrelXML::XIXMLElement* {
                                              if (!tag || !*tag) raiseAssertion("Invalid application tag");
                                              requireTree(mTree, mFileNode);
                                              return nullptr;
                                            });
}

} // namespace TdOrv
