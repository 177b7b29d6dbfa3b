// The InputOutput library's file factory. An add-on finds it by the library's
// name ("InputOutput") and the export "GetFactory".
#pragma once
#include "HostKitExport.h"
#include "IOFile.h"

namespace IO {

class FileFactory {
public:
  // A new file object for location, or null; free it with DestroyFile.
  virtual File* CreateFile(const Location& location, File::OnNotFound onNotFound) = 0;
  virtual void DestroyFile(File* file) = 0;
  virtual ~FileFactory() {}
};

using GetFactoryProc = FileFactory* (*)();

// Looks up exportName in the host library called libraryName; null when the
// library or its export is unknown.
HOSTKIT_API void* GetLibraryExport(const char* libraryName, const char* exportName);

} // namespace IO

extern "C" HOSTKIT_API IO::FileFactory* GetFactory();
