// The XML form of a pair of rendering and compression options: the
// "Rendering" and "Compression" elements inside an owner's "Options".
#pragma once
#include "TandrelXML.h"

namespace TdOrv {

class CRenderingOpt;
class CCompressionOpt;

// Get-or-create "Options" under the owner, then an added "Rendering" and an
// added "Compression".
void writeViewOptions(TandrelXML::XIXMLElement* owner, const CRenderingOpt& rendering,
                      const CCompressionOpt& compression);
// Reads "Rendering" and "Compression" of the owner's "Options", each only when
// present; also the older "Scale" (with "Scale.On" and "Resolution") and
// "Resolution.Level" standing in "Options" itself. Nothing when the owner has
// no "Options".
void readViewOptions(TandrelXML::XIXMLElement* owner, CRenderingOpt& rendering, CCompressionOpt& compression);

} // namespace TdOrv
