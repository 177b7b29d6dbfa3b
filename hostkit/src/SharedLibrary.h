// Loading a shared library and finding its exports, one form for each
// platform (posix/: dlopen, windows/: LoadLibrary).
#pragma once
#include <string>

namespace HostKit {

// The loaded library, or null with the system's reason.
void* openLibrary(const std::string& path, std::string& why);
void* librarySymbol(void* library, const char* name);
void closeLibrary(void* library);
// An export of the library, already loaded, that holds address.
void* symbolBeside(const void* address, const char* name);

} // namespace HostKit
