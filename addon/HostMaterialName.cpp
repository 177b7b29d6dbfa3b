/*
 * Builds a document name from a host name, altering only names that contain a double quote, then
 * converts it to UTF-8.
 */
#include "HostMaterialName.h"

#include <cstdio>
#include <vector>

#include "COrvUtf8Transcoder.h"

namespace VEL {

std::string cleanMaterialName(const std::string& hostName) {
  if (hostName.find('"') == std::string::npos) return hostName;
  constexpr size_t kKept = 31 - 4;  // 31 minus the length of "8192"
  std::string cleaned = hostName.substr(0, kKept);
  for (char& c : cleaned)
    if (c == '"') c = '_';
  // The sum runs over the uncut name, so names alike in their first 27 characters can still
  // differ; A" gives 65 + 34, hence A_99.
  int sum = 0;
  for (char c : hostName) sum += static_cast<signed char>(c);
  std::vector<char> name(cleaned.size() + 24);
  std::snprintf(name.data(), name.size(), "%s%d", cleaned.c_str(), sum);
  return name.data();
}

std::string materialName(const std::string& hostName) {
  return TdOrv::COrvUtf8Transcoder(0).toUtf8(cleanMaterialName(hostName).c_str());
}

} // namespace VEL
