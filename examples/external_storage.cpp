// Keeps a mesh in the client's own flat arrays: the library asks the storage
// for points and polygons while it writes, and hands them back to a storage
// while it reads, so the document itself never holds the geometry.
//
//   external_storage OUT.orv [COLUMNS]
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "COrvDocument.h"
#include "COrvR.h"

using namespace TdOrv;

namespace {

// A grid of quads as flat arrays: 3 doubles a point, 4 point indexes a quad.
class GridStorage : public COrvExtStorage {
public:
  std::vector<double> coordinates;
  std::vector<int> quads;

  // Appends without clearing, so it expects an empty storage. With 2 columns it makes 9 points and
  // 4 quads.
  void makeGrid(int columns) {
    for (int y = 0; y <= columns; ++y)
      for (int x = 0; x <= columns; ++x) coordinates.insert(coordinates.end(), {double(x), double(y), 0.0});
    for (int y = 0; y < columns; ++y)
      for (int x = 0; x < columns; ++x) {
        // A row holds columns + 1 points. With 2 columns, the quad at x = 1, y = 1 starts at point
        // 4 and becomes 4, 5, 8, 7, going round the square rather than crossing it.
        int corner = y * (columns + 1) + x;
        quads.insert(quads.end(), {corner, corner + 1, corner + columns + 2, corner + columns + 1});
      }
  }

  // Writing: the library asks.
  int getPointCount(COrvMgr*) override { return static_cast<int>(coordinates.size() / 3); }
  // The index is not checked: it must be below getPointCount(), since point i is read straight
  // from positions 3i to 3i + 2.
  bool getPoint(COrvMgr*, COrvVector* out, int index) override {
    const double* p = &coordinates[static_cast<std::size_t>(index) * 3];
    *out = COrvVector{p[0], p[1], p[2]};
    return true;
  }
  int getPolygonCount(COrvMgr*) override { return static_cast<int>(quads.size() / 4); }
  // Adds four vertices to the polygon passed in, which must therefore arrive without any. Property
  // 0 is the one main() creates; the arrays hold no material.
  bool getPolygon(COrvMgr*, COrvPolygon* out, int index) override {
    out->setPropertyIndex(0);
    for (int corner = 0; corner < 4; ++corner)
      out->getVertices()->newOrvObject(-1)->point = quads[static_cast<std::size_t>(index) * 4 + corner];
    return true;
  }

  // Reading: the library hands over.
  void beginPoints(COrvMgr*, int count) override {
    // Old content goes first, so a storage can be read into again. The count only sizes the
    // reservation; the putPoint() calls decide how many points there are.
    coordinates.clear();
    if (count > 0) coordinates.reserve(static_cast<std::size_t>(count) * 3);
  }
  // Ignores the index and appends, so it relies on points arriving in ascending order.
  bool putPoint(COrvMgr*, const COrvVector* point, int) override {
    coordinates.insert(coordinates.end(), {point->x, point->y, point->z});
    return true;
  }
  void beginPolygons(COrvMgr*, int count) override {
    quads.clear();
    if (count > 0) quads.reserve(static_cast<std::size_t>(count) * 4);
  }
  // Keeps only the outline's point indexes. The four-per-quad layout that getPolygon() reads holds
  // only if each polygon has four corners.
  bool putPolygon(COrvMgr*, COrvPolygon* polygon, int) override {
    TOrvObjectMgr<COrvVertex>* vertices = polygon->getVertices();
    for (int i = 0; i < vertices->getNbObjects(); ++i) quads.push_back(vertices->getOrvObject(i)->point);
    return true;
  }
};

// Progress answers true, so neither the write nor the read is cancelled.
class PrintingFeedback : public COrvFeedback {
public:
  bool message(COrvMgr*, const char* text) override {
    std::fprintf(stderr, "library: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int, int) override { return true; }
};

} // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: external_storage OUT.orv [COLUMNS]\n");
    return 2;
  }
  // atoi gives 0 for text that is not a number, which the range check then rejects.
  int columns = argc == 3 ? std::atoi(argv[2]) : 100;
  if (columns < 1 || columns > 2000) {
    std::fprintf(stderr, "external_storage: COLUMNS must be 1 to 2000\n");
    return 2;
  }
  PrintingFeedback feedback;
  GridStorage source;
  source.makeGrid(columns);
  {
    // This document lives only inside the block, so it is gone before the file is read back; the
    // storage, declared outside, outlives it.
    COrvDocumentPtr doc = makeDocument(&feedback, &source);
    if (!doc) return 1;
    // Becomes property 0, which getPolygon() assigns to each quad.
    doc->getProperties()->newOrvObject(-1)->setName("Ground");
    if (writeFile(doc.get(), argv[1]) != 0) return 1;
  }
  GridStorage target;
  COrvDocumentPtr back = makeDocument(&feedback, &target);
  if (!back || readFile(back.get(), argv[1]) != 0) return 1;
  // Exact comparison of doubles works because the coordinates are whole numbers of at most 2000.
  // Order counts as well as values.
  bool same = target.coordinates == source.coordinates && target.quads == source.quads;
  std::printf("%zu points and %zu quads written and read back through the storage: %s\n",
              source.coordinates.size() / 3, source.quads.size() / 4, same ? "identical" : "DIFFERENT");
  return same ? 0 : 1;
}
