// The Windows build reads host model files only: the asset importer that
// converts other 3D formats has no build for it here.
#include "HostModelImport.h"

#include <cctype>

namespace HostKit {

bool isForeignModel(const std::string& path) {
  std::string::size_type dot = path.find_last_of('.');
  std::string::size_type slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return true;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension != "json";
}

bool importHostModelText(const std::string& path, std::string& /*text*/, std::string& error) {
  error = path + ": models in other formats than a host model file (.json) are not read by the Windows build";
  return false;
}

} // namespace HostKit
