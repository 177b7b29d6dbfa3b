// The panorama link record of options files ("-link"):
//
//   flag index1 index2 direction1 direction2 Y|N Y|N zoom1 zoom2
//   vertical-pan1 vertical-pan2  5 hotspots (x y) of end 1  5 of end 2
#pragma once
#include "CVRPanoLink.h"

namespace TdOrv {

class CTokenReader;

class CVRPanoLinkIO {
public:
  CVRPanoLinkIO(CTokenReader* reader, int variant);
  void read(CVRPanoLink& link);

  static constexpr int kHotspots = 5;

private:
  CTokenReader* mReader;
  int mVariant;
};

} // namespace TdOrv
