// The foreground image of a view, laid over the rendering at a position.
#pragma once

namespace TandrelXML {
class XIXMLElement;
}

namespace TdOrv {

class IOrvForeground {
public:
  // Adds a "Foregroung" element under parent and returns it; null on failure.
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  // Reads the first "Foregroung" child of parent; false on failure.
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  // The image's file URL; never null.
  virtual const char* getURL() const = 0;
  virtual void setURL(const char* url) = 0;
  virtual int getPositionX() const = 0;
  virtual void setPositionX(int x) = 0;
  virtual int getPositionY() const = 0;
  virtual void setPositionY(int y) = 0;
  virtual ~IOrvForeground() {}
};

} // namespace TdOrv
