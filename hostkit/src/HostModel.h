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

// A run of Int32 values inside one of a body's flat arrays (a contour's
// vertex numbers, a polygon's edge list). Valid while the body is unchanged.
struct IndexRun {
  const Int32* first = nullptr;
  size_t count = 0;

  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  const Int32* begin() const { return first; }
  const Int32* end() const { return first + count; }
  Int32 operator[](size_t i) const { return first[i]; }
  Int32 front() const { return first[0]; }
  std::vector<Int32> toVector() const { return std::vector<Int32>(begin(), end()); }
};

// A polygon of a body. Its contours (the outer one, then holes) and its edge
// list live in the body's flat arrays; the polygon holds where they start.
struct HostPolygon {
  Vec3 normal;                 // computed unless given
  Int32 firstContour = 0;      // the body's contour number of the outer contour
  Int32 contourCount = 0;
  Int32 material = 1;          // 1-based
  Int32 texture = 0;           // 0: none
  Int32 statusFlags = 0;       // added to the computed status bits
  // The body's entry in givenConvexParts; -1: computed on demand.
  Int32 convexParts = -1;
  bool normalGiven = false;

  bool convexPartsGiven() const { return convexParts >= 0; }
};

struct HOSTKIT_API HostBody {
  bool present = true;         // false: the index holds no body
  double matrix[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
  std::vector<Vec3> vertices;  // body coordinates
  std::vector<std::pair<Int32, Int32>> edges;  // 1-based vertex numbers
  std::vector<HostPolygon> polygons;
  Int32 status = 0;
  // Contour c holds contourVertices[contourStart[c]] up to the next contour's
  // start (or the end): 0-based vertex numbers of the body.
  std::vector<Int32> contourVertices;
  std::vector<UInt32> contourStart;
  // Polygon p's edge list (signed 1-based edge indices, 0 between contours)
  // is edgeListEntries[edgeListStart[p]] up to the next polygon's start: the
  // body's polygon edges in order, built with the edges.
  std::vector<Int32> edgeListEntries;
  std::vector<UInt32> edgeListStart;
  // Convex parts given in the file (0-based vertex numbers), rare.
  std::vector<std::vector<std::vector<Int32>>> givenConvexParts;

  Vec3 transformed(const Vec3& v) const;

  IndexRun contour(size_t polygon, size_t k) const {
    return contourRun(static_cast<size_t>(polygons[polygon].firstContour) + k);
  }
  IndexRun contourRun(size_t c) const {
    return run(contourVertices, contourStart, c);
  }
  IndexRun edgeList(size_t polygon) const { return run(edgeListEntries, edgeListStart, polygon); }
  // 1-based position of the polygon's first polygon edge over the body.
  Int32 firstEdge(size_t polygon) const { return static_cast<Int32>(edgeListStart[polygon]) + 1; }

  // Adding a polygon by contours: addPolygon(), then for each contour
  // addContour() and its vertices pushed onto contourVertices.
  HostPolygon& addPolygon() {
    HostPolygon& polygon = polygons.emplace_back();
    polygon.firstContour = static_cast<Int32>(contourStart.size());
    return polygon;
  }
  void addContour() {
    contourStart.push_back(static_cast<UInt32>(contourVertices.size()));
    ++polygons.back().contourCount;
  }

  // Builds edges and edge lists from contours (or contours from given edges
  // and edge lists) and computes the normals. Indices must have been checked.
  void build();
  void computeNormals();

private:
  static IndexRun run(const std::vector<Int32>& values, const std::vector<UInt32>& starts, size_t i) {
    size_t begin = starts[i];
    size_t end = i + 1 < starts.size() ? starts[i + 1] : values.size();
    return {values.data() + begin, end - begin};
  }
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
