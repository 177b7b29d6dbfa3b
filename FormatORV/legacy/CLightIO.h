// The light record of the geometry database:
//
//   #name
//   position colour [target cone sharpness] flags...
//
// The cone gives the kind: below 0 the sun of the older formats, 0 a
// parallel light, above 0 a spot, no geometry a point light.
#pragma once
#include "CLight.h"

namespace TdOrv {

class CTokenReader;

class CLightIO {
public:
  CLightIO(CTokenReader* reader, int format);
  // Fills the light; the caller keeps it in its collection.
  void read(CLight& light);

  // Longest name a record may give.
  static constexpr int kMaxName = 1023;

private:
  void readName(CLight& light);
  // Leaves the stream at the "#" of the next record's name line.
  void placeBeforeNextRecord(int tokenStart);

  CTokenReader* mReader;
  int mFormat;
};

} // namespace TdOrv
