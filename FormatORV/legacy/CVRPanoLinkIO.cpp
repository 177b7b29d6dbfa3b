/*
 * Fills a panorama link from one record, taking each value by its position alone, so a read that
 * is added, dropped or moved shifts everything after it.
 */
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
  // Both words are dropped, yet the calls must stay because they move the reader past them to the
  // zooms.
  in.readWord(&word);
  in.readWord(&word);
  link.mEnds[0].zoom = in.readDouble(nullptr);
  link.mEnds[1].zoom = in.readDouble(nullptr);
  link.mEnds[0].verticalPan = in.readDouble(nullptr);
  link.mEnds[1].verticalPan = in.readDouble(nullptr);
  // The array's own size sets how many pairs are consumed for each end.
  for (CVRPanoLink::CEnd& end : link.mEnds)
    for (COrvVector2D& hotspot : end.hotspots) {
      hotspot.x = in.readDouble(nullptr);
      hotspot.y = in.readDouble(nullptr);
    }
  (void)mVariant;
}

} // namespace TdOrv
