#include "HostMaterialName.h"

#include "COrvUtf8Transcoder.h"

namespace VEL {

std::string cleanMaterialName(const std::string& hostName) {
  if (hostName.find('"') == std::string::npos) return hostName;
  constexpr size_t kKept = 31 - 4;  // 31 minus the length of "8192"
  std::string cleaned = hostName.substr(0, kKept);
  for (char& c : cleaned)
    if (c == '"') c = '_';
  long sum = 0;
  for (char c : hostName) sum += static_cast<signed char>(c);
  return cleaned + std::to_string(sum);
}

std::string materialName(const std::string& hostName) {
  return TdOrv::COrvUtf8Transcoder(0).toUtf8(cleanMaterialName(hostName).c_str());
}

} // namespace VEL
