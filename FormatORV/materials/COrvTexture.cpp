/*
 * Sets up a texture with zero geometry and both cut-outs off, and stores its URL under the
 * document's guard, null becoming empty.
 */
#include "COrvTexture.h"

#include "Boundary.h"

namespace TdOrv {

COrvTexture::COrvTexture(IDocument* document)
    : mDocument(document),
      mOrigin{0, 0, 0},
      mXAxis{0, 0, 0},
      mYAxis{0, 0, 0},
      mWidth(0),
      mHeight(0),
      mCutOut1Used(false),
      mCutOut1(),
      mCutOut2Used(false),
      mCutOut2(),
      mCutSet(false) {}

void COrvTexture::setURL(const char* url) {
  guardedVoid(mDocument, "IOrvTexture::setURL", [&] { mURL = url ? url : ""; });
}

} // namespace TdOrv
