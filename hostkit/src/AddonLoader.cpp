/*
 * Loads one add-on library at a time and drives it through its entry table. open fills that table,
 * handOverTable then passes the host's functions in, and runLoadProtocol makes the environment,
 * registration and initialization calls in that order. The library handle marks the loaded state,
 * and close resets it together with the pointers taken from the library.
 */
#include "AddonLoader.h"

#include <cstring>

#include "Host.h"
#include "ResourceRegistry.h"
#include "SharedLibrary.h"

namespace HostKit {

AddonLoader::~AddonLoader() { close(); }

bool AddonLoader::open(const std::string& path, std::string& error) {
  close();
  // Read before loading, because the add-on opens its resource module while it loads. A different
  // last module afterwards is taken as the add-on's; no change is recorded as RSInvalidModule.
  GSResModule before = RSLastOpenedModule();
  std::string why;
  mLibrary = openLibrary(path, why);
  if (mLibrary == nullptr) {
    error = "cannot load " + path + ": " + why;
    return false;
  }
  using GetExported = GSErrCode (*)(API_ExportedFuncs*);
  GetExported getExported = reinterpret_cast<GetExported>(librarySymbol(mLibrary, "GetExportedFuncAddrs"));
  mSetImported = reinterpret_cast<GSErrCode (*)(const API_HostFunctionTable*)>(librarySymbol(mLibrary, "SetImportedFuncAddrs"));
  if (getExported == nullptr || mSetImported == nullptr) {
    error = path + " is not an add-on: GetExportedFuncAddrs or SetImportedFuncAddrs is missing";
    close();
    return false;
  }
  std::memset(&mEntries, 0, sizeof mEntries);
  // All four entries are required here, so later calls through them need no null checks.
  if (getExported(&mEntries) != NoError || mEntries.interfaceVersion != APIInterfaceVersion ||
      mEntries.queryEnvironment == nullptr || mEntries.registerFileTypes == nullptr ||
      mEntries.initialize == nullptr || mEntries.releaseData == nullptr) {
    error = path + ": the entry table is incomplete or of another interface version";
    close();
    return false;
  }
  GSResModule module = RSLastOpenedModule();
  host().setAddonModule(module != before ? module : RSInvalidModule);
  return true;
}

GSErrCode AddonLoader::handOverTable() {
  if (mSetImported == nullptr) return APIERR_GENERAL;
  // Kept in a member, so a pointer the add-on stores stays valid while this loader lives.
  mTable = host().functionTable();
  return mSetImported(&mTable);
}

bool AddonLoader::runLoadProtocol(Int32 applicationKind, LoadReport& report) {
  report = LoadReport();
  if (mLibrary == nullptr) return false;
  API_EnvirParams envir;
  std::memset(&envir, 0, sizeof envir);
  envir.applicationKind = applicationKind;
  report.environment = mEntries.queryEnvironment(&envir);
  if (report.environment == APIAddon_DontRegister) return false;
  // Ends both texts within their arrays before they are copied as C strings.
  envir.addOnName[sizeof envir.addOnName - 1] = '\0';
  envir.addOnDescription[sizeof envir.addOnDescription - 1] = '\0';
  report.name = envir.addOnName;
  report.description = envir.addOnDescription;
  // A failed registration does not stop initialization; true only means both calls were made, so
  // the caller must read their codes from report.
  report.registration = mEntries.registerFileTypes();
  report.initialization = mEntries.initialize();
  return true;
}

GSErrCode AddonLoader::releaseData() { return mLibrary != nullptr ? mEntries.releaseData() : APIERR_GENERAL; }

void AddonLoader::close() {
  if (mLibrary == nullptr) return;
  closeLibrary(mLibrary);
  mLibrary = nullptr;
  mSetImported = nullptr;
  std::memset(&mEntries, 0, sizeof mEntries);
}

const char* resultText(GSErrCode code) {
  switch (code) {
    case NoError: return "written";
    case APIERR_GENERAL: return "failed";
    case APIERR_CANCEL: return "cancelled";
    case APIERR_MISSINGSLOT: return "a host service is missing";
    case APIERR_BADPARS: return "bad parameters";
    case APIERR_NOTINSTALLED: return "no handler installed";
    default: return "error";
  }
}

} // namespace HostKit
