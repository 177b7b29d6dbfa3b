/*
 * Writes a geometry block through a buffered adapter and a CWriter, with writePayload of the
 * derived class choosing points or polygons. Exceptions end here as a document message and a false
 * result.
 */
#include "CORVProvider.h"

#include <exception>

#include "CGeometryDBIO.h"
#include "COrvXMLWriteStream.h"
#include "CWriter.h"
#include "IDocument.h"

namespace TdOrv {

bool CORVProvider::Write(TandrelXML::XIXMLWriteStream* stream, int) {
  try {
    COrvXMLWriteStream adapter(stream);
    CWriter writer(&adapter, mDocument);
    bool written = writePayload(writer);
    // Flush here and not in the adapter's destructor, which swallows exceptions: a failed last
    // write must reach the handlers below.
    adapter.flush();
    return written;
  } catch (const std::exception& error) {
    if (mDocument) mDocument->message(error.what());
  } catch (...) {
    if (mDocument) mDocument->message("Unknown provider writing exception");
  }
  return false;
}

TandrelXML::XIXMLData::IXMLCData* CORVProvider::Clone() {
  try {
    // The providers here clone with a throwing new, so a failed allocation turns into null.
    return cloneProvider();
  } catch (...) {
    return nullptr;
  }
}

bool CPointsProvider::writePayload(CWriter& writer) {
  CGeometryDBIO(mDocument->geometry()).writePoints(writer);
  return true;
}

bool CPolygonsProvider::writePayload(CWriter& writer) {
  CGeometryDBIO(mDocument->geometry()).writePolygons(writer);
  return true;
}

} // namespace TdOrv
