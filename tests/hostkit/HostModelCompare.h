// Whether two host models hold the same content, field by field (the host's
// API records whose fields leave no gaps as bytes). Gives the first
// difference found, for a test message or a fuzz report.
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "HostModel.h"

namespace HostKitTest {

namespace compare_detail {

// Walks two host models in a fixed order and stops at the first part that is not the same.
// differenceOf leads, handing bodies, camera sets and cameras to the helpers and plain values to
// sameBytes. Comparing bytes makes floating-point values agree only when their bit patterns do:
// 0.0 and -0.0 differ, while a NaN matches an identical NaN. It suits types without padding or
// owned storage, so strings and vectors use their own operators. Container sizes are compared
// before elements are paired.
template <typename T>
bool sameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Takes the whole vector at once, which requires Vec3 to stay free of gaps and of members pointing
// elsewhere.
inline bool sameVec(const HostKit::Vec3& a, const HostKit::Vec3& b) {
  return sameBytes(a, b);
}

// Flags, sizes and index lists come first. Once the sizes agree, the loops below can use a's count
// to index b.
inline bool sameBody(const HostKit::HostBody& a, const HostKit::HostBody& b) {
  if (a.present != b.present || a.status != b.status || !sameBytes(a.matrix, b.matrix) || a.edges != b.edges ||
      a.vertices.size() != b.vertices.size() || a.polygons.size() != b.polygons.size() ||
      a.contourVertices != b.contourVertices || a.contourStart != b.contourStart ||
      a.edgeListEntries != b.edgeListEntries || a.edgeListStart != b.edgeListStart ||
      a.givenConvexParts != b.givenConvexParts)
    return false;
  for (size_t i = 0; i < a.vertices.size(); ++i)
    if (!sameVec(a.vertices[i], b.vertices[i])) return false;
  // Polygons are compared member by member, so a field added to HostPolygon has to be added here
  // as well, or a difference in it goes unnoticed.
  for (size_t i = 0; i < a.polygons.size(); ++i) {
    const HostKit::HostPolygon& p = a.polygons[i];
    const HostKit::HostPolygon& q = b.polygons[i];
    if (p.firstContour != q.firstContour || p.contourCount != q.contourCount || p.material != q.material ||
        p.texture != q.texture || p.statusFlags != q.statusFlags || !sameVec(p.normal, q.normal) ||
        p.normalGiven != q.normalGiven || p.convexParts != q.convexParts)
      return false;
  }
  return true;
}

// Records with gaps between their fields, compared field by field.
inline bool sameSet(const API_CamSetType& a, const API_CamSetType& b) {
  // The name is compared over its whole field, not as text up to a terminator.
  return sameBytes(a.name, b.name) && a.inUse == b.inUse && a.kind == b.kind && a.firstCamera == b.firstCamera;
}

inline bool sameCamera(const API_CameraType& a, const API_CameraType& b) {
  // Both arrays list the same thirteen doubles in the same order, and entry i of one is matched
  // with entry i of the other. A new field belongs at the same place in both.
  const double* x[] = {&a.eyeX, &a.eyeY, &a.eyeZ, &a.targetX, &a.targetY, &a.targetZ, &a.roll, &a.viewAngle,
                       &a.centerX, &a.centerY, &a.centerZ, &a.radius, &a.objectViewAngle};
  const double* y[] = {&b.eyeX, &b.eyeY, &b.eyeZ, &b.targetX, &b.targetY, &b.targetZ, &b.roll, &b.viewAngle,
                       &b.centerX, &b.centerY, &b.centerZ, &b.radius, &b.objectViewAngle};
  // The count comes from x alone, 13 here, so y must not be shorter.
  for (size_t i = 0; i < sizeof x / sizeof x[0]; ++i)
    if (!sameBytes(*x[i], *y[i])) return false;
  return sameBytes(a.name, b.name) && a.nextCamera == b.nextCamera && a.horizontalViews == b.horizontalViews &&
         a.verticalViews == b.verticalViews;
}

} // namespace compare_detail

// Empty when the models agree, else the name of the first part that differs.
inline std::string differenceOf(const HostKit::HostModel& a, const HostKit::HostModel& b) {
  using namespace compare_detail;
  // The order of these checks decides the answer: if both the sun and the lamps differ, the result
  // is "sun".
  if (a.applicationKind != b.applicationKind || a.versionText != b.versionText) return "application";
  if (!sameBytes(a.projection, b.projection)) return "projection";
  if (!sameBytes(a.renderEffects, b.renderEffects) || !sameBytes(a.renderImage, b.renderImage) ||
      a.backgroundPicture != b.backgroundPicture)
    return "photoRender";
  if (!sameBytes(a.sun, b.sun)) return "sun";
  // A different number of places is reported as "place", a different key or record as "places".
  if (!sameBytes(a.place, b.place) || a.places.size() != b.places.size()) return "place";
  // The iterators advance together, and j needs no end test because the sizes are equal. Both
  // containers must yield their entries in the same order.
  for (auto i = a.places.begin(), j = b.places.begin(); i != a.places.end(); ++i, ++j)
    if (i->first != j->first || !sameBytes(i->second, j->second)) return "places";
  if (a.frontWindow != b.frontWindow || a.database != b.database) return "windows";
  if (a.elements.size() != b.elements.size()) return "elements";
  for (size_t e = 0; e < a.elements.size(); ++e) {
    // A different number of bodies gives "elements"; a difference inside one gives "bodies".
    if (a.elements[e].bodies.size() != b.elements[e].bodies.size()) return "elements";
    for (size_t k = 0; k < a.elements[e].bodies.size(); ++k)
      if (!sameBody(a.elements[e].bodies[k], b.elements[e].bodies[k])) return "bodies";
  }
  if (a.materials.size() != b.materials.size()) return "materials";
  for (size_t i = 0; i < a.materials.size(); ++i) {
    const HostKit::HostMaterial& m = a.materials[i];
    const HostKit::HostMaterial& n = b.materials[i];
    // The material record is compared as raw bytes, so it must have no gaps that could hold stray
    // values.
    if (m.present != n.present || !sameBytes(m.data, n.data) || m.textureIndex != n.textureIndex ||
        !sameBytes(m.textureAngle, n.textureAngle))
      return "materials";
  }
  if (a.textures.size() != b.textures.size()) return "textures";
  for (size_t i = 0; i < a.textures.size(); ++i) {
    const HostKit::HostTexture& t = a.textures[i];
    const HostKit::HostTexture& u = b.textures[i];
    // The pixels come last, so they are looked at only after the name, validity and sizes agree.
    if (t.name != u.name || t.valid != u.valid || t.width != u.width || t.height != u.height ||
        !sameBytes(t.sizeX, u.sizeX) || !sameBytes(t.sizeY, u.sizeY) || t.pixels != u.pixels)
      return "textures";
  }
  if (a.lamps.size() != b.lamps.size()) return "lamps";
  // Lamps are paired by position: the same lamps in another order count as a difference.
  for (size_t i = 0; i < a.lamps.size(); ++i) {
    const HostKit::HostLamp& l = a.lamps[i];
    const HostKit::HostLamp& m = b.lamps[i];
    if (l.kind != m.kind || !sameBytes(l.color, m.color) || !sameVec(l.position, m.position) ||
        !sameVec(l.direction, m.direction) || !sameBytes(l.cosCone, m.cosCone) || !sameBytes(l.radius, m.radius) ||
        !sameBytes(l.falloff, m.falloff))
      return "lamps";
  }
  if (a.cameraSets.size() != b.cameraSets.size()) return "cameraSets";
  // The record is compared even when both sets are marked as not present, so values left in an
  // unused slot count too.
  for (size_t i = 0; i < a.cameraSets.size(); ++i)
    if (a.cameraSets[i].present != b.cameraSets[i].present || !sameSet(a.cameraSets[i].record, b.cameraSets[i].record))
      return "cameraSets";
  if (a.cameras.size() != b.cameras.size()) return "cameras";
  for (size_t i = 0; i < a.cameras.size(); ++i) {
    const HostKit::HostCamera& c = a.cameras[i];
    const HostKit::HostCamera& d = b.cameras[i];
    // The link counts have to agree before the loop below reads d.links by c's index.
    if (c.present != d.present || !sameCamera(c.record, d.record) || c.links.size() != d.links.size()) return "cameras";
    for (size_t k = 0; k < c.links.size(); ++k)
      if (!sameBytes(c.links[k], d.links[k])) return "cameras";
  }
  if (a.preferences.version != b.preferences.version || a.preferences.bytes != b.preferences.bytes) return "preferences";
  if (a.modelerTable != b.modelerTable || a.modelerSight != b.modelerSight || a.modelerModel != b.modelerModel ||
      a.modelerVersion != b.modelerVersion)
    return "modeler";
  if (a.faults != b.faults) return "faults";
  if (a.emptySlots != b.emptySlots) return "emptySlots";
  return "";
}

} // namespace HostKitTest
