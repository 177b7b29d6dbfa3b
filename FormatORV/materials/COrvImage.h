// A picture of the document: an element of the images list, the preview
// image, or a free-standing image read from a document's preview. It holds
// one reference to a pixel image of the image toolkit.
#pragma once
#include "CBaseObjectMgr.h"
#include "IOrvImage.h"
#include "TOrvFrontier.h"
#include "XCXMLImage.h"

namespace TdOrv {

class COrvImage final : public TOrvFrontier<IOrvImage> {
public:
  // A free-standing image, owned by whoever receives it.
  COrvImage();
  // An element of the document's images list.
  explicit COrvImage(CBaseObjectMgr* parent);
  // The document's embedded preview image.
  explicit COrvImage(IDocument* document);
  ~COrvImage();
  COrvImage(const COrvImage&) = delete;
  COrvImage& operator=(const COrvImage&) = delete;

  // IOrvImage
  void destroy() override;
  void getImage(int* width, int* height, const unsigned int** pixels) const override;
  void setImage(int width, int height, const unsigned int* pixels) override;
  const COrvUUID* getUUID() const override { return &mUUID; }
  void setUUID(const COrvUUID& uuid) override { mUUID = uuid; }

  // The document that hears this image's reports, or null.
  IDocument* document() const { return mDocument; }
  // True for the preview image and images of the list.
  bool owned() const { return mOwner != EOwner::client; }

  // Data blocks: writes the pixels in the hexadecimal image encoding, nothing
  // when there are none; raises on a failed write.
  void writePixels(Tandrel::XIImageWriteStream& stream) const;
  // Reads an encoding into a new pixel image that replaces the current one;
  // on failure raises and keeps the current pixels.
  void readPixels(Tandrel::XIImageReadStream& stream);
  // The pixel image, or null; the image keeps its reference.
  Tandrel::XCXMLImage* pixels() const { return mPixels; }

private:
  enum class EOwner { client, collection, document };

  void replacePixels(Tandrel::XCXMLImage* pixels);

  Tandrel::XCXMLImage* mPixels;
  COrvUUID mUUID;
  IDocument* mDocument;
  EOwner mOwner;
};

} // namespace TdOrv
