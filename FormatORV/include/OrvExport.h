// Marks the library's exported entry points.
#pragma once
#if defined(_WIN32)
// COrvR.dll's exports are listed in its module definition file.
#define ORV_API
#else
#define ORV_API __attribute__((visibility("default")))
#endif
