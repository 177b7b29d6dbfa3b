#include "NativeTemplate.h"

namespace VEL {

void NativeTemplate::apply() {
  if (mState.options.useTemplate == 0) return;
  // Not built yet: the template's settings are not read.
}

} // namespace VEL
