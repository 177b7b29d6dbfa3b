// The debug output line of GSRoot: written to standard error and kept by the host.
#pragma once
#include "HostKitExport.h"

HOSTKIT_API void DBPrintf(const char* format, ...) HOSTKIT_PRINTF(1, 2);
