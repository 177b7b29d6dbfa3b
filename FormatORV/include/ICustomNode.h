// A custom node: a block of XML data of a shader class the library does not
// interpret (a "Custom.Data" element with a "Class" attribute), and any
// number of sub-shaders in order.
#pragma once
#include "ITCENode.h"
#include "TandrelXML.h"

namespace TdOrv {

class ICustomNode {
public:
  virtual ITCENode* getTCENode() = 0;
  virtual const ITCENode* getTCENode() const = 0;

  // Replaces the node's data by a deep copy of customData, which must be a
  // "Custom.Data" element with a "Class" attribute; false (and a message,
  // data unchanged) otherwise.
  virtual bool initWithXML(TandrelXML::XIXMLElement* customData) = 0;
  // The "Class" attribute's value; null and a message when it is missing.
  virtual const char* getClass() const = 0;
  virtual void setClass(const char* name) = 0;
  // The node's "Custom.Data" element.
  virtual TandrelXML::XIXMLElement* getCustomData() = 0;
  virtual const TandrelXML::XIXMLElement* getCustomData() const = 0;

protected:
  ~ICustomNode() {}
};

} // namespace TdOrv
