// Marks what the host's libraries make visible to add-ons and to the host program.
#pragma once
#ifdef _WIN32
#ifdef HOSTKIT_BUILDING
#define HOSTKIT_API __declspec(dllexport)
#else
#define HOSTKIT_API __declspec(dllimport)
#endif
// The add-on's entry functions: exported by name through the add-on's .def file.
#define HOSTKIT_ADDON_ENTRY
// Formatting goes through MinGW's own printf (C99 forms such as %zu).
#define HOSTKIT_PRINTF(fmt, args) __attribute__((format(gnu_printf, fmt, args)))
#else
#define HOSTKIT_API __attribute__((visibility("default")))
#define HOSTKIT_ADDON_ENTRY __attribute__((visibility("default")))
#define HOSTKIT_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#endif
