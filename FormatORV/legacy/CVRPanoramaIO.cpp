#include "CVRPanoramaIO.h"

#include "CTokenReader.h"
#include "OrvRaise.h"

namespace TdOrv {

CVRPanoramaIO::CVRPanoramaIO(CTokenReader* reader, int variant) : mReader(reader), mVariant(variant) {}

void CVRPanoramaIO::read(CVRPanorama& node) {
  if (!mReader) raiseError("Error in CVRPanoramaIO::read()!");
  CTokenReader& in = *mReader;
  std::string name;
  in.readText(&name);
  node.setName(name.c_str());
  COrvVector position{}, direction{};
  in.readVector(&position);
  in.readVector(&direction);
  node.setPosition(position);
  node.setDirection(direction);
  node.setViewFlags(in.readInt());
  node.mFocal = in.readDouble(nullptr);
  node.mZoom = in.readDouble(nullptr);
  node.mVerticalPan = in.readDouble(nullptr);
  // The number of links the node had; the links themselves are records of their own.
  node.setNbLinks(in.readInt());
  (void)mVariant;
}

} // namespace TdOrv
