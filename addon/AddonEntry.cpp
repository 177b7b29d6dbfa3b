/*
 * Connects the add-on to the host. QueryEnvironment decides whether to register and fills in the
 * name and description, RegisterFileTypes announces the native format, and Initialize installs the
 * save handlers. Each entry first checks for the host's function table, and the entries that build
 * strings or records turn exceptions into a return code.
 */
#include "AddonEntry.h"

#include <cstring>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "COrvMgr.h"
#include "GSDebug.h"
#include "SaveHandlers.h"

namespace VEL {
namespace {

API_EnvirParams gEnvironment;

// Cuts the text to fit and always ends it with NUL: a 40-byte text in a 32-byte field keeps 31
// bytes. The size must be at least 1, since size - 1 would wrap at zero.
void copyText(char* field, std::size_t size, const GS::String& text) {
  std::size_t n = text.GetLength() < size - 1 ? text.GetLength() : size - 1;
  std::memcpy(field, text.ToCStr(), n);
  field[n] = '\0';
}

} // namespace

const API_EnvirParams& keptEnvironment() { return gEnvironment; }

API_FTypeReg nativeFileTypeRegistration() {
  API_FTypeReg reg;
  std::memset(&reg, 0, sizeof reg);
  reg.referenceNumber = kNativeReference;
  const TdOrv::COrvFileType* const* list = TdOrv::COrvMgr::getFileTypeList();
  // Without a first file type, the type code, creator and extension stay zero from the memset.
  if (list != nullptr && list[0] != nullptr) {
    const TdOrv::COrvFileType& type = *list[0];
    reg.typeCode = static_cast<GSType>(type.fileType);
    reg.creatorCode = static_cast<GSType>(type.creator);
    const char* extension = type.extension != nullptr ? type.extension : "";
    if (*extension == '.') ++extension;
    // The extension is stored without its dot, ".abc" as "abc". Copying one byte less than the
    // field keeps the zeroed last byte as terminator.
    std::strncpy(reg.extension, extension, sizeof reg.extension - 1);
  }
  reg.iconId = 0;
  reg.descriptionListId = kAddonStrings;
  reg.descriptionItem = 1;
  reg.methodFlags = 0x30;
  return reg;
}

} // namespace VEL

API_AddonType QueryEnvironment(API_EnvirParams* envir) {
  if (!ACAPI_HasFunctionTable() || envir == nullptr) return APIAddon_DontRegister;
  if (envir->applicationKind != APIApp_ArchiCAD && envir->applicationKind != APIApp_GSModeler)
    return APIAddon_DontRegister;
  try {
    std::memcpy(&VEL::gEnvironment, envir, sizeof VEL::gEnvironment);
    VEL::copyText(envir->addOnName, sizeof envir->addOnName, VEL::resourceString(VEL::kAddonStrings, 3));
    VEL::copyText(envir->addOnDescription, sizeof envir->addOnDescription,
                  VEL::resourceString(VEL::kAddonStrings, 4));
  } catch (...) {
    return APIAddon_DontRegister;
  }
  return APIAddon_Normal;
}

GSErrCode RegisterFileTypes() {
  if (!ACAPI_HasFunctionTable()) return APIERR_GENERAL;
  try {
    API_FTypeReg reg = VEL::nativeFileTypeRegistration();
    return ACAPI_Register_FileType(&reg);
  } catch (...) {
    return APIERR_GENERAL;
  }
}

GSErrCode Initialize() {
  if (!ACAPI_HasFunctionTable()) return APIERR_GENERAL;
  GSErrCode error = ACAPI_Install_FileTypeHandler(VEL::kNativeReference, VEL::SaveAsOrv);
  if (error != NoError) {
    DBPrintf("Velmorine_Out:: Initialize() ACAPI_Install_FileTypeHandler failed\n");
    return error;
  }
  // Reached only when the native handler is in place; the result of this second call becomes the
  // result of Initialize.
  return ACAPI_Install_FileTypeHandler(VEL::kLegacyReference, VEL::SaveAsLegacy);
}

GSErrCode ReleaseData() {
  if (!ACAPI_HasFunctionTable()) return APIERR_GENERAL;
  return NoError;
}
