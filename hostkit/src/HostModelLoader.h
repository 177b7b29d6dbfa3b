// Reads a host model file (JSON) into a HostModel. The format is described in
// docs/host-model.md. Texts in the file are UTF-8 and become the host's code
// page; relative file names are taken from the file's folder.
#pragma once
#include <string>

#include "HostKitExport.h"
#include "HostModel.h"

namespace HostKit {

// False with a message naming the offending member when the file cannot be used.
HOSTKIT_API bool loadHostModel(const std::string& path, HostModel& model, std::string& error);
HOSTKIT_API bool loadHostModelText(const std::string& text, const std::string& baseFolder, HostModel& model,
                                   std::string& error);
// The same through nlohmann-json alone, the reader of builds without simdjson
// (the loader's own choice on this platform gives the same model and messages).
HOSTKIT_API bool loadHostModelTextPortable(const std::string& text, const std::string& baseFolder, HostModel& model,
                                           std::string& error);

// The preferences file of velhost: {"version": N, "data": "<hex bytes>"}.
HOSTKIT_API bool loadPreferences(const std::string& path, HostPreferences& prefs, std::string& error);
HOSTKIT_API bool savePreferences(const std::string& path, const HostPreferences& prefs, std::string& error);

} // namespace HostKit
