// Host model files: the bytes are loaded by the loader (simdjson, with
// nlohmann-json for what simdjson refuses) and by the portable loader
// (nlohmann-json alone). Neither may crash, leak or hang, and both must give
// the same model or the same message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "HostModelCompare.h"
#include "HostModelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  // Models that name files would read whatever the fuzzer names; they are left out.
  if (text.find("file") != std::string::npos || text.find("backgroundPicture") != std::string::npos) return 0;
  HostKit::HostModel fast, portable;
  std::string fastError, portableError;
  bool fastLoaded = HostKit::loadHostModelText(text, "", fast, fastError);
  bool portableLoaded = HostKit::loadHostModelTextPortable(text, "", portable, portableError);
  std::string difference = HostKitTest::differenceOf(fast, portable);
  if (fastLoaded != portableLoaded || fastError != portableError || !difference.empty()) {
    std::fprintf(stderr, "the loaders disagree: %d \"%s\" / %d \"%s\" (%s)\n", fastLoaded, fastError.c_str(),
                 portableLoaded, portableError.c_str(), difference.c_str());
    std::abort();
  }
  return 0;
}
