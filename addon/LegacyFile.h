// VEL::LegacyFile: one output file of the legacy export, written as a host
// scratch file beside its target and made permanent (Mac type "TEXT",
// creator "ORV2") only when all of it has been written. Until then the
// target is untouched; a scratch file never made permanent is removed.
#pragma once
#include "IOLocation.h"
#include "IOUtilScratchFile.h"
#include "LegacyText.h"

namespace VEL {

class LegacyFile : public LegacySink {
public:
  explicit LegacyFile(const IO::Location& target) : mScratch(target), mText(*this) {}

  // A scratch file that cannot be created deletes the target and raises GS::GeneralException.
  void open();
  LegacyText& text() { return mText; }
  // Writes what is buffered and makes the file permanent; a failed write or
  // a failed make-permanent deletes the target and raises GS::GeneralException.
  void finish();
  // Deletes the target (a file left from an earlier export).
  void removeTarget();
  const IO::Location& target() const { return mScratch.GetTarget(); }

  bool write(const char* data, std::size_t size) override;

private:
  IOUtil::ScratchFile mScratch;
  LegacyText mText;
};

} // namespace VEL
