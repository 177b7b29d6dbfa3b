// A link between two nodes of a panorama, given by their indices in the
// panorama's node collection. For each end (1 and 2) it keeps the direction,
// zoom and vertical pan seen from that end and five hot spots. Clipping
// setters clip silently; a hot spot index is brought into 0 to 4 by getters
// and setters alike.
#pragma once
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class COrvPanoLink {
public:
  virtual int getIndex1() const = 0;
  virtual void setIndex1(int index) = 0;
  virtual int getIndex2() const = 0;
  virtual void setIndex2(int index) = 0;
  // The vector getters copy the value into *out and return out (null: nothing
  // copied, null returned).
  virtual COrvVector* getDirection1(COrvVector* out) const = 0;
  virtual void setDirection1(const COrvVector& direction) = 0;
  virtual COrvVector* getDirection2(COrvVector* out) const = 0;
  virtual void setDirection2(const COrvVector& direction) = 0;
  // Clipped to [0, 1].
  virtual double getZoom1() const = 0;
  virtual void setZoom1(double zoom) = 0;
  virtual double getZoom2() const = 0;
  virtual void setZoom2(double zoom) = 0;
  // Clipped to [-1, 1].
  virtual double getVerticalPan1() const = 0;
  virtual void setVerticalPan1(double pan) = 0;
  virtual double getVerticalPan2() const = 0;
  virtual void setVerticalPan2(double pan) = 0;
  // Hot spots 0 to 4; the components of hot spots 1 to 4 are clipped to [-1, 1].
  virtual COrvVector2D* getHotspot1(COrvVector2D* out, int index) const = 0;
  virtual void setHotspot1(int index, const COrvVector2D& hotspot) = 0;
  virtual COrvVector2D* getHotspot2(COrvVector2D* out, int index) const = 0;
  virtual void setHotspot2(int index, const COrvVector2D& hotspot) = 0;
  // Adds a "Pano.Link" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the link from its "Pano.Link" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual ~COrvPanoLink() {}
};

} // namespace TdOrv
