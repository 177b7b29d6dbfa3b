/*
 * Reads, clips and copies the values held for the two ends of a link. The numbered public methods
 * pass end 0 or 1 to shared helpers, which bring a hot spot index into range before they touch the
 * array. Both XML operations ignore their argument and report a failure to the document.
 */
#include "CVRPanoLink.h"

#include "SchemaPending.h"
#include "ValueClip.h"

namespace TdOrv {

namespace {

// Holds the index within 0 to 4, so -3 gives 0 and 7 gives 4.
int hotspotIndex(int index) {
  if (index < 0) return 0;
  return index >= CVRPanoLink::kNbHotspots ? CVRPanoLink::kNbHotspots - 1 : index;
}

} // namespace

COrvVector* CVRPanoLink::direction(int end, COrvVector* out) const {
  if (out) *out = mEnds[end].direction;
  return out;
}

COrvVector2D* CVRPanoLink::hotspot(int end, COrvVector2D* out, int index) const {
  if (out) *out = mEnds[end].hotspots[hotspotIndex(index)];
  return out;
}

void CVRPanoLink::setZoom(int end, double zoom) { mEnds[end].zoom = clipOrLow(zoom, 0.0, 1.0); }

// Not a number becomes -1 here, the lower bound, and not the initial 0.
void CVRPanoLink::setVerticalPan(int end, double pan) { mEnds[end].verticalPan = clipOrLow(pan, -1.0, 1.0); }

void CVRPanoLink::setHotspot(int end, int index, const COrvVector2D& hotspot) {
  // The resolved index decides on clipping: (2, -3) for index 9 lands in hot spot 4 as (1, -1),
  // while index -1 reaches hot spot 0 and is stored as given.
  const int at = hotspotIndex(index);
  COrvVector2D stored = hotspot;
  // Hot spot 0 is kept as given; the others lie within the unit square.
  if (at > 0) stored = COrvVector2D{clipOrLow(hotspot.x, -1.0, 1.0), clipOrLow(hotspot.y, -1.0, 1.0)};
  mEnds[end].hotspots[at] = stored;
}

void CVRPanoLink::copyFrom(const CVRPanoLink& other) {
  mEnds[0] = other.mEnds[0];
  mEnds[1] = other.mEnds[1];
}

TandrelXML::XIXMLElement* CVRPanoLink::putInXML(TandrelXML::XIXMLElement*) {
  return pendingPutInXML(document(), "COrvPanoLink::putInXML");
}

bool CVRPanoLink::initWithXML(TandrelXML::XIXMLElement*) {
  return pendingInitWithXML(document(), "COrvPanoLink::initWithXML");
}

} // namespace TdOrv
