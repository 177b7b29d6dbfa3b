#include "ViewOptSchema.h"

namespace TdOrv {

// The elements of the rendering and compression options come with the
// options schema; until then the two elements are written empty, as the
// document writer has always done, and nothing is read from them.
TandrelXML::XIXMLElement* putViewOptions(CXMLCursor parent, const IOrvViewOpt&) {
  CXMLCursor options = parent.at(parent.getOrCreate("Options"));
  options.add("Rendering");
  options.add("Compression");
  return options.element();
}

void readViewOptions(const CXMLCursor&, IOrvViewOpt&) {}

} // namespace TdOrv
