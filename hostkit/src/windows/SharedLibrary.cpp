#include "SharedLibrary.h"

#include <cstdio>
#include <windows.h>

namespace HostKit {
namespace {

std::string lastErrorText() {
  DWORD code = ::GetLastError();
  char text[512];
  DWORD n = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text,
                             sizeof text, nullptr);
  while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r' || text[n - 1] == ' ')) --n;
  if (n == 0) {
    std::snprintf(text, sizeof text, "error #%lu", static_cast<unsigned long>(code));
    return text;
  }
  return std::string(text, n);
}

} // namespace

void* openLibrary(const std::string& path, std::string& why) {
  // The add-on's own DLLs (the library, the host's) are looked for beside it.
  HMODULE library = ::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (library == nullptr) why = lastErrorText();
  return reinterpret_cast<void*>(library);
}

void* librarySymbol(void* library, const char* name) {
  return reinterpret_cast<void*>(::GetProcAddress(static_cast<HMODULE>(library), name));
}

void closeLibrary(void* library) { ::FreeLibrary(static_cast<HMODULE>(library)); }

void* symbolBeside(const void* address, const char* name) {
  HMODULE library = nullptr;
  if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCSTR>(address), &library))
    return nullptr;
  return reinterpret_cast<void*>(::GetProcAddress(library, name));
}

} // namespace HostKit
