#include "SharedLibrary.h"

#include <dlfcn.h>

namespace HostKit {

void* openLibrary(const std::string& path, std::string& why) {
  void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* text = ::dlerror();
    why = text != nullptr ? text : "unknown error";
  }
  return library;
}

void* librarySymbol(void* library, const char* name) { return ::dlsym(library, name); }

void closeLibrary(void* library) { ::dlclose(library); }

void* symbolBeside(const void* address, const char* name) {
  Dl_info info;
  if (::dladdr(const_cast<void*>(address), &info) == 0 || info.dli_fname == nullptr) return nullptr;
  void* library = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  void* symbol = ::dlsym(library, name);
  ::dlclose(library);
  return symbol;
}

} // namespace HostKit
