/*
 * Carries the document's settings and object lists between the CORV object and the elements under
 * "Orv.File"; points, polygons and image data are left to other code. writeDocument updates an
 * existing tree in place, replacing the elements it owns, while readDocument fills the collections
 * from a finished tree. Both get the internal classes through checked casts and let each object
 * read or write its own element. Lists come in two forms, one passing plain elements and one
 * passing a CXMLCursor, depending on what the item class takes. Options of a view category are
 * stored in the same element as its list, so they are written after the items.
 */
#include "CXMLCoder.h"

#include <exception>

#include "CORV.h"
#include "CProperty.h"
#include "CXMLCursor.h"
#include "ForeignContent.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "TObjectMgr.h"

namespace TdOrv {
namespace {

using TandrelXML::XIXMLElement;

// The internal collection behind a document list.
template <class Impl, class I>
TObjectMgr<Impl, I>& internalList(TOrvObjectMgr<I>* list) {
  // The public interface does not tell which class is behind it. A null list, or one of another
  // implementation, gives a null cast and is raised here instead of being used.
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
  // Replaced even when the collection is empty, so items deleted from the document also vanish
  // from the tree.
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
  // Goes through siblings of the same name only, so option elements stored beside the items are
  // passed over.
  for (XIXMLElement* child = findChild(listElement, itemName); child; child = child->GetNextSameName())
    items.append()->readXML(child);
}

// The materials, one "Property" each, in a "Properties" element that ends
// last. Other content of the former element (elements the library does not
// know, comments) moves into the new one and keeps its place among the
// materials: the n-th material takes the place of the n-th "Property" and
// keeps what that element held beyond the material's own items.
void writeProperties(CORV* doc, XIXMLElement* fileNode) {
  // Looked up before the new element is added, since both have the same name and the search could
  // otherwise return the new one.
  XIXMLElement* old = findChild(fileNode, "Properties");
  XIXMLElement* fresh = addChild(fileNode, "Properties");
  CXMLCursor properties(doc, fresh);
  TObjectMgr<CProperty, COrvProperty>& materials = doc->materials();
  int next = 0;
  if (old) {
    const TandrelXML::XMLKey& property = old->GetKey("Property");
    for (TandrelXML::XIXMLNode* node = old->GetFirstChild(); node;) {
      // Taken before the node is moved: once it belongs to the new element, its next sibling is no
      // longer the one in the old list.
      TandrelXML::XIXMLNode* following = node->GetNext();
      XIXMLElement* element = node->AsElement();
      // With old content "Property", comment, "Property" and three materials, the result is
      // material 0, comment, material 1, and material 2 is appended after the loop. With one
      // material the second "Property" has no counterpart and goes with the old element, along
      // with what it held.
      if (element && element->GetName() == property) {
        // What another program put inside the element stays with the material.
        if (next < materials.count())
          moveForeignContent(element, materials.item(next++)->writeXML(properties), &CProperty::isSchemaChild,
                             &CProperty::isSchemaAttribute);
      } else {
        node->SetParent(fresh);
      }
      node = following;
    }
  }
  while (next < materials.count()) materials.item(next++)->writeXML(properties);
  // Removes the former element and any further ones before the new element, where the loop stops.
  // Only the first one's content was carried over. The next sibling is fetched before the delete,
  // because the deleted element can't be asked for it.
  for (XIXMLElement* element = findChild(fileNode, "Properties"); element != fresh;) {
    XIXMLElement* following = element->GetNextSameName();
    element->AsNode()->Delete();
    element = following;
  }
}

// Empties the material collection, then reads one material per "Property".
void readProperties(CORV* doc, XIXMLElement* element) {
  // Both variables stand for the document's materials: objects are removed and created through the
  // public list, then read through the internal one.
  TObjectMgr<CProperty, COrvProperty>& materials = doc->materials();
  TOrvObjectMgr<COrvProperty>* list = doc->getProperties();
  while (list->getNbObjects() > 0) list->removeObject(-1);
  CXMLCursor properties(doc, element);
  const TandrelXML::XMLKey& key = element->GetKey("Property");
  for (XIXMLElement* child = element->FindElement(key); child; child = child->GetNextSameName()) {
    if (!list->newOrvObject(-1)) raiseNullPointer(nullptr);
    // The material just created is the last one; with two already read, the third is item 2.
    materials.item(materials.count() - 1)->readXML(properties.at(child));
  }
}

// Replaces the container under the cursor's element and adds one item per
// object of the collection, written by the object itself.
template <class Impl, class I>
XIXMLElement* writeItems(CXMLCursor parent, const char* listName, TOrvObjectMgr<I>* list) {
  // The collection is checked before the container is replaced, so a list of another
  // implementation raises with the old element still in the tree.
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
  // Only standard exceptions are absorbed; anything else still ends the read.
  try {
    heliodon.readXML(element);
  } catch (const std::exception&) {
  }
}

// Does the work of readItems, but goes through readHeliodon, so one heliodon that fails stays in
// the list as far as it was read and the next ones still follow.
void readHeliodons(CORV* doc, const CXMLCursor& container) {
  TObjectMgr<CHeliodon, COrvHeliodon>& heliodons = internalList<CHeliodon>(doc->getHeliodons());
  while (heliodons.count() > 0) heliodons.removeObject(-1);
  for (XIXMLElement* child = container.find("Heliodon"); child; child = child->GetNextSameName())
    readHeliodon(*heliodons.append(), container.at(child));
}

} // namespace

// Elements not named here stay in the tree as they were, which is how content of other programs
// survives a save. Needs the "Orv.File" element of the current tree; write then puts the tree into
// the stream.
void CXMLCoder::writeDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  // These are the older forms of "Heliodons" and "Perspective.Views". readDocument prefers them
  // when they are present, so one left behind would hide the newer element at the next read.
  deleteFirstChild(fileNode, "Heliodon");
  deleteFirstChild(fileNode, "Image");
  doc->renderingOptions().writeXML(getOrCreateChild(replaceChild(fileNode, "Preview"), "Options"));
  CXMLCursor file(doc, fileNode);
  writeItems<CHeliodon>(file, "Heliodons", doc->getHeliodons());
  // Has to follow the heliodon list: writeItems replaces the container, and options written
  // earlier would be lost with the old one. getOrCreate finds the container just written.
  static_cast<CHeliodonOpt*>(doc->getHeliodonOpt())->writeXML(file.at(file.getOrCreate("Heliodons")));
  static_cast<CAmbiance*>(doc->getAmbient())->writeXML(file);
  static_cast<CAtmosphere*>(doc->getAtmosphere())->writeXML(file);
  static_cast<CBackground*>(doc->getBackground())->writeXML(file);
  writeProperties(doc, fileNode);
  writeItems<COrvBBMgrData>(fileNode, "Billboards", ex->getBBMgrData());
  writeItems<CLight>(file, "Lights", doc->getLights());
  writeItems<COrvLightsGroup>(file, "Lights.Groups", doc->getLightsGroups());
  // writeItems returns the new container, so that the options of the category can be stored beside
  // its items.
  XIXMLElement* cameras = writeItems<CCamera>(file, "Perspective.Views", doc->getCameras());
  internalRecord<CImageRenderingOpt>(ex->getImageRenderingOpt()).writeXML(cameras);
  // The options of parallel views and panoramas are held in the same class as those of animations,
  // here and when reading; a cast to another class would raise.
  XIXMLElement* parallel = writeItems<COrvParallelView>(fileNode, "Parallel.Views", doc->getParallelViews());
  internalRecord<CAnimRenderingOpt>(ex->getParallelViewOpt()).writeXML(parallel);
  XIXMLElement* panoramas = writeItems<COrvPanorama>(fileNode, "Panoramas", doc->getPanoramas());
  internalRecord<CAnimRenderingOpt>(ex->getPanoramaViewOpt()).writeXML(panoramas);
  XIXMLElement* animations = writeItems<COrvAnimation>(file, "Animations", doc->getAnimations());
  internalRecord<CAnimRenderingOpt>(ex->getAnimRenderingOpt()).writeXML(animations);
  XIXMLElement* objects = writeItems<CViewObject>(fileNode, "View.Objects", doc->getViewObjects());
  internalRecord<CViewObjectOpt>(ex->getViewObjectOpt()).writeXML(objects);
  // The working window's views use the same element name as the document's parallel views and are
  // told apart only by this parent element.
  XIXMLElement* working = replaceChild(fileNode, "Working.Window");
  writeItems<COrvParallelView>(working, "Parallel.Views", ex->getWorkingWindow());
  internalRecord<COrvOrvObjectDefinition>(doc->getObjectDefinition()).writeXML(fileNode);
  writeItems<COrvObjectInstance>(fileNode, "Object.Instances", doc->getObjectInstances());
  // readDocument makes no use of this element, so one found in a file is dropped on saving.
  deleteFirstChild(fileNode, "Current.Id");
}

