// Image file names for the textures of one export. A texture's file is named
// after its host name up to its last "." with ".jpg" appended; a name that is
// empty or cannot be read gives the fallback text followed by the texture's
// number ("Texture5.jpg"). Characters that file systems refuse become "_", so
// the file lands in the texture folder under a name any system accepts, and
// a name already taken in this export (letter case aside) gets "_" and the
// texture's number appended (then "_2", "_3", ...), so that no texture
// overwrites another's file.
#pragma once
#include <set>
#include <string>

namespace VEL {

class TextureFileNames {
public:
  explicit TextureFileNames(std::string fallback) : mFallback(std::move(fallback)) {}

  // The file name for texture number `texture`; hostName is in the system
  // code page, null when it could not be read. The name is taken.
  std::string take(const char* hostName, int texture);
  // Takes a name as it stands (a file copied under its own name), or a
  // unique variant of it.
  std::string takeFileName(const std::string& fileName, int number);

private:
  std::string unique(const std::string& stem, const std::string& extension, int number);

  std::string mFallback;
  std::set<std::string> mTaken;  // lower-cased
};

// The name with every character that a file system refuses ("<>:\"/\\|?*" and
// control characters) replaced by "_", and trailing dots and spaces removed.
std::string safeFileStem(const std::string& name);

} // namespace VEL
