// Reads only the preview image of a native document: the parse stops at the
// first element other than "Orv.File" and "Preview.Image".
#pragma once
#include "CXMLParser.h"

namespace TdOrv {

class COrvImage;

class CReadPreviewImage : public TandrelXML::CXMLParser {
public:
  ~CReadPreviewImage() override;
  // The image read, handed over to the caller; null when none was read.
  COrvImage* takeImage();

protected:
  void* OnStartElement(const char* name) override;
  void OnAttribute(const char* name, const char* value) override;
  void OnText(const char* text) override;
  void OnCData(TandrelXML::CXMLReadStream* stream) override;
  void OnEndElement(void* handle) override;

private:
  COrvImage* mImage = nullptr;
};

} // namespace TdOrv
