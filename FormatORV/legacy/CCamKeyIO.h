// The key record of a camera path:
//
//   pitch focal key-type fading-duration fading-images horizontal-angle
//   vertical-angle anticipation bezier-section bezier-t bezier-transition
//   bezier-transition-t target
#pragma once
#include "CCamKey.h"

namespace TdOrv {

class CTokenReader;

class CCamKeyIO {
public:
  explicit CCamKeyIO(CTokenReader* reader);
  void read(CCamKey& key);

private:
  CTokenReader* mReader;
};

} // namespace TdOrv
