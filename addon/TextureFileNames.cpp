/*
 * Turns names into file names that stay distinct within one TextureFileNames object. Both public
 * calls split off the extension, clean the stem with safeFileStem, fall back to the stored text
 * and number when nothing is left, and pass the parts to unique, which records the result in
 * mTaken. The order of calls matters: the first caller keeps the plain name.
 */
#include "TextureFileNames.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace VEL {
namespace {

// Names are kept well below the file systems' 255 bytes, also once the code
// page's characters take two or three bytes each in the file system.
constexpr size_t kMaxStem = 80;

std::string lowered(const std::string& name) {
  std::string out = name;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

} // namespace

std::string safeFileStem(const std::string& name) {
  // Cut before trimming, so that a dot or space left last by the cut goes too.
  std::string out = name.substr(0, kMaxStem);
  for (char& c : out) {
    // Unsigned, so that bytes from 128 up do not count as below 32.
    unsigned char u = static_cast<unsigned char>(c);
    if (u < 32 || u == 127 || std::strchr("<>:\"/\\|?*", c) != nullptr) c = '_';
  }
  while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
  return out;
}

std::string TextureFileNames::unique(const std::string& stem, const std::string& extension, int number) {
  std::string name = stem + extension;
  // With "Wood" and number 5 the tries are Wood.jpg, Wood_5.jpg, Wood_5_2.jpg.
  for (int k = 1; mTaken.count(lowered(name)) != 0; ++k)
    name = stem + "_" + std::to_string(number) + (k > 1 ? "_" + std::to_string(k) : "") + extension;
  mTaken.insert(lowered(name));
  return name;
}

std::string TextureFileNames::take(const char* hostName, int texture) {
  std::string stem;
  if (hostName != nullptr) {
    stem = hostName;
    std::string::size_type dot = stem.rfind('.');
    if (dot != std::string::npos) stem.erase(dot);
    stem = safeFileStem(stem);
  }
  std::vector<char> name(stem.size() + mFallback.size() + 32);
  if (stem.empty()) std::snprintf(name.data(), name.size(), "%s%d.jpg", mFallback.c_str(), texture);
  else std::snprintf(name.data(), name.size(), "%s.jpg", stem.c_str());
  std::string fileName = name.data();
  // Drops the four characters of ".jpg" so that a suffix lands before the extension.
  return unique(fileName.substr(0, fileName.size() - 4), ".jpg", texture);
}

std::string TextureFileNames::takeFileName(const std::string& fileName, int number) {
  std::string stem = fileName, extension;
  std::string::size_type dot = stem.rfind('.');
  // A leading dot starts no extension: ".abc" is all stem.
  if (dot != std::string::npos && dot > 0) {
    extension = safeFileStem(stem.substr(dot));
    stem.erase(dot);
  }
  stem = safeFileStem(stem);
  if (stem.empty()) stem = mFallback + std::to_string(number);
  return unique(stem, extension, number);
}

} // namespace VEL
