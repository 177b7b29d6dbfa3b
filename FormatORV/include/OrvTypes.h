// Plain value records and revision numbers shared by every interface.
#pragma once
#include <cstddef>
#include <cstdint>

namespace TdOrv {

// Revision of the document interfaces a client was built against.
enum EVersionORV : int {
  ORV_VERSION_OLDEST = 5,   // oldest revision the library serves
  ORV_VERSION_AXES = 8,     // first revision with the current axis order
  ORV_VERSION_CURRENT = 20  // this library's revision
};

// Revision of the extended interface COrvMgrEx.
enum EExtendedVersionORV : int { ORV_EXTENDED_VERSION_CURRENT = 5 };

struct COrvVector {
  double x;
  double y;
  double z;
};

struct COrvVector2D {
  double x;
  double y;
};

// Four bytes: a pad byte, then red, green and blue.
struct COrvColor {
  std::uint8_t pad;
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  COrvColor() : pad(0), red(0), green(0), blue(0) {}
  COrvColor(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t p = 0)
      : pad(p), red(r), green(g), blue(b) {}
};

// A 4 x 4 matrix by rows: element (i, j) is m[4 * i + j].
struct COrvMatrix {
  double m[16];
};

// An identifier in the layout of a Windows GUID; all zero means none.
struct COrvUUID {
  std::uint32_t data1;
  std::uint16_t data2;
  std::uint16_t data3;
  std::uint8_t data4[8];
};

static_assert(sizeof(COrvVector) == 24, "COrvVector is three doubles");
static_assert(offsetof(COrvVector, y) == 8 && offsetof(COrvVector, z) == 16, "COrvVector layout");
static_assert(sizeof(COrvVector2D) == 16, "COrvVector2D is two doubles");
static_assert(sizeof(COrvColor) == 4, "COrvColor is four bytes");
static_assert(offsetof(COrvColor, red) == 1 && offsetof(COrvColor, blue) == 3, "COrvColor layout");
static_assert(sizeof(COrvMatrix) == 128, "COrvMatrix is sixteen doubles");
static_assert(sizeof(COrvUUID) == 16, "COrvUUID is sixteen bytes");
static_assert(offsetof(COrvUUID, data2) == 4 && offsetof(COrvUUID, data3) == 6 &&
                  offsetof(COrvUUID, data4) == 8,
              "COrvUUID has the GUID layout");

} // namespace TdOrv
