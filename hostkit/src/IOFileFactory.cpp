/*
 * Hands out IO::File objects through a factory with a C entry point, and lets callers look up that
 * entry point or another export by name.
 */
#include "IOFileFactory.h"

#include <cstring>
#include <dlfcn.h>
#include <new>

namespace {

class HostFileFactory : public IO::FileFactory {
public:
  IO::File* CreateFile(const IO::Location& location, IO::File::OnNotFound onNotFound) override {
    return new (std::nothrow) IO::File(location, onNotFound);
  }
  // Files are freed by the same library that allocated them.
  void DestroyFile(IO::File* file) override { delete file; }
};

} // namespace

extern "C" IO::FileFactory* GetFactory() {
  // Shared by all callers and owned here, so it must not be deleted.
  static HostFileFactory factory;
  return &factory;
}

namespace IO {

void* GetLibraryExport(const char* libraryName, const char* exportName) {
  if (libraryName == nullptr || exportName == nullptr || std::strcmp(libraryName, "InputOutput") != 0) return nullptr;
  // InputOutput is part of this library: find it by one of its own addresses.
  Dl_info info;
  if (::dladdr(reinterpret_cast<void*>(&GetFactory), &info) == 0 || info.dli_fname == nullptr) return nullptr;
  // RTLD_NOLOAD yields a handle only if the library is already loaded.
  void* library = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  void* symbol = ::dlsym(library, exportName);
  ::dlclose(library);
  return symbol;
}

} // namespace IO
