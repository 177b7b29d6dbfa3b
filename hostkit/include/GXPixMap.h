// ModelerGraphics pixel maps: 4 bytes a pixel (B, G, R, A), rows from the top.
#pragma once
#include "GSTypes.h"
#include "HostKitExport.h"

namespace IO {
class File;
}

struct GSPixMap;
using GSPixMapHandle = GSPixMap*;

// Null when the size is not positive or the memory cannot be had.
HOSTKIT_API GSPixMapHandle GXCreateGSPixMap(Int32 width, Int32 height, Int32 hRes, Int32 vRes, Int32 flags);
HOSTKIT_API void GXDeleteGSPixMap(GSPixMapHandle pixMap);
HOSTKIT_API void GXLockGSPixMap(GSPixMapHandle pixMap);
HOSTKIT_API void GXUnlockGSPixMap(GSPixMapHandle pixMap);
// The pixel memory of a locked pixmap, or null.
HOSTKIT_API void* GXGetGSPixMapBaseAddr(GSPixMapHandle pixMap);

// Writes the pixmap into the open file; "image/jpeg" with depth 24 is supported.
HOSTKIT_API GSErrCode CGXWritePixMapFile(IO::File& file, const char* mimeType, GSPixMapHandle pixMap, Int32 depth,
                                         Int32 flags);
