// Status bits and convex parts of a host polygon, as the 3D component services
// report them. Parts are lists of 0-based vertex numbers of the body, in the
// polygon's own orientation.
#pragma once
#include <vector>

#include "HostModel.h"

namespace HostKit {

// For the body's polygon number polygon: APIPgon_HasHoles when the polygon has holes, APIPgon_Concave when its outer
// contour is not convex.
Int32 polygonStatus(const HostBody& body, size_t polygon);

// A convex polygon without holes is one part; any other polygon is cut into
// triangles (holes are bridged into the outer contour, then ears are clipped).
std::vector<std::vector<Int32>> convexParts(const HostBody& body, size_t polygon);

} // namespace HostKit
