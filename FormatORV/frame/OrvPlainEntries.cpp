// The plain, undecorated entry points; each forwards to COrvMgr's member.
#include "COrvMgr.h"

using namespace TdOrv;

extern "C" {

// C linkage keeps the exported names unmangled, so these functions cannot be overloaded, and
// renaming one breaks clients that look it up by name.
int orv_get_version() { return COrvMgr::getORVVersion(); }

int orv_get_extended_version() { return COrvMgr::getExtendedOrvVersion(); }

const COrvFileType* const* orv_get_file_type_list() { return COrvMgr::getFileTypeList(); }

// The version comes first here but last in createDocument.
COrvMgr* orv_new_mgr(int version, COrvFeedback* feedback, COrvExtStorage* storage) {
  return COrvMgr::createDocument(feedback, storage, static_cast<EVersionORV>(version));
}

bool orv_check_format(COrvStream* stream, char* buffer, int size) {
  return COrvMgr::checkFormat(stream, buffer, size);
}

IOrvImage* orv_read_preview_image(COrvStream* stream) { return COrvMgr::readPreviewImage(stream); }
}
