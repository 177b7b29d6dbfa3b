// Loads an add-on the way the host does: dlopen, the two entry functions by
// name, the entry table, the host's function table handed over, then the load
// protocol (environment check, file type registration, handler installation).
#pragma once
#include <string>

#include "APIFunctionTable.h"
#include "HostKitExport.h"

namespace HostKit {

struct LoadReport {
  API_AddonType environment = APIAddon_DontRegister;
  GSErrCode registration = NoError;
  GSErrCode initialization = NoError;
  std::string name;         // as the add-on wrote it into the environment record
  std::string description;
};

class HOSTKIT_API AddonLoader {
public:
  AddonLoader() = default;
  ~AddonLoader();
  AddonLoader(const AddonLoader&) = delete;
  AddonLoader& operator=(const AddonLoader&) = delete;

  // Opens the library and reads its entry table; false with a message.
  bool open(const std::string& path, std::string& error);
  // Hands over the host's function table.
  GSErrCode handOverTable();
  // The environment check, then (when the add-on runs here) registration and
  // installation. False when the add-on declined to run.
  bool runLoadProtocol(Int32 applicationKind, LoadReport& report);
  GSErrCode releaseData();
  // Unloads the library (its resource module closes).
  void close();

  const API_ExportedFuncs& entries() const { return mEntries; }
  bool isOpen() const { return mLibrary != nullptr; }

private:
  void* mLibrary = nullptr;
  API_ExportedFuncs mEntries{};
  GSErrCode (*mSetImported)(const API_HostFunctionTable*) = nullptr;
  API_HostFunctionTable mTable{};
};

// A short text for a handler's result code.
HOSTKIT_API const char* resultText(GSErrCode code);

} // namespace HostKit
