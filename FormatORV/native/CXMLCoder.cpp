#include "CXMLCoder.h"

#include "CORV.h"
#include "TObjectMgr.h"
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

// Empties the collection, then appends one object per child element of the name.
template <class I>
void readList(XIXMLElement* listElement, const char* itemName, TOrvObjectMgr<I>* list) {
  while (list->getNbObjects() > 0) list->removeObject(-1);
  const TandrelXML::XMLKey& key = listElement->GetKey(itemName);
  for (XIXMLElement* child = listElement->FindElement(key); child; child = child->GetNextSameName())
    if (!list->newOrvObject(-1)) raiseNullPointer(nullptr);
}

// The internal collection behind a document list.
template <class Impl, class I>
TObjectMgr<Impl, I>& internalList(TOrvObjectMgr<I>* list) {
  auto* internal = dynamic_cast<TObjectMgr<Impl, I>*>(list);
  if (!internal) raiseNullPointer(nullptr);
  return *internal;
}

// The internal view options behind a document's view category.
template <class Impl, class I>
Impl& internalRecord(I* record) {
  auto* internal = dynamic_cast<Impl*>(record);
  if (!internal) raiseNullPointer(nullptr);
  return *internal;
}

// Replaces the list element, then one item element per object, written by the object.
template <class Impl, class I>
XIXMLElement* writeItems(XIXMLElement* parent, const char* listName, TOrvObjectMgr<I>* list) {
  XIXMLElement* element = replaceChild(parent, listName);
  TObjectMgr<Impl, I>& items = internalList<Impl>(list);
  for (int i = 0; i < items.count(); ++i) items.item(i)->writeXML(element);
  return element;
}

// Empties the collection, then appends one object per child element of the
// name, each read from its element.
template <class Impl, class I>
void readItems(XIXMLElement* listElement, const char* itemName, TOrvObjectMgr<I>* list) {
  TObjectMgr<Impl, I>& items = internalList<Impl>(list);
  while (items.count() > 0) items.removeObject(-1);
  for (XIXMLElement* child = findChild(listElement, itemName); child; child = child->GetNextSameName())
    items.append()->readXML(child);
}

} // namespace

void CXMLCoder::writeDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  deleteFirstChild(fileNode, "Heliodon");
  deleteFirstChild(fileNode, "Image");
  doc->renderingOptions().writeXML(getOrCreateChild(replaceChild(fileNode, "Preview"), "Options"));
  writeList(fileNode, "Heliodons", "Heliodon", doc->getHeliodons());
  getOrCreateChild(fileNode, "Heliodons");
  replaceChild(fileNode, "Ambient");
  replaceChild(fileNode, "Atmosphere");
  deleteChildren(fileNode, "Backgroung");
  replaceChild(fileNode, "Background");
  writeList(fileNode, "Properties", "Property", doc->getProperties());
  writeItems<COrvBBMgrData>(fileNode, "Billboards", ex->getBBMgrData());
  writeList(fileNode, "Lights", "Light", doc->getLights());
  writeList(fileNode, "Lights.Groups", "Lights.Group", doc->getLightsGroups());
  XIXMLElement* cameras = writeList(fileNode, "Perspective.Views", "Perspective.View", doc->getCameras());
  internalRecord<CImageRenderingOpt>(ex->getImageRenderingOpt()).writeXML(cameras);
  XIXMLElement* parallel = writeItems<COrvParallelView>(fileNode, "Parallel.Views", doc->getParallelViews());
  internalRecord<CAnimRenderingOpt>(ex->getParallelViewOpt()).writeXML(parallel);
  XIXMLElement* panoramas = writeItems<COrvPanorama>(fileNode, "Panoramas", doc->getPanoramas());
  internalRecord<CAnimRenderingOpt>(ex->getPanoramaViewOpt()).writeXML(panoramas);
  XIXMLElement* animations = writeList(fileNode, "Animations", "Animation", doc->getAnimations());
  internalRecord<CAnimRenderingOpt>(ex->getAnimRenderingOpt()).writeXML(animations);
  XIXMLElement* objects = writeItems<CViewObject>(fileNode, "View.Objects", doc->getViewObjects());
  internalRecord<CViewObjectOpt>(ex->getViewObjectOpt()).writeXML(objects);
  XIXMLElement* working = replaceChild(fileNode, "Working.Window");
  writeItems<COrvParallelView>(working, "Parallel.Views", ex->getWorkingWindow());
  internalRecord<COrvOrvObjectDefinition>(doc->getObjectDefinition()).writeXML(fileNode);
  writeItems<COrvObjectInstance>(fileNode, "Object.Instances", doc->getObjectInstances());
  deleteFirstChild(fileNode, "Current.Id");
}

