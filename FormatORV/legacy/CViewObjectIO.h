// The view object record of options files ("-view_object"):
//
//   name view-flags center radius focal horizontal-angle vertical-angle
//   horizontal-step vertical-step horizontal-shift vertical-shift
//   horizontal-start vertical-start origin-angle
#pragma once
#include "CViewObject.h"

namespace TdOrv {

class CTokenReader;

class CViewObjectIO {
public:
  CViewObjectIO(CTokenReader* reader, int format);
  void read(CViewObject& view);

private:
  CTokenReader* mReader;
  int mFormat;
};

} // namespace TdOrv
