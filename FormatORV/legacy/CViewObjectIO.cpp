/*
 * Reads one view object record in a single pass, handing values to the view as they arrive, so an
 * error raised midway leaves it partly filled.
 */
#include "CViewObjectIO.h"

#include "CTokenReader.h"
#include "OrvRaise.h"

namespace TdOrv {

CViewObjectIO::CViewObjectIO(CTokenReader* reader, int format) : mReader(reader), mFormat(format) {}

void CViewObjectIO::read(CViewObject& view) {
  // The constructor accepts a null reader, so the check has to come before the dereference below.
  if (!mReader) raiseError("Error in CViewObjectIO::read()!");
  CTokenReader& in = *mReader;
  std::string name;
  in.readText(&name);
  view.setName(name.c_str());
  view.setViewFlags(in.readInt());
  COrvVector center{};
  in.readVector(&center);
  view.setCenter(center);
  view.setRadius(in.readDouble(nullptr));
  view.mFocal = in.readDouble(nullptr);
  // Both angles are taken as ints, unlike the two starts further down, which are doubles.
  view.mHorizontalAngle = in.readInt();
  view.mVerticalAngle = in.readInt();
  view.setHorizontalStep(in.readInt());
  view.setVerticalStep(in.readInt());
  view.setHorizontalShift(in.readInt());
  view.setVerticalShift(in.readInt());
  view.setHorizontalStart(in.readDouble(nullptr));
  view.setVerticalStart(in.readDouble(nullptr));
  view.setOriginAngle(in.readInt());
  (void)mFormat;
}

} // namespace TdOrv
