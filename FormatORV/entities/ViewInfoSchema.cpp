#include "ViewInfoSchema.h"

namespace TdOrv {

// The content of the view information comes with the schema of the views.
// Until it is in the build the element is written empty and nothing is read
// from it, so that documents with views still save and read as they always
// did; the record keeps its values.
TandrelXML::XIXMLElement* putViewInfo(CXMLCursor owner, const COrvViewInfo&) { return owner.add("View.Info"); }

void readViewInfo(const CXMLCursor&, COrvViewInfo&) {}

} // namespace TdOrv
