// Whether a write that failed with `error` (an errno value) on `stream` met
// an output that nobody reads any more: EPIPE. The Windows C runtime reports
// a pipe without reader as EINVAL instead.
#pragma once
#include <cerrno>
#include <cstdio>
#if defined(_WIN32)
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace orvtool {

inline bool isClosedOutput(int error, std::FILE* stream) {
#if defined(_WIN32)
  if (error == EPIPE) return true;
  if (error != EINVAL) return false;
  const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_PIPE;
#else
  (void)stream;
  return error == EPIPE;
#endif
}

} // namespace orvtool
