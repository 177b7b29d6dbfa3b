/*
 * Collects one output in a scratch file and makes it permanent at the end, deleting the target on
 * failure.
 */
#include "LegacyFile.h"

#include "GSException.h"
#include "IOFileSystem.h"

namespace VEL {

void LegacyFile::open() {
  if (mScratch.Open() != NoError) {
    removeTarget();
    throw GS::GeneralException();
  }
}

bool LegacyFile::write(const char* data, std::size_t size) {
  return mScratch.Write(data, static_cast<USize>(size)) == NoError;
}

void LegacyFile::finish() {
  bool written = mText.flush();
  // A failed flush skips MakePermanent, so a file missing its last buffered text never becomes
  // permanent.
  if (!written || mScratch.MakePermanent(GSTypeCode("TEXT"), GSTypeCode("ORV2")) != NoError) {
    removeTarget();
    throw GS::GeneralException();
  }
}

void LegacyFile::removeTarget() {
  if (IO::fileSystem.Exists(mScratch.GetTarget())) IO::fileSystem.Delete(mScratch.GetTarget());
}

} // namespace VEL
