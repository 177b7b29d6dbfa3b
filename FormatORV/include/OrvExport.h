// Marks the library's exported entry points.
#pragma once
#define ORV_API __attribute__((visibility("default")))
