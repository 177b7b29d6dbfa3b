// The renderer information of a view: a renderer's name and its own options,
// an "Options" element that the library stores and copies without reading it.
#pragma once

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvRendererInfo {
public:
  // Adds a "Renderer.Info" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Renderer.Info" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // Never null.
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  // The "Options" element holding the renderer's own options; never null.
  virtual TandrelXML::XIXMLElement* getOptions() = 0;
  virtual const TandrelXML::XIXMLElement* getOptions() const = 0;
  virtual ~IOrvRendererInfo() {}
};

} // namespace TdOrv
