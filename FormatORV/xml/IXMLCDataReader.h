// Receives the CDATA sections met by a CXMLTreeReader.
#pragma once

#include "CXMLReadStream.h"
#include "TandrelXML.h"

namespace TandrelXML {

class IXMLCDataReader {
public:
  // `element` holds the section; `stream` delivers its content. Consume as
  // much as needed (the rest is skipped) and return true on success.
  virtual bool ReadCData(XIXMLElement* element, CXMLReadStream* stream) = 0;
protected:
  ~IXMLCDataReader() {}
};

} // namespace TandrelXML
