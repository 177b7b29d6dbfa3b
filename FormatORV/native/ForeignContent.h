// Content of an element that its writer does not know (child elements and
// comments of other names, attributes of other names), carried over from the
// element read to the one written in its place, so that a document read and
// saved again keeps what another program put there.
#pragma once
#include "TandrelXML.h"

namespace TdOrv {

// Names of the items an element's writer produces (or reads and replaces).
using KnownName = bool (*)(const char* name);

// Moves the unknown child elements and the comments of `from` into `to`,
// each after the counterpart in `to` of the known element that came before
// it in `from` (at the start when none did), keeping their order; copies the
// unknown attributes of `from` after those of `to`.
void moveForeignContent(TandrelXML::XIXMLElement* from, TandrelXML::XIXMLElement* to, KnownName knownChild,
                        KnownName knownAttribute);

} // namespace TdOrv
