// Path and file URL text for orvtool's commands: the extension of a path,
// and file URLs of the library's form (an absolute POSIX path as "file:///"
// and the path without its leading slash, a Windows path as "file:///" and
// the path with "/" for "\"; "%20" for a space, "%25" for "%", "|" for a
// drive's colon) to paths and back.
#pragma once
#include <string>

namespace orvtool {

struct CPathText {
  // The extension after the last "." of the file name, in lower case; empty without one.
  static std::string lowerExtension(const std::string& path);
  // The path a file URL names; any other text is taken as a path as it is
  // (with %XX escapes decoded).
  static std::string pathOfUrl(const std::string& url);
  // The file URL of an absolute path.
  static std::string urlOfPath(const std::string& absolutePath);
  // Whether the path starts at a root ("/"; on Windows also "\" or a drive
  // letter with its colon and a separator).
  static bool isAbsolute(const std::string& path);
};

} // namespace orvtool
