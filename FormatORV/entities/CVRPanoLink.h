// A link between two panorama nodes: for each end its node index, direction,
// zoom, vertical pan and five hot spots. Clipping setters clip silently.
#pragma once
#include "CBaseObjectMgr.h"
#include "COrvPanoLink.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CVRPanoLink : public TOrvFrontier<COrvPanoLink> {
  // Legacy records store their values as read, also beyond the setters' ranges.
  friend class CVRPanoLinkIO;

public:
  static constexpr int kNbHotspots = 5;

  explicit CVRPanoLink(CBaseObjectMgr* parent) : mParent(parent) {}
  // Null when the link has no parent; the XML operations then fail without a report.
  IDocument* document() const { return mParent ? mParent->document() : nullptr; }

  int getIndex1() const override { return mEnds[0].index; }
  // Stored as given: the link does not check that a node with this index exists.
  void setIndex1(int index) override { mEnds[0].index = index; }
  int getIndex2() const override { return mEnds[1].index; }
  void setIndex2(int index) override { mEnds[1].index = index; }
  // Copies the direction into the caller's vector and returns that same pointer; a null pointer is
  // allowed and comes back as null.
  COrvVector* getDirection1(COrvVector* out) const override { return direction(0, out); }
  void setDirection1(const COrvVector& direction) override { mEnds[0].direction = direction; }
  COrvVector* getDirection2(COrvVector* out) const override { return direction(1, out); }
  void setDirection2(const COrvVector& direction) override { mEnds[1].direction = direction; }
  double getZoom1() const override { return mEnds[0].zoom; }
  void setZoom1(double zoom) override { setZoom(0, zoom); }
  double getZoom2() const override { return mEnds[1].zoom; }
  void setZoom2(double zoom) override { setZoom(1, zoom); }
  double getVerticalPan1() const override { return mEnds[0].verticalPan; }
  void setVerticalPan1(double pan) override { setVerticalPan(0, pan); }
  double getVerticalPan2() const override { return mEnds[1].verticalPan; }
  void setVerticalPan2(double pan) override { setVerticalPan(1, pan); }
  // An index outside 0 to 4 reads the nearest hot spot instead of failing.
  COrvVector2D* getHotspot1(COrvVector2D* out, int index) const override { return hotspot(0, out, index); }
  void setHotspot1(int index, const COrvVector2D& hotspot) override { setHotspot(0, index, hotspot); }
  COrvVector2D* getHotspot2(COrvVector2D* out, int index) const override { return hotspot(1, out, index); }
  void setHotspot2(int index, const COrvVector2D& hotspot) override { setHotspot(1, index, hotspot); }
  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;

  // Takes every value of the other link; the collection stays.
  void copyFrom(const CVRPanoLink& other);

  // Adds the element under parent and returns it; raises on failure.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads the object from its own element; raises on a missing required item.
  void readXML(TandrelXML::XIXMLElement* element);

private:
  // The values of one end. It holds no pointer back to the link, so copyFrom can assign it whole,
  // hot spots included.
  struct CEnd {
    int index = 0;
    COrvVector direction{0, 0, 0};
    double zoom = 0;
    double verticalPan = 0;
    COrvVector2D hotspots[kNbHotspots] = {};
  };

  // These helpers do not check the end, which must be 0 or 1.
  COrvVector* direction(int end, COrvVector* out) const;
  COrvVector2D* hotspot(int end, COrvVector2D* out, int index) const;
  void setZoom(int end, double zoom);
  void setVerticalPan(int end, double pan);
  void setHotspot(int end, int index, const COrvVector2D& hotspot);

  // Used only to reach the document; the link does not delete it.
  CBaseObjectMgr* mParent;
  CEnd mEnds[2];
};

} // namespace TdOrv
