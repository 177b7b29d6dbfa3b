// A 3D model in any format the Open Asset Import Library reads, turned into
// a scene document through the library's public interface: node transforms
// applied, polygons kept as polygons, points shared where the model shares
// positions, lengths in centimetres with z up, materials with their colours
// and diffuse texture (embedded pictures written beside the document),
// cameras and point, spot and directional lights.
#pragma once
#include <string>

#include "COrvR.h"

namespace orvtool {

struct CImportSettings {
  double unit = 100.0;       // centimetres per unit of the model
  bool zUp = false;          // the model is z up already (else y up)
  bool materials = true;     // --no-materials: one grey material
  bool progress = false;     // progress on standard error
  std::string textureFolder; // where embedded pictures go
  std::string textureBase;   // their file names start with this
};

struct CImportCounts {
  int points = 0, polygons = 0, materials = 0, textures = 0, cameras = 0, lights = 0, skippedFaces = 0;
};

class CModelImport {
public:
  // The centimetres per unit for a --unit name (m, cm, mm, in, ft); 0 when unknown.
  static double unitFactor(const std::string& name);
  // True when the format of `path` is in metres by definition (glTF).
  static bool isMetric(const std::string& path);

  // Reads `path` into `document` (which should be new). False with the
  // reason in `error`.
  static bool run(const std::string& path, const CImportSettings& settings, TdOrv::COrvMgr* document,
                  CImportCounts* counts, std::string* error);
};

} // namespace orvtool
