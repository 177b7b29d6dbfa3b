// The camera record of options files ("-acam"):
//
//   name position target vector vector clearness-point view-flags
//   [depth-of-field-type clearness-distance-inverse] roll focal clearness-size-inverse
//
// A view-flags value of exactly 300.0 comes from a writer that dropped the
// space after the flags: the flags are then 3 and the two depth-of-field
// values are absent. Format 1 reads the same values and keeps only the first
// ones (name, position, target, flags).
#pragma once
#include "CCamera.h"

namespace TdOrv {

class CTokenReader;

class CCameraIO {
public:
  CCameraIO(CTokenReader* reader, int format);
  void read(CCamera& camera);

private:
  CTokenReader* mReader;
  int mFormat;
};

} // namespace TdOrv
