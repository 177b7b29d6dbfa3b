// Checks of written documents: a document read back through the library, and
// the points and polygons a host model must give, worked out from the model
// itself (bodies with polygons only, metres to centimetres, contours as
// point indices, own-texture polygons numbered after the model's materials).
#pragma once
#include <string>
#include <vector>

#include "COrvR.h"
#include "HostModel.h"

namespace AddonTest {

struct Polygon {
  int material = 0;
  // The outer contour, then the holes.
  std::vector<std::vector<TdOrv::COrvVertex>> contours;
};

struct Geometry {
  std::vector<TdOrv::COrvVector> points;
  std::vector<Polygon> polygons;
};

struct ReadBack {
  int result = -1;
  Geometry geometry;
  int materials = 0;
  std::vector<std::string> messages;
};

// Reads bytes as a document through the library (without external storage).
ReadBack readBack(const std::string& bytes);
Geometry expectedGeometry(const HostKit::HostModel& model);
// Points within 1e-6 cm, and polygons with their materials and point indices.
void expectSameGeometry(const Geometry& actual, const Geometry& expected);

std::string readFile(const std::string& path);
bool fileExists(const std::string& path);

} // namespace AddonTest
