/*
 * Fills a camera key from values that carry no names, so the order of the reads alone decides
 * which field gets which value; if a read throws midway, the fields already set keep their new
 * values.
 */
#include "CCamKeyIO.h"

#include "CTokenReader.h"
#include "OrvRaise.h"

namespace TdOrv {

CCamKeyIO::CCamKeyIO(CTokenReader* reader) : mReader(reader) {}

void CCamKeyIO::read(CCamKey& key) {
  if (!mReader) raiseError("No reader provided in CAnimationIO!");
  CTokenReader& in = *mReader;
  key.mPitch = in.readDouble(nullptr);
  key.mFocal = in.readDouble(nullptr);
  key.setKeyType(in.readInt());
  key.setFadingDuration(in.readInt());
  key.setFadingNbImages(in.readInt());
  key.setHorizontalAngle(in.readDouble(nullptr));
  key.setVerticalAngle(in.readDouble(nullptr));
  key.mAnticipation = in.readDouble(nullptr);
  key.setBezierSection(in.readInt());
  key.mBezierT = in.readDouble(nullptr);
  key.setBezierTransition(in.readInt());
  key.mBezierTransitionT = in.readDouble(nullptr);
  COrvVector target{};
  in.readVector(&target);
  key.setTarget(target);
}

} // namespace TdOrv
