// A scene document written in a common 3D format through the Open Asset
// Import Library: OBJ (with its MTL), glTF 2 (.gltf, .glb), PLY and STL.
// Polygons with holes are cut into triangles by GLU's tessellator, and so
// is every polygon of more than three corners where the format holds only
// triangles; texture coordinates, each material's diffuse colour and first
// texture, cameras and lights go where the format has them.
#pragma once
#include <string>

#include "COrvR.h"

namespace orvtool {

struct CExportSettings {
  double unit = 100.0;  // centimetres per unit of the model written
  bool zUp = false;     // write z up (else y up)
};

struct CExportCounts {
  int vertices = 0, faces = 0, materials = 0, cameras = 0, lights = 0, skippedPolygons = 0;
};

class CModelExport {
public:
  // The library's format id for the extension of `path`; empty when none.
  static std::string formatOf(const std::string& path);
  // Writes `document` to `path` in `format`. False with the reason in `error`.
  static bool run(TdOrv::COrvMgr* document, const std::string& path, const std::string& format,
                  const CExportSettings& settings, CExportCounts* counts, std::string* error);
};

} // namespace orvtool
