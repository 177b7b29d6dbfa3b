// A panorama: a navigable set of viewpoints for a virtual-reality movie, with
// its nodes, the links between them, its rendering options and the index of
// the current node.
#pragma once
#include "COrvPanoLink.h"
#include "COrvPanoramaRenderingOpt.h"
#include "IOrvPanoNode.h"
#include "TOrvObjectMgr.h"

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvPanorama {
public:
  // Adds a "Panorama" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the panorama from its "Panorama" element; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual TOrvObjectMgr<IOrvPanoNode>* getPanoNodes() = 0;
  virtual const TOrvObjectMgr<IOrvPanoNode>* getPanoNodes() const = 0;
  virtual TOrvObjectMgr<COrvPanoLink>* getPanoLinks() = 0;
  virtual const TOrvObjectMgr<COrvPanoLink>* getPanoLinks() const = 0;
  // An index into the nodes; a bad index is brought into range and reported.
  virtual int getCurrentNode() const = 0;
  virtual void setCurrentNode(int index) = 0;
  virtual COrvPanoramaRenderingOpt* getRenderingOpt() = 0;
  virtual const COrvPanoramaRenderingOpt* getRenderingOpt() const = 0;
  virtual ~IOrvPanorama() {}
};

} // namespace TdOrv
