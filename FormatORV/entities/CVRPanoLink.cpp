/*
 * Keeps the two ends of a panorama link in a pair of like records, so both ends share one set of
 * helpers behind the numbered accessors. Setters limit zoom, vertical pan and hot spots 1 to 4 to
 * fixed ranges. The XML form has a Pano1 and a Pano2 element, and reading fills temporary ends
 * first, then passes the limited values through the setters. putInXML and initWithXML run writeXML
 * and readXML inside guarded, with null and false as their failure values.
 */
#include "CVRPanoLink.h"

#include "Boundary.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"
#include "ValueClip.h"

namespace TdOrv {

namespace {

// An index outside 0 to 4 is moved to the nearest end instead of being refused: -2 gives 0 and 7
// gives 4.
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

void CVRPanoLink::setVerticalPan(int end, double pan) { mEnds[end].verticalPan = clipOrLow(pan, -1.0, 1.0); }

// The range depends on the index after it is held: index 9 stores at 4 and turns (1.5, -3) into
// (1, -1), while index -2 stores at 0 and keeps (1.5, -3).
void CVRPanoLink::setHotspot(int end, int index, const COrvVector2D& hotspot) {
  const int at = hotspotIndex(index);
  COrvVector2D stored = hotspot;
  // Hot spot 0 is kept as given; the others lie within the unit square.
  if (at > 0) stored = COrvVector2D{clipOrLow(hotspot.x, -1.0, 1.0), clipOrLow(hotspot.y, -1.0, 1.0)};
  mEnds[end].hotspots[at] = stored;
}

void CVRPanoLink::copyFrom(const CVRPanoLink& other) {
  // The ends are copied whole, not through the setters, so values beyond the ranges, which a
  // legacy record may hold, survive the copy.
  mEnds[0] = other.mEnds[0];
  mEnds[1] = other.mEnds[1];
}

TandrelXML::XIXMLElement* CVRPanoLink::writeXML(TandrelXML::XIXMLElement* parent) const {
  CXMLCursor out(document(), addChild(parent, "Pano.Link"));
  static const char* const kEnds[2] = {"Pano1", "Pano2"};
  for (int end = 0; end < 2; ++end) {
    const CEnd& data = mEnds[end];
    CXMLCursor at = out.at(out.add(kEnds[end]));
    at.putInt("Index", data.index);
    at.putVector("Direction", data.direction);
    at.putDouble("Zoom", data.zoom);
    at.putDouble("Vertical.Pan", data.verticalPan);
    CXMLCursor hotspots = at.at(at.add("Hotspots"));
    // The hot spots share one name, so their order in the element is what tells readXML their
    // index.
    for (const COrvVector2D& hotspot : data.hotspots) hotspots.putVector2D("Hotspot", hotspot);
  }
  return out.element();
}

// Both ends are read before the link changes; values go through the setters,
// so they stay within their ranges.
void CVRPanoLink::readXML(TandrelXML::XIXMLElement* element) {
  CXMLCursor in(document(), element);
  static const char* const kEnds[2] = {"Pano1", "Pano2"};
  CEnd read[2];
  for (int end = 0; end < 2; ++end) {
    CXMLCursor at = in.at(in.require(kEnds[end]));
    read[end].index = at.getInt("Index");
    read[end].direction = at.getVector("Direction");
    read[end].zoom = at.getDouble("Zoom");
    read[end].verticalPan = at.getDouble("Vertical.Pan");
    TandrelXML::XIXMLElement* hotspots = at.require("Hotspots");
    TandrelXML::XIXMLElement* hotspot = findChild(hotspots, "Hotspot");
    for (int i = 0; i < kNbHotspots; ++i) {
      // Fewer than five hot spots raise; those after the fifth are ignored.
      if (!hotspot) raiseNullPointer(nullptr);
      read[end].hotspots[i] = CXMLCursor::vector2DOf(hotspot);
      hotspot = hotspot->GetNextSameName();
    }
  }
  for (int end = 0; end < 2; ++end) {
    mEnds[end].index = read[end].index;
    mEnds[end].direction = read[end].direction;
    setZoom(end, read[end].zoom);
    setVerticalPan(end, read[end].verticalPan);
    for (int i = 0; i < kNbHotspots; ++i) setHotspot(end, i, read[end].hotspots[i]);
  }
}

TandrelXML::XIXMLElement* CVRPanoLink::putInXML(TandrelXML::XIXMLElement* parent) {
  return guarded<TandrelXML::XIXMLElement*>(document(), "COrvPanoLink::putInXML", nullptr, [&] {
    if (!parent) raiseNullPointer(nullptr);
    return writeXML(parent);
  });
}

bool CVRPanoLink::initWithXML(TandrelXML::XIXMLElement* element) {
  return guarded(document(), "COrvPanoLink::initWithXML", false, [&] {
    if (!element) raiseNullPointer(nullptr);
    readXML(element);
    return true;
  });
}

} // namespace TdOrv
