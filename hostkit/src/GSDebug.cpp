/*
 * Formats a debug message into a fixed buffer, cutting it at 2047 characters, and sends it to
 * stderr and the host.
 */
#include "GSDebug.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "Host.h"

void DBPrintf(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::fputs(buffer, stderr);
  HostKit::host().debugLine(buffer);
}
