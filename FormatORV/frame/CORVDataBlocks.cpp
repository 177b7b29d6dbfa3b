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
#include "OrvTreeOps.h"
#include "XCXMLTree.h"

namespace TdOrv {
namespace {
constexpr int kGeometryChunk = 1 << 16;
} // namespace

bool CORV::ReadCData(TandrelXML::XIXMLElement* element, TandrelXML::CXMLReadStream* stream) {
  const char* name = element && element->GetName() ? element->GetName() : "";
  try {
    readDataBlock(element, stream);
    return true;
  } catch (const CGeometryItemError& error) {
    message(("Error \"" + std::string(error.what()) + "\" while parsing '" + name + "' data block at " + error.item())
                .c_str());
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
    // Only the images under the document's images list are written from
    // there; any other keeps its image in the list but writes no data, so
    // that saving does not repeat it.
    TandrelXML::XIXMLElement* list = element->AsNode()->GetParent();
    TandrelXML::XIXMLElement* file = list ? list->AsNode()->GetParent() : nullptr;
    const bool listed = file && isFileNode(file) && findChild(file, "Images") == list;
    COrvImage* image = mImages.append();
    if (TandrelXML::XIXMLAttribute* uuid = element->FindAttribute(element->GetKey("UUID")))
      image->setUUID(CXMLCursor::scanUUID(uuid->GetValue()));
    try {
      CImageProvider::readInto(image, stream);
    } catch (...) {
      // An undecodable image stays empty.
    }
    if (listed) element->AddData(new CImageProvider(this, image));
  } else if (is("Points") || is("Polygons")) {
    COrvXMLReadStream source(stream);
    // The numbers are parsed where the parser holds the section, or in
    // large chunks copied out of its window where it cannot lend them.
    CNumberReader reader(this, &source, kGeometryChunk, &source);
    CGeometryDBIO geometryReader(geometry());
    // The first block of each kind directly under the file element writes
    // all points (polygons) again; another one adds its data and writes none.
    TandrelXML::XIXMLElement* parent = element->AsNode()->GetParent();
    const bool atHome = parent && isFileNode(parent);
    if (is("Points")) {
      mPointsBlockRead = true;
      geometryReader.readPoints(reader);
      if (atHome && !mPointsBlockSeen) {
        mPointsBlockSeen = true;
        element->AddData(new CPointsProvider(this));
      }
    } else {
      mPolygonsBlockRead = true;
      geometryReader.readPolygons(reader);
      if (atHome && !mPolygonsBlockSeen) {
        mPolygonsBlockSeen = true;
        element->AddData(new CPolygonsProvider(this));
      }
    }
  } else if (is("Options") || is("Materials") || is("Lights")) {
    readLegacyDataBlock(element, stream);
  } else {
    raiseError("CData block unknow");
  }
}

// The document's "Orv.File" element: so named, directly under the root.
bool CORV::isFileNode(TandrelXML::XIXMLElement* element) {
  const char* name = element->GetName();
  TandrelXML::XIXMLElement* parent = element->AsNode()->GetParent();
  return name && std::strcmp(name, "Orv.File") == 0 && parent && !parent->AsNode()->GetParent();
}

bool CORV::isVelmorineFile(TandrelXML::XIXMLElement* element) { return isRendererDocument(element); }

} // namespace TdOrv
