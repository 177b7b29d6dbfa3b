// The separator the add-on puts between a folder and a name in the paths it
// builds: the host's own ("\" on Windows, "/" elsewhere).
#pragma once

namespace VEL {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

} // namespace VEL
