/*
 * Collects a document's views and placed objects into lists, then renders those lists as labelled
 * lines or as JSON. CViewsSummary::of() has to come first: it walks the library's object managers,
 * and text() and addTo() then read only what it stored, without going back to the document. The
 * parallel views of the document and those of the working window pass through the same helpers, so
 * both kinds show the same fields. Null objects are dropped while gathering, so the output code
 * has no pointers to check.
 */
#include "CViewsSummary.h"
#include "SummaryText.h"

#include <cstdio>

#include "COrvViewObject.h"
#include "IOrvObjectInstance.h"
#include "IOrvPanoNode.h"
#include "IOrvPanorama.h"
#include "IOrvParallelView.h"

namespace orvtool {
namespace {

using namespace TdOrv;
using Json = nlohmann::ordered_json;
using namespace SummaryText;

// The type number is the index into the table: 0 gives "front" and 2 gives "axono", while -1 or 3
// gives "unknown". A name added to the table needs the bound 3 raised with it.
const char* viewType(int type) {
  static const char* const kTypes[] = {"front", "plan", "axono"};
  return type >= 0 && type < 3 ? kTypes[type] : "unknown";
}

// A null object leaves no gap in the list: when the second of three is null, the third becomes
// entry 1, and that is the number parallelText() prints for it.
std::vector<CViewsSummary::ParallelView> parallelViewsOf(TOrvObjectMgr<IOrvParallelView>* views) {
  std::vector<CViewsSummary::ParallelView> list;
  for (int i = 0; i < countOf(views); ++i)
    if (IOrvParallelView* view = views->getOrvObject(i))
      list.push_back({textOf(view->getName()), view->getPVType(), view->getSize()});
  return list;
}

// The label has to end in a space because the index is appended directly: "Working view " and 0
// make "Working view 0".
void parallelText(std::string& out, const char* label, const std::vector<CViewsSummary::ParallelView>& views) {
  for (std::size_t i = 0; i < views.size(); ++i)
    line(out, label + std::to_string(i),
         "\"" + views[i].name + "\"  " + viewType(views[i].type) + ", size " + number(views[i].size));
}

Json parallelJson(const std::vector<CViewsSummary::ParallelView>& views) {
  // A default Json value is null, so without this an empty list would come out as null instead of
  // [].
  Json list = Json::array();
  for (const CViewsSummary::ParallelView& v : views)
    list.push_back({{"name", v.name}, {"type", viewType(v.type)}, {"size", v.size}});
  return list;
}

} // namespace

CViewsSummary CViewsSummary::of(COrvMgr* document) {
  CViewsSummary summary;
  TOrvObjectMgr<IOrvPanorama>* panoramas = document->getPanoramas();
  for (int i = 0; i < countOf(panoramas); ++i) {
    IOrvPanorama* panorama = panoramas->getOrvObject(i);
    if (!panorama) continue;
    // The node list starts empty and is filled below. Links are kept only as a count.
    Panorama entry{textOf(panorama->getName()), {}, countOf(panorama->getPanoLinks()), panorama->getCurrentNode()};
    TOrvObjectMgr<IOrvPanoNode>* nodes = panorama->getPanoNodes();
    for (int n = 0; n < countOf(nodes); ++n) {
      IOrvPanoNode* node = nodes->getOrvObject(n);
      if (!node) continue;
      // getPosition() answers through its argument, so each node gets a fresh vector that is then
      // copied into its entry.
      COrvVector position{};
      node->getPosition(&position);
      entry.nodes.push_back({textOf(node->getName()), position, node->getFocal()});
    }
    // push_back copies the entry, so this has to follow the node loop; nodes added later would be
    // missing from the summary.
    summary.panoramas.push_back(entry);
  }
  TOrvObjectMgr<COrvViewObject>* objects = document->getViewObjects();
  for (int i = 0; i < countOf(objects); ++i)
    if (COrvViewObject* object = objects->getOrvObject(i))
      summary.viewObjects.push_back({textOf(object->getName()), *object->getCenter(), object->getRadius()});
  summary.parallelViews = parallelViewsOf(document->getParallelViews());
  // The working window is reached through the extended interface, which is requested by version.
  // When that request gives null, the list stays empty: text() prints no such lines and addTo()
  // writes an empty array.
  if (COrvMgrEx* extended = document->getMgrEx(ORV_EXTENDED_VERSION_CURRENT))
    summary.workingWindowViews = parallelViewsOf(extended->getWorkingWindow());
  TOrvObjectMgr<IOrvObjectInstance>* instances = document->getObjectInstances();
  for (int i = 0; i < countOf(instances); ++i)
    if (IOrvObjectInstance* instance = instances->getOrvObject(i))
      summary.objectInstances.push_back(
          {textOf(instance->getName()), textOf(instance->getClassName()), *instance->getTranslation()});
  return summary;
}

std::string CViewsSummary::text() const {
  std::string out;
  for (std::size_t i = 0; i < panoramas.size(); ++i) {
    const Panorama& p = panoramas[i];
    line(out, "Panorama " + std::to_string(i),
         "\"" + p.name + "\"  " + std::to_string(p.nodes.size()) + " nodes, " + std::to_string(p.links) +
             " links, current node " + std::to_string(p.current));
    // The label joins both indexes, so "Panorama node 1.0" is the first node of the second
    // panorama.
    for (std::size_t n = 0; n < p.nodes.size(); ++n)
      line(out, "Panorama node " + std::to_string(i) + "." + std::to_string(n),
           "\"" + p.nodes[n].name + "\"  at " + vectorText(p.nodes[n].position) + ", focal " +
               number(p.nodes[n].focal));
  }
  for (std::size_t i = 0; i < viewObjects.size(); ++i)
    line(out, "View object " + std::to_string(i),
         "\"" + viewObjects[i].name + "\"  centre " + vectorText(viewObjects[i].center) + ", radius " +
             number(viewObjects[i].radius));
  parallelText(out, "Parallel view ", parallelViews);
  parallelText(out, "Working view ", workingWindowViews);
  for (std::size_t i = 0; i < objectInstances.size(); ++i)
    line(out, "Object instance " + std::to_string(i),
         "\"" + objectInstances[i].name + "\"  " + objectInstances[i].className + ", at " +
             vectorText(objectInstances[i].translation));
  return out;
}

// Assigns each key, so an earlier value under the same key is replaced and other keys of the
// object stay. The keys are written even when their lists are empty, and ordered_json keeps new
// ones in the order of these assignments.
void CViewsSummary::addTo(Json& out) const {
  Json panoramaList = Json::array();
  for (const Panorama& p : panoramas) {
    Json nodeList = Json::array();
    for (const Node& n : p.nodes)
      nodeList.push_back({{"name", n.name}, {"position", vectorJson(n.position)}, {"focal", n.focal}});
    panoramaList.push_back({{"name", p.name}, {"nodes", nodeList}, {"links", p.links}, {"current", p.current}});
  }
  out["panoramas"] = panoramaList;
  Json objectList = Json::array();
  for (const ViewObject& v : viewObjects)
    objectList.push_back({{"name", v.name}, {"center", vectorJson(v.center)}, {"radius", v.radius}});
  out["viewObjects"] = objectList;
  out["parallelViews"] = parallelJson(parallelViews);
  out["workingWindowViews"] = parallelJson(workingWindowViews);
  Json instanceList = Json::array();
  for (const Instance& i : objectInstances)
    instanceList.push_back({{"name", i.name}, {"class", i.className}, {"translation", vectorJson(i.translation)}});
  out["objectInstances"] = instanceList;
}

} // namespace orvtool
