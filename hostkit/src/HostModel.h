// The in-memory host's content: the 3D model, the element database, the
// environment records and the preferences, as loaded from a host model file.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "APIdefs_3D.h"
#include "APIdefs_Elements.h"
#include "APIdefs_Environment.h"
#include "GSTypes.h"
#include "HostKitExport.h"

namespace HostKit {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct HostPolygon {
  // Contours as 0-based vertex numbers of the body: the outer one, then holes.
  std::vector<std::vector<Int32>> contours;
  // Signed 1-based edge indices with 0 between contours (built from the contours).
  std::vector<Int32> edgeList;
  Int32 material = 1;          // 1-based
  Int32 texture = 0;           // 0: none
  Int32 statusFlags = 0;       // added to the computed status bits
  Vec3 normal;                 // computed unless given
  bool normalGiven = false;
  // Convex parts as 0-based vertex numbers; computed on demand unless given.
  std::vector<std::vector<Int32>> convexParts;
  bool convexPartsGiven = false;
};

struct HOSTKIT_API HostBody {
  bool present = true;         // false: the index holds no body
  double matrix[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  std::vector<Vec3> vertices;  // body coordinates
  std::vector<std::pair<Int32, Int32>> edges;  // 1-based vertex numbers
  std::vector<HostPolygon> polygons;
  Int32 status = 0;
  // 1-based position of each polygon's first polygon edge, counted over the
  // body's polygons in order (built with the edge lists).
  std::vector<Int32> firstEdge;

  Vec3 transformed(const Vec3& v) const;
  // Builds edges and edge lists from contours (or contours from given edges
  // and edge lists) and computes the normals. Indices must have been checked.
  void build();
  void computeNormals();
  void computeFirstEdges();
};

struct HostElement {
  std::vector<HostBody> bodies;
};

struct HostMaterial {
  bool present = true;
  API_UmatData data{};         // the 3D component record
  Int32 textureIndex = 0;      // the model's texture of the material, 0 none
  double textureAngle = 0;     // radians
};

struct HostTexture {
  std::string name;            // system code page
  bool valid = true;
  Int32 width = 0, height = 0;
  double sizeX = 1, sizeY = 1;
  std::vector<UInt32> pixels;  // bytes B, G, R, A
};

struct HostLamp {
  Int32 kind = APILight_Point;
  double color[3] = {1, 1, 1};
  Vec3 position;
  Vec3 direction{0, 0, -1};
  double cosCone = 0.5;
  double radius = 0.1;
  double falloff = 10;
};

struct HostCameraSet {
  bool present = true;
  API_CamSetType record{};
};

struct HostCamera {
  bool present = true;
  API_CameraType record{};
  std::vector<API_CamLink> links;
};

struct HostPreferences {
  Int32 version = 0;
  std::vector<char> bytes;     // empty: nothing stored
};

struct HOSTKIT_API HostModel {
  // Environment.
  Int32 applicationKind = APIApp_ArchiCAD;
  std::string versionText = "ArchiCAD 6.5";
  API_3DProjectionInfo projection{};
  API_PhotoRenderEffects renderEffects{};
  API_PhotoRenderImage renderImage{};
  std::string backgroundPicture;  // path, empty when none
  API_SunInfo sun{};
  API_PlaceInfo place{};
  std::map<Int16, API_PlaceRecord> places;
  Int32 frontWindow = APIWind_3D;
  Int32 database = APIWind_3D;

  // 3D model.
  std::vector<HostElement> elements;
  std::vector<HostMaterial> materials;
  std::vector<HostTexture> textures;
  std::vector<HostLamp> lamps;

  // Element database.
  std::vector<HostCameraSet> cameraSets;
  std::vector<HostCamera> cameras;

  HostPreferences preferences;

  // GSModeler availability.
  bool modelerTable = true;
  bool modelerSight = true;
  bool modelerModel = true;
  Int32 modelerVersion = 0;     // 0: the version of these headers

  // Injected failures: service name (optionally ":qualifier") -> result.
  std::map<std::string, GSErrCode> faults;
  std::set<std::string> emptySlots;

  HostModel();
};

} // namespace HostKit
