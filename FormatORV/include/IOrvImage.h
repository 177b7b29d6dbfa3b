// A picture of the document: 32-bit pixels (alpha in the most significant
// byte) with an identifier. The document's preview image and the images of
// its images list belong to the document; an image returned by
// COrvMgr::readPreviewImage belongs to the caller, who ends it with destroy().
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class IOrvImage {
public:
  // Deletes an image that belongs to the caller; an image of a document stays.
  virtual void destroy() = 0;
  // Stores the size and the address of the pixels (width * height values, row
  // after row, valid until the image changes) into the outs that are not
  // null; all 0 when the image has no pixels.
  virtual void getImage(int* width, int* height, const unsigned int** pixels) const = 0;
  // Replaces the pixels by a copy of width * height values; a size below 1
  // or null pixels remove them.
  virtual void setImage(int width, int height, const unsigned int* pixels) = 0;
  virtual const COrvUUID* getUUID() const = 0;
  virtual void setUUID(const COrvUUID& uuid) = 0;

protected:
  ~IOrvImage() {}
};

} // namespace TdOrv
