// Polygons: an outer vertex list and holes, referring to points and a material by index.
#pragma once
#include <cstdint>

#include "TOrvObjectMgr.h"

namespace TdOrv {

// One corner of a contour.
struct COrvVertex {
  int point;            // index into the document's points
  std::uint32_t flags;  // bit 0: marker "I"; bit 1: has mapping coordinates (marker "M")
  float u;
  float v;
};

enum : std::uint32_t { ORV_VERTEX_I = 1u, ORV_VERTEX_MAPPED = 2u };

class COrvPolygon {
public:
  class COrvHole {
  public:
    virtual TOrvObjectMgr<COrvVertex>* getVertices() = 0;
    virtual TOrvObjectMgr<COrvVertex>* getVertices() const = 0;
    virtual ~COrvHole() {}
  };

  virtual bool getSmoothed() = 0;
  virtual void setSmoothed(bool smoothed) = 0;
  virtual int getPropertyIndex() = 0;
  virtual void setPropertyIndex(int index) = 0;
  virtual TOrvObjectMgr<COrvVertex>* getVertices() = 0;
  virtual TOrvObjectMgr<COrvHole>* getHoles() = 0;
  virtual ~COrvPolygon() {}
};

} // namespace TdOrv
