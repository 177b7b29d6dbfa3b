// File URLs of paths, as documents store them for textures and pictures.
// "file:///" is followed by the path with " " as "%20", "%" as "%25", ":" as
// "|" and separators as "/". On this platform an absolute path drops its
// leading "/" in the URL and gets it back from the URL; a drive path keeps
// its drive ("C:/maps" <-> "file:///C|/maps"). On Windows the path is taken
// as it is and each "/" of the URL gives "\" ("C:\maps" <-> "file:///C|/maps").
#pragma once
#include <string>

namespace VEL {

// A path in the system code page -> a URL in UTF-8.
std::string pathToFileUrl(const char* path);
// A URL in UTF-8 -> a path in the system code page; std::invalid_argument
// "URL invalid" unless it begins with "file:///" and its escapes are sound.
std::string fileUrlToPath(const char* url);

} // namespace VEL
