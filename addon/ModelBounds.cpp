/*
 * Walks the host's 3D data body by body and folds the position of each vertex into one
 * axis-aligned box. Vertices are addressed by an index within the body read last, so the outer
 * read has to come right before its inner loop. A failed read or a non-finite coordinate leaves by
 * exception, so a caller never gets a half-filled box.
 */
#include "ModelBounds.h"
#include "SaveFailure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ACAPinc.h"
#include "GSException.h"

namespace VEL {

ModelBounds ModelBounds::compute() {
  ModelBounds bounds;
  Int32 bodyCount = 0;
  checkHostCall(ACAPI_3D_GetNum(API_BodyID, &bodyCount), "ACAPI_3D_GetNum");
  bool any = false;
  for (Int32 b = 1; b <= bodyCount; ++b) {
    API_Component3D component{};
    component.header.typeID = API_BodyID;
    component.header.index = b;
    GSErrCode error = ACAPI_3D_GetComponent(&component);
    // Tested before checkHostCall, which would turn the deleted body into a failed export. Indices
    // run from 1 to bodyCount inclusive.
    if (error == APIERR_DELETED) continue;
    checkHostCall(error, "ACAPI_3D_GetComponent");
    const API_BodyType body = component.body;
    const double (&m)[3][4] = body.tranmat;
    for (Int32 v = 1; v <= body.nVert; ++v) {
      API_Component3D vertex{};
      vertex.header.typeID = API_VertID;
      vertex.header.index = v;
      checkHostCall(ACAPI_3D_GetComponent(&vertex), "ACAPI_3D_GetComponent");
      const double x0 = vertex.vert.x, y0 = vertex.vert.y, z0 = vertex.vert.z;
      // The fourth column is the translation: a row of 1, 0, 0, 5 takes x0 = 2 to x = 7.
      const double x = m[0][0] * x0 + m[0][1] * y0 + m[0][2] * z0 + m[0][3];
      const double y = m[1][0] * x0 + m[1][1] * y0 + m[1][2] * z0 + m[1][3];
      const double z = m[2][0] * x0 + m[2][1] * y0 + m[2][2] * z0 + m[2][3];
      // A coordinate beyond the doubles would place the sun nowhere.
      if (!(std::isfinite(x) && std::isfinite(y) && std::isfinite(z)))
        throw GS::GeneralException(("vertex " + std::to_string(v) + " of 3D body " + std::to_string(b) +
                                    " has a coordinate that is not finite")
                                       .c_str());
      // The first vertex sets both ends of each range. Starting from the default zeros instead
      // would give a model spanning x from 10 to 20 a minX of 0.
      if (!any) {
        bounds.minX = bounds.maxX = x;
        bounds.minY = bounds.maxY = y;
        bounds.minZ = bounds.maxZ = z;
        any = true;
        continue;
      }
      bounds.minX = std::min(bounds.minX, x);
      bounds.minY = std::min(bounds.minY, y);
      bounds.minZ = std::min(bounds.minZ, z);
      bounds.maxX = std::max(bounds.maxX, x);
      bounds.maxY = std::max(bounds.maxY, y);
      bounds.maxZ = std::max(bounds.maxZ, z);
    }
  }
  return bounds;
}

} // namespace VEL
