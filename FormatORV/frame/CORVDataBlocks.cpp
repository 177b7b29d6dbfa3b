// The data blocks of a native document, decoded while the document is parsed.
#include <cstring>
#include <string>

#include "CGeometryDBIO.h"
#include "CImageProvider.h"
#include "CNumberReader.h"
#include "CORV.h"
#include "OrvApplicationTest.h"
#include "CORVProvider.h"
#include "COrvXMLReadStream.h"
#include "CXMLCursor.h"
#include "OrvRaise.h"
#include "XCXMLTree.h"

namespace TdOrv {

bool CORV::ReadCData(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream) {
  const char* name = element && element->GetName() ? element->GetName() : "";
  try {
    readDataBlock(element, stream);
    return true;
  } catch (const std::exception& error) {
    message(("Error \"" + std::string(error.what()) + "\" while parsing '" + name + "' data block").c_str());
  } catch (...) {
    message((std::string("Unknownm exception while parsing '") + name + "' data block").c_str());
  }
  mDataBlockFailed = true;
  return false;
}

void CORV::readDataBlock(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream) {
  if (!element) raiseNullPointer(nullptr);
  // A section directly under the root has no element name.
  const char* name = element->GetName() ? element->GetName() : "";
  auto is = [name](const char* expected) { return std::strcmp(name, expected) == 0; };

  if (is("Preview.Image")) {
    try {
      CImageProvider::readInto(&mPreviewImage, stream);
    } catch (...) {
      // An undecodable preview leaves the previous image.
    }
    element->AddData(new CImageProvider(this, &mPreviewImage));
  } else if (is("Image")) {
    COrvImage* image = mImages.append();
    if (TandrelXML::XIXMLAttribute* uuid = element->FindAttribute(element->GetKey("UUID")))
      image->setUUID(CXMLCursor::scanUUID(uuid->GetValue()));
    try {
      CImageProvider::readInto(image, stream);
    } catch (...) {
      // An undecodable image stays empty.
    }
    element->AddData(new CImageProvider(this, image));
  } else if (is("Points") || is("Polygons")) {
    COrvXMLReadStream source(stream);
    CNumberReader reader(this, &source);
    CGeometryDBIO geometryReader(geometry());
    if (is("Points")) {
      geometryReader.readPoints(reader);
      element->AddData(new CPointsProvider(this));
    } else {
      geometryReader.readPolygons(reader);
      element->AddData(new CPolygonsProvider(this));
    }
  } else if (is("Options") || is("Materials") || is("Lights")) {
    readLegacyDataBlock(element, stream);
  } else {
    raiseError("CData block unknow");
  }
}

bool CORV::isVelmorineFile(TandrelXML::XIXMLElement* element) { return isRendererDocument(element); }

} // namespace TdOrv
