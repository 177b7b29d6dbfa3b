/*
 * Keeps a panorama's nodes, links and current node consistent while it is copied, written and
 * read. Links name their ends by node index, so they can be judged only once the nodes are in
 * place; that fixes the order in readXML. The current index passes through setCurrentNode for the
 * same reason. putInXML and initWithXML wrap writeXML and readXML in a guarded call and refuse
 * null.
 */
#include "COrvPanorama.h"

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

namespace TdOrv {

// mParent has to be set first, since document() reads it for the other members. A null parent
// gives them a null document.
COrvPanorama::COrvPanorama(CBaseObjectMgr* parent)
    : mParent(parent), mNodes(document()), mLinks(document()), mRenderingOpt(document()) {}

void COrvPanorama::setCurrentNode(int index) {
  // With 5 nodes, index 7 becomes 4 and -2 becomes 0. Without nodes, 3 first becomes -1 and then
  // 0, while 0 itself passes without a message.
  int stored = index;
  if (stored > 0 && stored >= mNodes.count()) stored = mNodes.count() - 1;
  // Also a panorama without nodes keeps index 0, never -1.
  if (stored < 0) stored = 0;
  mCurrentNode = stored;
  if (stored != index)
    if (IDocument* owner = document()) owner->message("IOrvPanorama::setCurrentNode - index invalid");
}

void COrvPanorama::copyFrom(const COrvPanorama& other) {
  // Without this test the loops below would empty the source before copying it.
  if (&other == this) return;
  mName = other.mName;
  while (mNodes.count() > 0) mNodes.removeObject(-1);
  for (int i = 0; i < other.mNodes.count(); ++i) mNodes.append()->copyFrom(*other.mNodes.item(i));
  while (mLinks.count() > 0) mLinks.removeObject(-1);
  for (int i = 0; i < other.mLinks.count(); ++i) mLinks.append()->copyFrom(*other.mLinks.item(i));
  mRenderingOpt.viewOpt()->copyOptionsFrom(*other.mRenderingOpt.viewOpt());
  // Needs no clamping, as the node count now equals the other panorama's.
  mCurrentNode = other.mCurrentNode;
}

TandrelXML::XIXMLElement* COrvPanorama::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(document(), addChild(parent, "Panorama"));
  out.putString("Name", mName.c_str());
  // Both containers are written even when empty, because readXML requires them.
  TandrelXML::XIXMLElement* nodes = out.add("Panorama.Nodes");
  for (int i = 0; i < mNodes.count(); ++i) mNodes.item(i)->writeXML(nodes);
  TandrelXML::XIXMLElement* links = out.add("Pano.Links");
  for (int i = 0; i < mLinks.count(); ++i) mLinks.item(i)->writeXML(links);
  mRenderingOpt.viewOpt()->writeXML(out.element());
  out.putInt("Current", mCurrentNode);
  return out.element();
}

// Links are read after the nodes: one whose ends are not both nodes of the
// panorama is dropped with a message, and the current node is kept within
// the nodes by setCurrentNode.
void COrvPanorama::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  // The required items are fetched before the lists are cleared, so a missing container raises
  // while the old nodes and links are still there.
  TandrelXML::XIXMLElement* nodes = in.require("Panorama.Nodes");
  TandrelXML::XIXMLElement* links = in.require("Pano.Links");
  const int current = in.getInt("Current");
  const char* name = nullptr;
  if (in.findString("Name", name)) mName = name;
  while (mNodes.count() > 0) mNodes.removeObject(-1);
  for (TandrelXML::XIXMLElement* node = findChild(nodes, "Panorama.Node"); node; node = node->GetNextSameName())
    mNodes.append()->readXML(node);
  while (mLinks.count() > 0) mLinks.removeObject(-1);
  // Taken after the new nodes are read, as the link check below depends on it.
  const int nodeCount = mNodes.count();
  for (TandrelXML::XIXMLElement* link = findChild(links, "Pano.Link"); link; link = link->GetNextSameName()) {
    CVRPanoLink* added = mLinks.append();
    added->readXML(link);
    const int ends[2] = {added->getIndex1(), added->getIndex2()};
    // With 3 nodes, a link from 0 to 2 stays and one from 0 to 3 goes. The link was already
    // appended in order to be read, so dropping it removes the last item.
    if (ends[0] < 0 || ends[0] >= nodeCount || ends[1] < 0 || ends[1] >= nodeCount) {
      mLinks.removeObject(-1);
      if (IDocument* owner = document()) owner->message("IOrvPanorama::initWithXML - link to a missing node dropped");
    }
  }
  mRenderingOpt.viewOpt()->readXML(element);
  setCurrentNode(current);
}

int COrvPanorama::dropDanglingLinks() {
  const int nodeCount = mNodes.count();
  int dropped = 0;
  // Runs backwards so that a removal shifts only links already checked: taking out link 2 of 4
  // moves link 3 down to place 2, and the loop goes on with 1.
  for (int i = mLinks.count() - 1; i >= 0; --i) {
    const CVRPanoLink* link = mLinks.item(i);
    const int ends[2] = {link->getIndex1(), link->getIndex2()};
    if (ends[0] < 0 || ends[0] >= nodeCount || ends[1] < 0 || ends[1] >= nodeCount) {
      mLinks.removeObject(i);
      ++dropped;
    }
  }
  return dropped;
}

TandrelXML::XIXMLElement* COrvPanorama::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "IOrvPanorama::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool COrvPanorama::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "IOrvPanorama::initWithXML", false, [&] {
    if (!element) raiseNullPointer(nullptr);
    // Expects the panorama's own element, not its parent, although putInXML takes the parent.
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
