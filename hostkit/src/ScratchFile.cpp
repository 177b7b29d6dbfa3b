/*
 * Writes a file under a scratch name beside its target and renames it over the target once the
 * content is complete, so a failed write leaves the target as it was. Open comes first, then Write
 * as often as needed, then MakePermanent; the destructor removes a scratch that was not made
 * permanent.
 */
#include "IOUtilScratchFile.h"

#include <cstdio>
#include <new>

#include "HostFiles.h"
#include "TypeCreatorSidecar.h"

namespace IOUtil {

ScratchFile::ScratchFile(const IO::Location& target) : mTarget(target) {}

ScratchFile::~ScratchFile() {
  if (mFile == nullptr) return;
  mFile->Close();
  if (!mPermanent) std::remove(mScratch.ToFileSystemPath().c_str());
}

GSErrCode ScratchFile::Open() {
  if (mFile != nullptr) return NoError;
  IO::Name name;
  GSErrCode error = mTarget.GetLastLocalName(&name);
  if (error != NoError) return error;
  mScratch = mTarget;
  // A target named plan.txt is written as .~plan.txt.scratch beside it, so the later rename stays
  // within one folder.
  error = mScratch.SetLastLocalName(GS::String(".~") + name + GS::String(".scratch"));
  if (error != NoError) return error;
  std::unique_ptr<IO::File> file(new (std::nothrow) IO::File(mScratch, IO::File::Create));
  if (file == nullptr) return IO::AccessDenied;
  if ((error = file->GetStatus()) != NoError) return error;
  if ((error = file->Open(IO::File::WriteEmptyMode)) != NoError) {
    std::remove(mScratch.ToFileSystemPath().c_str());
    return error;
  }
  mFile = std::move(file);
  return NoError;
}

GSErrCode ScratchFile::Write(const char* data, USize n) {
  if (mFile == nullptr || mPermanent) return IO::NotOpened;
  return mFile->WriteBin(data, n);
}

GSErrCode ScratchFile::MakePermanent(GSType type, GSType creator) {
  if (mFile == nullptr || mPermanent) return IO::NotOpened;
  GSErrCode error = mFile->Close();
  std::string to = mTarget.ToFileSystemPath();
  if (error == NoError && !HostKit::replaceFile(mScratch.ToFileSystemPath(), to)) error = IO::AccessDenied;
  if (error != NoError) return error;
  // Set before the sidecar is written: the scratch name is already gone, so the destructor has
  // nothing to remove.
  mPermanent = true;
  return HostKit::writeTypeAndCreator(to, type, creator) ? NoError : IO::AccessDenied;
}

} // namespace IOUtil
