// The "message box, then exit" service of the reserved interface operations.
#include "OrvPlatform.h"

#include <windows.h>

namespace TdOrv {
namespace Platform {

void messageBoxAndExit(const char* text, const char* caption) {
  // Modal, no owner window, error icon. Without a desktop the box cannot be
  // shown; the process ends all the same.
  MessageBoxA(nullptr, text ? text : "", caption ? caption : "", MB_OK | MB_ICONERROR);
  ExitProcess(0);
}

} // namespace Platform
} // namespace TdOrv
