// File URLs of paths and the joining of a folder and a file name.
#pragma once
#include <string>

namespace TdOrv {

// "file:///" and the path with a space as "%20", "%" as "%25", ":" as "|" and a
// backslash as "/"; nothing else is escaped. On POSIX an absolute path loses
// its leading slash, so that the URL turns back into the same absolute path.
std::string fileURL(const std::string& path);

// The folder, a separator unless the folder already ends with one, then the
// name. Windows writes and recognises "\"; POSIX writes "/" and takes a folder
// ending with "/" or with "\" (as stored by Windows machines) as ending with one.
std::string joinPath(const std::string& folder, const std::string& name);

} // namespace TdOrv
