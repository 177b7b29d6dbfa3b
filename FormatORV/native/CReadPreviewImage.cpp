/*
 * Lets the two named start tags through, stores the image of a data block, and raises on other
 * elements, attributes, text and end tags. The end tag raises even after a good image, so a caller
 * has to expect the error and then ask takeImage for the result.
 */
#include "CReadPreviewImage.h"

#include <cstring>

#include "COrvImage.h"
#include "CImageProvider.h"
#include "OrvRaise.h"

namespace TdOrv {
namespace {
[[noreturn]] void stop() { raiseError("No Preview image availiable"); }
} // namespace

CReadPreviewImage::~CReadPreviewImage() { delete mImage; }

COrvImage* CReadPreviewImage::takeImage() {
  // Clearing the member passes ownership on, so the destructor does not delete the image and a
  // second call gives null.
  COrvImage* image = mImage;
  mImage = nullptr;
  return image;
}

void* CReadPreviewImage::OnStartElement(const char* name) {
  if (std::strcmp(name, "Orv.File") == 0 || std::strcmp(name, "Preview.Image") == 0) return this;
  stop();
}

void CReadPreviewImage::OnAttribute(const char*, const char*) { stop(); }
void CReadPreviewImage::OnText(const char*) { stop(); }
void CReadPreviewImage::OnEndElement(void*) { stop(); }

void CReadPreviewImage::OnCData(TandrelXML::CXMLReadStream* stream) {
  COrvImage* image = new COrvImage();
  try {
    CImageProvider::readInto(image, stream);
  } catch (...) {
    delete image;
    throw;
  }
  int width = 0, height = 0;
  image->getImage(&width, &height, nullptr);
  if (width <= 0 || height <= 0) {
    // An empty preview block holds no image.
    delete image;
    stop();
  }
  // A later block replaces the image of an earlier one, but only once it has decoded with a real
  // size.
  delete mImage;
  mImage = image;
}

} // namespace TdOrv
