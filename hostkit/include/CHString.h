// C-string services of GSRoot.
#pragma once
#include "GSTypes.h"
#include "HostKitExport.h"

enum CHCompareFlags : Int32 { CS_CaseSensitive = 0, CS_CaseInsensitive = 1 };

// Negative, 0 or positive like strcmp; null counts as the empty text.
HOSTKIT_API Int32 CHCompareCStrings(const char* a, const char* b, CHCompareFlags flags = CS_CaseSensitive);
// Pointer to the first (left) or last (right) occurrence of c in text, or null.
HOSTKIT_API const char* CHSearchCharLeft(char c, const char* text);
HOSTKIT_API const char* CHSearchCharRight(char c, const char* text);
