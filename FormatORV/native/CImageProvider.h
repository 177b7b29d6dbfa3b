// Provider of an image data block: the image's pixels in the hexadecimal
// image encoding, nothing for an image without pixels.
#pragma once
#include "TandrelXML.h"

namespace TandrelXML {
class CXMLReadStream;
}

namespace TdOrv {

class COrvImage;
class IDocument;

class CImageProvider : public TandrelXML::XIXMLData::IXMLCData {
public:
  CImageProvider(IDocument* document, COrvImage* image) : mDocument(document), mImage(image) {}
  bool Write(TandrelXML::XIXMLWriteStream* stream, int indent) override;
  IXMLCData* Clone() override;
  void Delete() override { delete this; }

  // Reads a data block's pixels into the image; raises on undecodable data.
  static void readInto(COrvImage* image, TandrelXML::CXMLReadStream* stream);

private:
  IDocument* mDocument;
  COrvImage* mImage;
};

} // namespace TdOrv
