#include "CVRPanoLinkIO.h"

#include "CTokenReader.h"
#include "OrvRaise.h"

namespace TdOrv {

CVRPanoLinkIO::CVRPanoLinkIO(CTokenReader* reader, int variant) : mReader(reader), mVariant(variant) {}

void CVRPanoLinkIO::read(CVRPanoLink& link) {
  if (!mReader) raiseError("Error in CVRPanoLinkIO::read()!");
  CTokenReader& in = *mReader;
  in.readInt();  // a flag of older renderers
  link.setIndex1(in.readInt());
  link.setIndex2(in.readInt());
  COrvVector direction1{}, direction2{};
  in.readVector(&direction1);
  in.readVector(&direction2);
  link.setDirection1(direction1);
  link.setDirection2(direction2);
  // Two Y/N words of older renderers; they must be words.
  std::string word;
  in.readWord(&word);
  in.readWord(&word);
  link.setZoom1(in.readDouble(nullptr));
  link.setZoom2(in.readDouble(nullptr));
  link.setVerticalPan1(in.readDouble(nullptr));
  link.setVerticalPan2(in.readDouble(nullptr));
  for (int end = 0; end < 2; ++end)
    for (int i = 0; i < kHotspots; ++i) {
      COrvVector2D hotspot{};
      hotspot.x = in.readDouble(nullptr);
      hotspot.y = in.readDouble(nullptr);
      if (end == 0)
        link.setHotspot1(i, hotspot);
      else
        link.setHotspot2(i, hotspot);
    }
  (void)mVariant;
}

} // namespace TdOrv
