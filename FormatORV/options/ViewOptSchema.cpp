/*
 * Moves view options known only by their interface to and from XML. Both functions first recover
 * the concrete records with dynamic casts, because the shared XML code works on those, and then
 * hand over the cursor's element. An implementation with other record types therefore raises
 * before any element is read or written.
 */
#include "ViewOptSchema.h"

#include "CCompressionOpt.h"
#include "CRenderingOpt.h"
#include "OrvRaise.h"
#include "ViewOptionsXML.h"

namespace TdOrv {
namespace {

// The library's own records behind the two option interfaces.
template <class Rendering, class Compression, class Options>
void records(Options& options, Rendering*& rendering, Compression*& compression) {
  rendering = dynamic_cast<Rendering*>(options.getRenderingOpt());
  compression = dynamic_cast<Compression*>(options.getCompressionOpt());
  if (!rendering || !compression) raiseNullPointer("view options");
}

} // namespace

TandrelXML::XIXMLElement* putViewOptions(CXMLCursor parent, const IOrvViewOpt& options) {
  const CRenderingOpt* rendering = nullptr;
  const CCompressionOpt* compression = nullptr;
  records(options, rendering, compression);
  writeViewOptions(parent.element(), *rendering, *compression);
  // The write above has already made "Options", so this finds that element rather than adding one.
  return parent.getOrCreate("Options");
}

void readViewOptions(const CXMLCursor& parent, IOrvViewOpt& options) {
  CRenderingOpt* rendering = nullptr;
  CCompressionOpt* compression = nullptr;
  records(options, rendering, compression);
  readViewOptions(parent.element(), *rendering, *compression);
}

} // namespace TdOrv
