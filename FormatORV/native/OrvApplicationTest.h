// Whether a document tree was written by the renderer itself: its first
// "Application" instruction among the root's children names the renderer.
#pragma once
#include "TandrelXML.h"

namespace TdOrv {

// Any element of the tree; null raises "CORV::isVelmorineFile - inNode is NULL".
bool isRendererDocument(TandrelXML::XIXMLElement* element);

} // namespace TdOrv
