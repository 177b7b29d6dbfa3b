// The scene part of "orvtool info": lights, cameras, camera paths and
// heliodons with their place and time, gathered through the public
// interfaces.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "COrvMgr.h"

namespace orvtool {

struct CSceneSummary {
  struct Light {
    std::string name;
    int type;
    bool active;
    TdOrv::COrvVector position;
    TdOrv::COrvVector target;
    double power;
    std::vector<std::string> groups;  // names where a group of the document has the identifier, else the identifier
  };
  struct Camera {
    std::string name;
    bool current;
    TdOrv::COrvVector position;
    TdOrv::COrvVector target;
    double focal;
  };
  struct CameraPath {
    int animation;
    int index;
    std::string name;
    int points;
    int keys;
    double duration;
  };
  struct Heliodon {
    std::string name;
    bool active;
    int year, month, day, hour, minute;
    int longitude, latitude, timeZone;  // minutes of arc, minutes
    bool daylight;
  };

  std::vector<Light> lights;
  std::vector<Camera> cameras;
  std::vector<CameraPath> cameraPaths;
  std::vector<Heliodon> heliodons;

  static CSceneSummary of(TdOrv::COrvMgr* document);

  // One line per light, camera, camera path and heliodon, aligned like the
  // rest of the summary.
  std::string text() const;
  // Adds the keys "lights", "cameras", "cameraPaths" and "heliodons".
  void addTo(nlohmann::ordered_json& out) const;
};

} // namespace orvtool