// Fills the document from a complete tree. Outside the "Ambient" group an absent element is no
// error and leaves the values the document already has. A failure part way is thrown to the caller
// and does not undo what was read before it.
void CXMLCoder::readDocument(XIXMLElement* fileNode) {
  CORV* doc = mDocument;
  COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
  if (!ex) raiseNullPointer(nullptr);

  CXMLCursor file(doc, fileNode);
  if (XIXMLElement* preview = findChild(fileNode, "Preview"))
    if (XIXMLElement* options = findChild(preview, "Options"))
      if (XIXMLElement* rendering = findChild(options, "Rendering")) doc->renderingOptions().readXML(rendering);
  CImageRenderingOpt& imageOptions = internalRecord<CImageRenderingOpt>(ex->getImageRenderingOpt());
  // The older "Image" element wins: when it is present, "Perspective.Views" is not looked at and
  // the cameras stay as they are.
  if (XIXMLElement* image = findChild(fileNode, "Image")) {
    imageOptions.readXML(image);
  } else if (XIXMLElement* views = findChild(fileNode, "Perspective.Views")) {
    readItems<CCamera>(file.at(views), "Perspective.View", doc->getCameras());
    imageOptions.readXML(views);
  }
  CHeliodonOpt* heliodonOpt = static_cast<CHeliodonOpt*>(doc->getHeliodonOpt());
  // The older form has a single heliodon, with the options in the same element. It is read into
  // the first object, created if necessary, and the list is not emptied first.
  if (XIXMLElement* older = file.find("Heliodon")) {
    TObjectMgr<CHeliodon, COrvHeliodon>& heliodons = internalList<CHeliodon>(doc->getHeliodons());
    if (heliodons.count() == 0) heliodons.append();
    readHeliodon(*heliodons.item(0), file.at(older));
    heliodonOpt->readXML(file.at(older));
  } else if (XIXMLElement* heliodons = file.find("Heliodons")) {
    readHeliodons(doc, file.at(heliodons));
    heliodonOpt->readXML(file.at(heliodons));
  }
  if (XIXMLElement* views = findChild(fileNode, "Parallel.Views")) {
    readItems<COrvParallelView>(views, "Parallel.View", doc->getParallelViews());
    internalRecord<CAnimRenderingOpt>(ex->getParallelViewOpt()).readXML(views);
  }
  if (XIXMLElement* panoramas = findChild(fileNode, "Panoramas")) {
    readItems<COrvPanorama>(panoramas, "Panorama", doc->getPanoramas());
    internalRecord<CAnimRenderingOpt>(ex->getPanoramaViewOpt()).readXML(panoramas);
  }
  if (XIXMLElement* animations = file.find("Animations")) {
    // An element that holds only options leaves the animations alone but still sets the options
    // below.
    readItemsIfAny<COrvAnimation>(file.at(animations), "Animation", doc->getAnimations());
    internalRecord<CAnimRenderingOpt>(ex->getAnimRenderingOpt()).readXML(animations);
  }
  if (XIXMLElement* objects = findChild(fileNode, "View.Objects")) {
    // The same rule as readItemsIfAny, written out because this list is read from plain elements,
    // not a cursor.
    if (findChild(objects, "View.Object")) readItems<CViewObject>(objects, "View.Object", doc->getViewObjects());
    internalRecord<CViewObjectOpt>(ex->getViewObjectOpt()).readXML(objects);
  }
  if (XIXMLElement* billboards = findChild(fileNode, "Billboards"))
    readItems<COrvBBMgrData>(billboards, "Billboard", ex->getBBMgrData());
  // "Ambient" decides for the whole group. With it, "Lights.Groups" and "Working.Window" are
  // expected too, and a missing "Working.Window" ends the read. Without it nothing in the group is
  // touched, so materials and lights that came from legacy data blocks stay in the document.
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
      readItems<COrvParallelView>(views, "Parallel.View", ex->getWorkingWindow());
  }
  if (XIXMLElement* insertion = findChild(fileNode, "InsertionObject"))
    internalRecord<COrvInsertionObject>(ex->getInsertionObject()).readXML(insertion);
  if (XIXMLElement* definition = findChild(fileNode, "Object.Definition"))
    internalRecord<COrvOrvObjectDefinition>(doc->getObjectDefinition()).readXML(definition);
  // An element without instances empties the list; readNative then adds the model's instance
  // through ensureModelInstance.
  if (XIXMLElement* instances = findChild(fileNode, "Object.Instances"))
    readItems<COrvObjectInstance>(instances, "Object.Instance", doc->getObjectInstances());
}

} // namespace TdOrv
