// The bounds of the model: the smallest and largest x, y and z of all
// vertices of the 3D model's bodies, each transformed with its body's matrix,
// in metres. The sun is placed from them.
#pragma once

namespace VEL {

struct ModelBounds {
  double minX = 0, minY = 0, minZ = 0;
  double maxX = 0, maxY = 0, maxZ = 0;

  // Reads the host's 3D components (bodies and their vertices); an index that
  // holds no body is skipped. All six values are 0 when there are no
  // vertices. Any other failed read raises GS::GeneralException.
  static ModelBounds compute();
};

} // namespace VEL
