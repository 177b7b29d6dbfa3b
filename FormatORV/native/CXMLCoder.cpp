#include "CXMLCoder.h"

#include <exception>

#include "CORV.h"
#include "CProperty.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "ViewOptSchema.h"

namespace TdOrv {
namespace {

using TandrelXML::XIXMLElement;

// One child element per object of the collection, in collection order.
template <class I>
XIXMLElement* writeList(XIXMLElement* fileNode, const char* listName, const char* itemName,
                        TOrvObjectMgr<I>* list) {
  // An empty collection still gets its list element, so reading it back empties the collection
  // where a missing element would leave it alone.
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
  // Siblings of other names are passed over: three Panorama elements and one Options give three
  // objects.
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

// The internal collection behind a public one of the document.
template <class Impl, class I>
TObjectMgr<Impl, I>& internalList(TOrvObjectMgr<I>* list) {
  if (!list) raiseNullPointer(nullptr);
  return *static_cast<TObjectMgr<Impl, I>*>(list);
}

// Replaces the container under the cursor's element and adds one item per
// object of the collection, written by the object itself.
template <class Impl, class I>
XIXMLElement* writeItems(CXMLCursor parent, const char* listName, TOrvObjectMgr<I>* list) {
  TObjectMgr<Impl, I>& items = internalList<Impl>(list);
  CXMLCursor container = parent.at(parent.replace(listName));
  for (int i = 0; i < items.count(); ++i) items.item(i)->writeXML(container);
  return container.element();
}

// Empties the collection, then appends one object per child element of the
// name, read by the object itself.
template <class Impl, class I>
void readItems(const CXMLCursor& container, const char* itemName, TOrvObjectMgr<I>* list) {
  TObjectMgr<Impl, I>& items = internalList<Impl>(list);
  while (items.count() > 0) items.removeObject(-1);
  for (XIXMLElement* child = container.find(itemName); child; child = child->GetNextSameName())
    items.append()->readXML(container.at(child));
}

// The same, but only when the container holds at least one item; an empty
// container leaves the collection as it is.
template <class Impl, class I>
void readItemsIfAny(const CXMLCursor& container, const char* itemName, TOrvObjectMgr<I>* list) {
  if (container.has(itemName)) readItems<Impl>(container, itemName, list);
}

// A heliodon that does not read keeps what was read before the failure, and
// the document read goes on.
void readHeliodon(CHeliodon& heliodon, const CXMLCursor& element) {
  try {
    heliodon.readXML(element);
  } catch (const std::exception&) {
  }
}

void readHeliodons(CORV* doc, const CXMLCursor& container) {
  TObjectMgr<CHeliodon, COrvHeliodon>& heliodons = internalList<CHeliodon>(doc->getHeliodons());
  while (heliodons.count() > 0) heliodons.removeObject(-1);
  for (XIXMLElement* child = container.find("Heliodon"); child; child = child->GetNextSameName())
    readHeliodon(*heliodons.append(), container.at(child));
}

} // namespace

void CXMLCoder::writeDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  deleteFirstChild(fileNode, "Heliodon");
  deleteFirstChild(fileNode, "Image");
  replaceChild(fileNode, "Preview");
  CXMLCursor file(doc, fileNode);
  writeItems<CHeliodon>(file, "Heliodons", doc->getHeliodons());
  static_cast<CHeliodonOpt*>(doc->getHeliodonOpt())->writeXML(file.at(file.getOrCreate("Heliodons")));
  static_cast<CAmbiance*>(doc->getAmbient())->writeXML(file);
  static_cast<CAtmosphere*>(doc->getAtmosphere())->writeXML(file);
  static_cast<CBackground*>(doc->getBackground())->writeXML(file);
  writeProperties(doc, fileNode);
  writeList(fileNode, "Billboards", "Billboard", ex->getBBMgrData());
  writeItems<CLight>(file, "Lights", doc->getLights());
  writeItems<COrvLightsGroup>(file, "Lights.Groups", doc->getLightsGroups());
  putViewOptions(file.at(writeItems<CCamera>(file, "Perspective.Views", doc->getCameras())),
                 *doc->getImageRenderingOpt());
  writeViewOptions(writeList(fileNode, "Parallel.Views", "Parallel.View", doc->getParallelViews()));
  writeViewOptions(writeList(fileNode, "Panoramas", "Panorama", doc->getPanoramas()));
  putViewOptions(file.at(writeItems<COrvAnimation>(file, "Animations", doc->getAnimations())),
                 *doc->getAnimRenderingOpt());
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

  CXMLCursor file(doc, fileNode);
  if (XIXMLElement* image = file.find("Image")) {
    readViewOptions(file.at(image), *doc->getImageRenderingOpt());
  } else if (XIXMLElement* views = file.find("Perspective.Views")) {
    readItems<CCamera>(file.at(views), "Perspective.View", doc->getCameras());
    readViewOptions(file.at(views), *doc->getImageRenderingOpt());
  }
  CHeliodonOpt* heliodonOpt = static_cast<CHeliodonOpt*>(doc->getHeliodonOpt());
  if (XIXMLElement* older = file.find("Heliodon")) {
    TObjectMgr<CHeliodon, COrvHeliodon>& heliodons = internalList<CHeliodon>(doc->getHeliodons());
    if (heliodons.count() == 0) heliodons.append();
    readHeliodon(*heliodons.item(0), file.at(older));
    heliodonOpt->readXML(file.at(older));
  } else if (XIXMLElement* heliodons = file.find("Heliodons")) {
    readHeliodons(doc, file.at(heliodons));
    heliodonOpt->readXML(file.at(heliodons));
  }
  if (XIXMLElement* views = findChild(fileNode, "Parallel.Views"))
    readList(views, "Parallel.View", doc->getParallelViews());
  if (XIXMLElement* panoramas = findChild(fileNode, "Panoramas")) readList(panoramas, "Panorama", doc->getPanoramas());
  if (XIXMLElement* animations = file.find("Animations")) {
    readItemsIfAny<COrvAnimation>(file.at(animations), "Animation", doc->getAnimations());
    readViewOptions(file.at(animations), *doc->getAnimRenderingOpt());
  }
  if (XIXMLElement* objects = findChild(fileNode, "View.Objects"))
    readList(objects, "View.Object", doc->getViewObjects());
  if (XIXMLElement* billboards = findChild(fileNode, "Billboards"))
    readList(billboards, "Billboard", ex->getBBMgrData());
  if (XIXMLElement* ambient = file.find("Ambient")) {
    static_cast<CAmbiance*>(doc->getAmbient())->readXML(file.at(ambient));
    static_cast<CAtmosphere*>(doc->getAtmosphere())->readXML(file.at(file.require("Atmosphere")));
    static_cast<CBackground*>(doc->getBackground())->readXML(file.at(CBackground::requireElement(file)));
    if (XIXMLElement* properties = findChild(fileNode, "Properties")) readProperties(doc, properties);
    if (XIXMLElement* lights = file.find("Lights")) readItemsIfAny<CLight>(file.at(lights), "Light", doc->getLights());
    readItems<COrvLightsGroup>(file.at(file.require("Lights.Groups")), "Lights.Group", doc->getLightsGroups());
    XIXMLElement* working = findChild(fileNode, "Working.Window");
    if (!working) raiseNullPointer(nullptr);
    if (XIXMLElement* views = findChild(working, "Parallel.Views"))
      readList(views, "Parallel.View", ex->getWorkingWindow());
  }
  if (XIXMLElement* instances = findChild(fileNode, "Object.Instances"))
    readList(instances, "Object.Instance", doc->getObjectInstances());
}

} // namespace TdOrv
