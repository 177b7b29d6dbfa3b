// Paths as the host's platform writes them, for the expectations of tests
// that run on POSIX systems and on Windows: the separator the add-on puts
// into the paths it builds, the file URL a document stores for an absolute
// path, and folder listings.
#pragma once
#include <string>

namespace AddonTest {

#ifdef _WIN32
constexpr char kSeparator = '\\';
#else
constexpr char kSeparator = '/';
#endif

// folder, the platform's separator, name.
std::string pathIn(const std::string& folder, const std::string& name);
// A path of the build's folders (tests/data, samples) as the host names it:
// on Windows absolute, with its drive and "\", elsewhere as it is.
std::string hostPath(const std::string& path);
// The file URL of an absolute path without spaces or "%": "file:///", the
// path without a leading "/", a drive colon as "|", backslashes as "/".
std::string fileUrlOf(const std::string& path);
// text inside a JSON string (backslashes and quotes escaped).
std::string jsonText(const std::string& text);
// The names in folder (hidden ones too), sorted by their bytes, one a line.
std::string listing(const std::string& folder);

} // namespace AddonTest
