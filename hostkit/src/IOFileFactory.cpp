#include "IOFileFactory.h"

#include <cstring>
#include <new>

#include "SharedLibrary.h"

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
  return HostKit::symbolBeside(reinterpret_cast<const void*>(&GetFactory), exportName);
}

} // namespace IO
