// The exports of arbitrary host models: the bytes are read as a host model
// file; a model the loader takes is saved through the add-on's native and
// legacy handlers in this process (the 3D window's view, then the front
// window's model; the legacy export without its dialog). None may crash,
// leak or hang, whatever the model holds.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "ACAPinc.h"
#include "Host.h"
#include "HostModelLoader.h"
#include "IOLocation.h"
#include "SaveHandlers.h"

namespace {

const std::string& folder() {
  static const std::string path = [] {
    char name[] = "/tmp/fuzz_export_XXXXXX";
    const char* made = mkdtemp(name);
    return std::string(made != nullptr ? made : "/tmp");
  }();
  return path;
}

void clearFolder() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder(), error))
    std::filesystem::remove_all(entry.path(), error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Models that name files would read whatever the fuzzer names; they are left out.
  if (text.find("file") != std::string::npos || text.find("backgroundPicture") != std::string::npos) return 0;
  HostKit::HostModel model;
  std::string error;
  if (!HostKit::loadHostModelText(text, "", model, error)) return 0;
  for (Int16 reference : {Int16(1), Int16(2)}) {
    for (Int16 sourceKind : {Int16(5), Int16(6)}) {
      HostKit::host().reset(model);
      API_HostFunctionTable table = HostKit::host().functionTable();
      if (SetImportedFuncAddrs(&table) != NoError) return 0;
      const char* name = reference == 1 ? "house.orv" : "house.opt";
      IO::Location location((folder() + "/" + name).c_str());
      HandlerParams params{};
      params.referenceNumber = reference;
      params.sourceKind = sourceKind;
      params.destination = &location;
      params.destinationName = name;
      params.noDialog = true;
      if (reference == 1) VEL::SaveAsOrv(&params);
      else VEL::SaveAsLegacy(&params);
      clearFolder();
    }
  }
  HostKit::host().reset();
  return 0;
}
