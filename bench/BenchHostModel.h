// A large host model file for the export benchmarks: bodies of 100 x 100
// squares on 101 x 101 vertices, one body per element, one material.
#pragma once

#include <cstdio>
#include <string>

namespace BenchHostModel {

constexpr int kGrid = 100;  // squares along each side of a body
constexpr int kPolygonsPerBody = kGrid * kGrid;

// Vertex v of body b in metres.
inline void vertexOf(int body, int v, double& x, double& y, double& z) {
  x = body * (kGrid + 2) * 0.1 + (v % (kGrid + 1)) * 0.1;
  y = (v / (kGrid + 1)) * 0.1;
  z = ((v * 7) % 13) * 0.01;
}

// Corner c of square q within a body, as a vertex number.
inline int cornerOf(int q, int c) {
  int row = q / kGrid, column = q % kGrid;
  int base = row * (kGrid + 1) + column;
  const int offsets[4] = {0, 1, kGrid + 2, kGrid + 1};
  return base + offsets[c];
}

// The "elements" member and the end of the model: `bodies` bodies, one per
// element; with `materials` above 0 each polygon names one of them in turn.
inline void writeElements(FILE* f, int bodies, int materials = 0) {
  std::fprintf(f, "\"elements\": [\n");
  for (int b = 0; b < bodies; ++b) {
    std::fprintf(f, "%s{\"bodies\": [{\"vertices\": [", b ? ",\n" : "");
    for (int v = 0; v < (kGrid + 1) * (kGrid + 1); ++v) {
      double x, y, z;
      vertexOf(b, v, x, y, z);
      std::fprintf(f, "%s[%.2f,%.2f,%.2f]", v ? "," : "", x, y, z);
    }
    std::fprintf(f, "],\n\"polygons\": [");
    for (int q = 0; q < kPolygonsPerBody; ++q) {
      std::fprintf(f, "%s{\"contours\":[[%d,%d,%d,%d]]", q ? "," : "", cornerOf(q, 0), cornerOf(q, 1),
                   cornerOf(q, 2), cornerOf(q, 3));
      if (materials > 0) std::fprintf(f, ", \"material\": %d", 1 + (b * kPolygonsPerBody + q) % materials);
      std::fprintf(f, "}");
    }
    std::fprintf(f, "]}]}");
  }
  std::fprintf(f, "\n]}\n");
}

// The model of `bodies` bodies as a host model file.
inline bool write(const std::string& path, int bodies) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fprintf(f, "{\"materials\": [{\"name\": \"Concrete\"}],\n");
  writeElements(f, bodies);
  return std::fclose(f) == 0;
}

} // namespace BenchHostModel
