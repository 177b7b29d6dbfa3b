/*
 * Holds a counted pixel image and swaps it as a whole. Setting or reading pixels builds a new
 * image, takes a reference on it and hands it to replacePixels, which releases the one before. The
 * owner given by the constructor decides whether a client may destroy the object.
 */
#include "COrvImage.h"

#include "Boundary.h"

namespace TdOrv {

COrvImage::COrvImage() : mPixels(nullptr), mUUID(), mDocument(nullptr), mOwner(EOwner::client) {}

COrvImage::COrvImage(CBaseObjectMgr* parent)
    : mPixels(nullptr), mUUID(), mDocument(parent ? parent->document() : nullptr), mOwner(EOwner::collection) {}

COrvImage::COrvImage(IDocument* document)
    : mPixels(nullptr), mUUID(), mDocument(document), mOwner(EOwner::document) {}

COrvImage::~COrvImage() { replacePixels(nullptr); }

void COrvImage::destroy() {
  if (owned()) {
    // An image owned by the document or its list stays alive; the call is only reported, if there
    // is a document to hear it.
    if (mDocument) mDocument->message("IOrvImage::destroy - You must destroy only readed image");
    return;
  }
  delete this;
}

void COrvImage::getImage(int* width, int* height, const unsigned int** pixels) const {
  const bool any = mPixels && mPixels->GetData();
  if (width) *width = any ? static_cast<int>(mPixels->GetWidth()) : 0;
  if (height) *height = any ? static_cast<int>(mPixels->GetHeight()) : 0;
  if (pixels) *pixels = any ? mPixels->GetData() : nullptr;
}

void COrvImage::setImage(int width, int height, const unsigned int* pixels) {
  guardedVoid(mDocument, "IOrvImage::setImage", [&] {
    // A size of zero or less or a null address clears the image and is no error.
    if (width <= 0 || height <= 0 || !pixels) {
      replacePixels(nullptr);
      return;
    }
    // The copy is made before the old pixels go, so a client may pass back
    // the address getImage gave it.
    Tandrel::XCXMLImage* copy =
        new Tandrel::XCXMLImage(static_cast<unsigned int>(width), static_cast<unsigned int>(height), pixels);
    // This is the reference that replacePixels takes over and later releases.
    copy->AddRef();
    replacePixels(copy);
  });
}

void COrvImage::writePixels(Tandrel::XIImageWriteStream& stream) const {
  if (mPixels) mPixels->Encode(stream);
}

void COrvImage::readPixels(Tandrel::XIImageReadStream& stream) {
  Tandrel::XCXMLImage* image = new Tandrel::XCXMLImage();
  image->AddRef();
  try {
    image->Decode(stream);
  } catch (...) {
    // mPixels has not been touched yet, so dropping the new image leaves the old picture in place.
    image->Release();
    throw;
  }
  replacePixels(image);
}

void COrvImage::replacePixels(Tandrel::XCXMLImage* pixels) {
  Tandrel::XCXMLImage* old = mPixels;
  mPixels = pixels;
  if (old) old->Release();
}

} // namespace TdOrv
