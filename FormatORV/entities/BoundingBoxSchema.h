// The "Bounding.Box" element of object instances: the two corners "Min.Point"
// and "Max.Point" as 3D vectors.
#pragma once
#include "CXMLCursor.h"

namespace TdOrv {

// Adds "Bounding.Box" under the cursor's element; raises on failure.
TandrelXML::XIXMLElement* putBoundingBox(CXMLCursor parent, const COrvVector& minimum, const COrvVector& maximum);
// False when the cursor's element has no "Bounding.Box", the corners then
// untouched; a present box needs both corners (raises otherwise, the corners
// then untouched too).
bool findBoundingBox(const CXMLCursor& parent, COrvVector& minimum, COrvVector& maximum);

} // namespace TdOrv