void CXMLCoder::readDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  if (XIXMLElement* preview = findChild(fileNode, "Preview"))
    if (XIXMLElement* options = findChild(preview, "Options"))
      if (XIXMLElement* rendering = findChild(options, "Rendering")) doc->renderingOptions().readXML(rendering);
  CImageRenderingOpt& imageOptions = internalRecord<CImageRenderingOpt>(ex->getImageRenderingOpt());
  if (XIXMLElement* image = findChild(fileNode, "Image")) {
    imageOptions.readXML(image);
  } else if (XIXMLElement* views = findChild(fileNode, "Perspective.Views")) {
    readList(views, "Perspective.View", doc->getCameras());
    imageOptions.readXML(views);
  }
  if (!findChild(fileNode, "Heliodon"))
    if (XIXMLElement* heliodons = findChild(fileNode, "Heliodons"))
      readList(heliodons, "Heliodon", doc->getHeliodons());
  if (XIXMLElement* views = findChild(fileNode, "Parallel.Views")) {
    readItems<COrvParallelView>(views, "Parallel.View", doc->getParallelViews());
    internalRecord<CAnimRenderingOpt>(ex->getParallelViewOpt()).readXML(views);
  }
  if (XIXMLElement* panoramas = findChild(fileNode, "Panoramas")) {
    readItems<COrvPanorama>(panoramas, "Panorama", doc->getPanoramas());
    internalRecord<CAnimRenderingOpt>(ex->getPanoramaViewOpt()).readXML(panoramas);
  }
  if (XIXMLElement* animations = findChild(fileNode, "Animations")) {
    readList(animations, "Animation", doc->getAnimations());
    internalRecord<CAnimRenderingOpt>(ex->getAnimRenderingOpt()).readXML(animations);
  }
  if (XIXMLElement* objects = findChild(fileNode, "View.Objects")) {
    if (findChild(objects, "View.Object")) readItems<CViewObject>(objects, "View.Object", doc->getViewObjects());
    internalRecord<CViewObjectOpt>(ex->getViewObjectOpt()).readXML(objects);
  }
  if (XIXMLElement* billboards = findChild(fileNode, "Billboards"))
    readItems<COrvBBMgrData>(billboards, "Billboard", ex->getBBMgrData());
  if (findChild(fileNode, "Ambient")) {
    if (XIXMLElement* properties = findChild(fileNode, "Properties"))
      readList(properties, "Property", doc->getProperties());
    if (XIXMLElement* lights = findChild(fileNode, "Lights")) readList(lights, "Light", doc->getLights());
    if (XIXMLElement* groups = findChild(fileNode, "Lights.Groups"))
      readList(groups, "Lights.Group", doc->getLightsGroups());
    XIXMLElement* working = findChild(fileNode, "Working.Window");
    if (!working) raiseNullPointer(nullptr);
    if (XIXMLElement* views = findChild(working, "Parallel.Views"))
      readItems<COrvParallelView>(views, "Parallel.View", ex->getWorkingWindow());
  }
  if (XIXMLElement* insertion = findChild(fileNode, "InsertionObject"))
    internalRecord<COrvInsertionObject>(ex->getInsertionObject()).readXML(insertion);
  if (XIXMLElement* definition = findChild(fileNode, "Object.Definition"))
    internalRecord<COrvOrvObjectDefinition>(doc->getObjectDefinition()).readXML(definition);
  if (XIXMLElement* instances = findChild(fileNode, "Object.Instances"))
    readItems<COrvObjectInstance>(instances, "Object.Instance", doc->getObjectInstances());
}

} // namespace TdOrv
