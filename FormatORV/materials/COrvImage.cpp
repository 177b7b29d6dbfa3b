#include "COrvImage.h"

namespace TdOrv {

COrvImage::COrvImage(CBaseObjectMgr* parent) : mDocument(parent ? parent->document() : nullptr) {}
COrvImage::COrvImage(IDocument* document) : mDocument(document) {}

} // namespace TdOrv
