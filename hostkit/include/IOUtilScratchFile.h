// IOUtil::ScratchFile (GSUtils): a file written in full beside its target and
// then made permanent, which replaces the target. Unless made permanent, the
// scratch file is removed when the object goes.
#pragma once
#include <memory>

#include "GSTypes.h"
#include "HostKitExport.h"
#include "IOFile.h"

namespace IOUtil {

class HOSTKIT_API ScratchFile {
public:
  explicit ScratchFile(const IO::Location& target);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Creates the scratch file and opens it for writing.
  GSErrCode Open();
  // The open scratch file, or null.
  IO::File* GetFile() { return mFile.get(); }
  GSErrCode Write(const char* data, USize n);
  // Closes the file, puts it in the target's place and sets its type and creator.
  GSErrCode MakePermanent(GSType type, GSType creator);
  const IO::Location& GetTarget() const { return mTarget; }
  const IO::Location& GetScratchLocation() const { return mScratch; }

private:
  IO::Location mTarget;
  IO::Location mScratch;
  std::unique_ptr<IO::File> mFile;
  bool mPermanent = false;
};

} // namespace IOUtil
