// The views part of "orvtool info": panoramas with their nodes, view
// objects, parallel views (also those of the working window) and object
// instances, gathered through the public interfaces.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "COrvMgr.h"

namespace orvtool {

struct CViewsSummary {
  struct Node {
    std::string name;
    TdOrv::COrvVector position;
    double focal;
  };
  struct Panorama {
    std::string name;
    std::vector<Node> nodes;
    int links;
    int current;
  };
  struct ViewObject {
    std::string name;
    TdOrv::COrvVector center;
    double radius;
  };
  struct ParallelView {
    std::string name;
    int type;
    double size;
  };
  struct Instance {
    std::string name;
    std::string className;
    TdOrv::COrvVector translation;
  };

  std::vector<Panorama> panoramas;
  std::vector<ViewObject> viewObjects;
  std::vector<ParallelView> parallelViews;
  std::vector<ParallelView> workingWindowViews;
  std::vector<Instance> objectInstances;

  static CViewsSummary of(TdOrv::COrvMgr* document);

  // One line per panorama, panorama node, view object, parallel view,
  // working window view and object instance, aligned like the rest.
  std::string text() const;
  // Adds the keys "panoramas", "viewObjects", "parallelViews",
  // "workingWindowViews" and "objectInstances".
  void addTo(nlohmann::ordered_json& out) const;
};

} // namespace orvtool
