// The panorama node record of options files ("-pano"):
//
//   name position direction view-flags focal zoom vertical-pan link-count
#pragma once
#include "CVRPanorama.h"

namespace TdOrv {

class CTokenReader;

class CVRPanoramaIO {
public:
  CVRPanoramaIO(CTokenReader* reader, int variant);
  void read(CVRPanorama& node);

private:
  CTokenReader* mReader;
  int mVariant;
};

} // namespace TdOrv
