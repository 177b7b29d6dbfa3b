// A node of a panorama: a viewpoint with its direction, focal, zoom and
// vertical pan and its own view information. Clipping setters clip silently.
#pragma once
#include "IOrvViewInfo.h"
#include "OrvTypes.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvPanoNode {
public:
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  // The vector getters copy the value into *out and return out (null: nothing
  // copied, null returned).
  virtual COrvVector* getPosition(COrvVector* out) const = 0;
  virtual void setPosition(const COrvVector& position) = 0;
  virtual COrvVector* getDirection(COrvVector* out) const = 0;
  virtual void setDirection(const COrvVector& direction) = 0;
  virtual int getViewFlags() const = 0;
  virtual void setViewFlags(int flags) = 0;
  // Clipped to [1, 180].
  virtual double getFocal() const = 0;
  virtual void setFocal(double focal) = 0;
  // Clipped to [0, 1].
  virtual double getZoom() const = 0;
  virtual void setZoom(double zoom) = 0;
  // Clipped to [-1, 1].
  virtual double getVerticalPan() const = 0;
  virtual void setVerticalPan(double pan) = 0;
  virtual int getNbLinks() const = 0;
  virtual void setNbLinks(int count) = 0;
  // Adds a "Panorama.Node" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the node from its "Panorama.Node" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // Never null; lives with the node.
  virtual IOrvViewInfo* getViewInfo() = 0;
  virtual const IOrvViewInfo* getViewInfo() const = 0;
  virtual ~IOrvPanoNode() {}
};

} // namespace TdOrv
