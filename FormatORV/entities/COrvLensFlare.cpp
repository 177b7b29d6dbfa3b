#include "COrvLensFlare.h"

#include <cstring>

namespace TdOrv {

int COrvLensFlare::typeOfLabel(const char* label) {
  if (!label) return -1;
  for (int i = 0; i < 4; ++i)
    if (std::strcmp(label, kTypeLabels[i]) == 0) return i;
  // Older documents call the first kind "Standard".
  if (std::strcmp(label, kStandardLabel) == 0) return 0;
  return -1;
}

} // namespace TdOrv
