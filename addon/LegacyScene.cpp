/*
 * Fills fixed-size text fields, compares points with a tolerance and sets the starting values of
 * the view object output.
 */
#include "LegacyScene.h"

#include <cmath>
#include <cstring>

namespace VEL {

void copyField(char* field, std::size_t size, const char* text) {
  if (field == nullptr || size == 0) return;
  std::size_t n = text != nullptr ? strnlen(text, size - 1) : 0;
  if (n > 0) std::memcpy(field, text, n);
  // Clears the rest of the field, so nothing of a longer earlier text remains: "abc" in 8 bytes
  // leaves 5 zeros.
  std::memset(field + n, 0, size - n);
}

bool sameVector(const LegacyVector& a, const LegacyVector& b) {
  return std::fabs(a.x - b.x) <= 0.001 && std::fabs(a.y - b.y) <= 0.001 && std::fabs(a.z - b.z) <= 0.001;
}

LegacyRenderOptions::LegacyRenderOptions() {
  vrObject.width = 375;
  vrObject.height = 500;
  vrObject.reflex = 1;
  vrObject.refrac = 1;
  vrObject.codec = 1918990112;
  vrObject.quality = 512;
  vrObject.depth = 0;
}

} // namespace VEL
