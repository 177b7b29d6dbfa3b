#include "ViewInfoSchema.h"

#include "OrvRaise.h"

namespace TdOrv {

// The element layout of the view information comes with the schema of the
// views; until it is in the build, views that carry one fail to persist.
TandrelXML::XIXMLElement* putViewInfo(CXMLCursor, const COrvViewInfo&) { raiseError("Not available in this build"); }

void readViewInfo(const CXMLCursor&, COrvViewInfo&) { raiseError("Not available in this build"); }

} // namespace TdOrv
