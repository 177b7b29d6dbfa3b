#include "CXMLCoder.h"

#include "CORV.h"
#include "CProperty.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

namespace TdOrv {
namespace {

using TandrelXML::XIXMLElement;

// One child element per object of the collection, in collection order.
template <class I>
XIXMLElement* writeList(XIXMLElement* fileNode, const char* listName, const char* itemName,
                        TOrvObjectMgr<I>* list) {
  XIXMLElement* element = replaceChild(fileNode, listName);
  int count = list->getNbObjects();
  for (int i = 0; i < count; ++i) addChild(element, itemName);
  return element;
}

// The view options of a kind of view: rendering and compression settings.
void writeViewOptions(XIXMLElement* listElement) {
  XIXMLElement* options = getOrCreateChild(listElement, "Options");
  addChild(options, "Rendering");
  addChild(options, "Compression");
}

// Empties the collection, then appends one object per child element of the name.
template <class I>
void readList(XIXMLElement* listElement, const char* itemName, TOrvObjectMgr<I>* list) {
  while (list->getNbObjects() > 0) list->removeObject(-1);
  const TandrelXML::XMLKey& key = listElement->GetKey(itemName);
  for (XIXMLElement* child = listElement->FindElement(key); child; child = child->GetNextSameName())
    if (!list->newOrvObject(-1)) raiseNullPointer(nullptr);
}

// The materials, one "Property" each, in a "Properties" element that ends
// last. Other content of the former element (elements the library does not
// know, comments) moves into the new one and keeps its place among the
// materials: the n-th "Property" gives way to the n-th material.
void writeProperties(CORV* doc, XIXMLElement* fileNode) {
  XIXMLElement* old = findChild(fileNode, "Properties");
  XIXMLElement* fresh = addChild(fileNode, "Properties");
  CXMLCursor properties(doc, fresh);
  TObjectMgr<CProperty, COrvProperty>& materials = doc->materials();
  int next = 0;
  if (old) {
    const TandrelXML::XMLKey& property = old->GetKey("Property");
    for (TandrelXML::XIXMLNode* node = old->GetFirstChild(); node;) {
      TandrelXML::XIXMLNode* following = node->GetNext();
      XIXMLElement* element = node->AsElement();
      if (element && element->GetName() == property) {
        if (next < materials.count()) materials.item(next++)->writeXML(properties);
      } else {
        node->SetParent(fresh);
      }
      node = following;
    }
  }
  while (next < materials.count()) materials.item(next++)->writeXML(properties);
  for (XIXMLElement* element = findChild(fileNode, "Properties"); element != fresh;) {
    XIXMLElement* following = element->GetNextSameName();
    element->AsNode()->Delete();
    element = following;
  }
}

// Empties the material collection, then reads one material per "Property".
void readProperties(CORV* doc, XIXMLElement* element) {
  TObjectMgr<CProperty, COrvProperty>& materials = doc->materials();
  TOrvObjectMgr<COrvProperty>* list = doc->getProperties();
  while (list->getNbObjects() > 0) list->removeObject(-1);
  CXMLCursor properties(doc, element);
  const TandrelXML::XMLKey& key = element->GetKey("Property");
  for (XIXMLElement* child = element->FindElement(key); child; child = child->GetNextSameName()) {
    if (!list->newOrvObject(-1)) raiseNullPointer(nullptr);
    materials.item(materials.count() - 1)->readXML(properties.at(child));
  }
}

} // namespace

void CXMLCoder::writeDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  deleteFirstChild(fileNode, "Heliodon");
  deleteFirstChild(fileNode, "Image");
  replaceChild(fileNode, "Preview");
  writeList(fileNode, "Heliodons", "Heliodon", doc->getHeliodons());
  getOrCreateChild(fileNode, "Heliodons");
  replaceChild(fileNode, "Ambient");
  replaceChild(fileNode, "Atmosphere");
  deleteChildren(fileNode, "Backgroung");
  replaceChild(fileNode, "Background");
  writeProperties(doc, fileNode);
  writeList(fileNode, "Billboards", "Billboard", ex->getBBMgrData());
  writeList(fileNode, "Lights", "Light", doc->getLights());
  writeList(fileNode, "Lights.Groups", "Lights.Group", doc->getLightsGroups());
  writeViewOptions(writeList(fileNode, "Perspective.Views", "Perspective.View", doc->getCameras()));
  writeViewOptions(writeList(fileNode, "Parallel.Views", "Parallel.View", doc->getParallelViews()));
  writeViewOptions(writeList(fileNode, "Panoramas", "Panorama", doc->getPanoramas()));
  writeViewOptions(writeList(fileNode, "Animations", "Animation", doc->getAnimations()));
  writeViewOptions(writeList(fileNode, "View.Objects", "View.Object", doc->getViewObjects()));
  XIXMLElement* working = replaceChild(fileNode, "Working.Window");
  writeList(working, "Parallel.Views", "Parallel.View", ex->getWorkingWindow());
  replaceChild(fileNode, "Object.Definition");
  writeList(fileNode, "Object.Instances", "Object.Instance", doc->getObjectInstances());
  deleteFirstChild(fileNode, "Current.Id");
}

void CXMLCoder::readDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  if (!findChild(fileNode, "Image"))
    if (XIXMLElement* views = findChild(fileNode, "Perspective.Views"))
      readList(views, "Perspective.View", doc->getCameras());
  if (!findChild(fileNode, "Heliodon"))
    if (XIXMLElement* heliodons = findChild(fileNode, "Heliodons"))
      readList(heliodons, "Heliodon", doc->getHeliodons());
  if (XIXMLElement* views = findChild(fileNode, "Parallel.Views"))
    readList(views, "Parallel.View", doc->getParallelViews());
  if (XIXMLElement* panoramas = findChild(fileNode, "Panoramas")) readList(panoramas, "Panorama", doc->getPanoramas());
  if (XIXMLElement* animations = findChild(fileNode, "Animations"))
    readList(animations, "Animation", doc->getAnimations());
  if (XIXMLElement* objects = findChild(fileNode, "View.Objects"))
    readList(objects, "View.Object", doc->getViewObjects());
  if (XIXMLElement* billboards = findChild(fileNode, "Billboards"))
    readList(billboards, "Billboard", ex->getBBMgrData());
  if (findChild(fileNode, "Ambient")) {
    if (XIXMLElement* properties = findChild(fileNode, "Properties")) readProperties(doc, properties);
    if (XIXMLElement* lights = findChild(fileNode, "Lights")) readList(lights, "Light", doc->getLights());
    if (XIXMLElement* groups = findChild(fileNode, "Lights.Groups"))
      readList(groups, "Lights.Group", doc->getLightsGroups());
    XIXMLElement* working = findChild(fileNode, "Working.Window");
    if (!working) raiseNullPointer(nullptr);
    if (XIXMLElement* views = findChild(working, "Parallel.Views"))
      readList(views, "Parallel.View", ex->getWorkingWindow());
  }
  if (XIXMLElement* instances = findChild(fileNode, "Object.Instances"))
    readList(instances, "Object.Instance", doc->getObjectInstances());
}

} // namespace TdOrv
