// The camera path record of options files ("-anim"):
//
//   name flags duration images-per-key speed-on speed path-closed
//   n  n points  2 points  k  k key records
//
// Flags: 1 view flag, 2 active, 3 both. The counts are trusted only as far
// as the values really follow.
#pragma once
#include "CAnimation.h"

namespace TdOrv {

class CTokenReader;

class CAnimationIO {
public:
  CAnimationIO(CTokenReader* reader, int variant);
  void read(CAnimation& path);

private:
  void readPoint(CAnimation& path);

  CTokenReader* mReader;
  int mVariant;
};

} // namespace TdOrv
