/*
 * Carries a document to or from the file at a host location. Reading uses a file object from the
 * host's file factory; writing goes to the FILE of the safe save mSafe, which is completed only
 * when close() commits it. release() closes a writing stream before deleting it. Once mWriteFailed
 * is set, later writes are dropped, and a close() that follows discards the save and answers
 * false.
 */
#include "GSOrvFileStream.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/stat.h>

#include "SaveFailure.h"

namespace VEL {
namespace {

IO::FileFactory* fileFactory() {
  // The factory is looked up by name at run time; a missing export gives null, which the
  // constructor refuses.
  auto getFactory = reinterpret_cast<IO::GetFactoryProc>(IO::GetLibraryExport("InputOutput", "GetFactory"));
  return getFactory != nullptr ? getFactory() : nullptr;
}

} // namespace

// Every mode other than kWrite opens for reading.
GSOrvFileStream::GSOrvFileStream(const IO::Location* location, int mode) : mMode(mode == kWrite ? kWrite : kRead) {
  mFactory = fileFactory();
  if (location == nullptr || mFactory == nullptr) throw std::runtime_error("Unable to open file");
  mLocation = *location;
  if (mMode == kWrite) {
    if (!location->IsLegal()) throw std::runtime_error("Unable to open file");
    mPath = location->ToFileSystemPath();
    std::string why;
    if (!mSafe.open(mPath, &why)) {
      // The reason is noted first, since the exception carries only a fixed text.
      noteSaveFailure("cannot write \"" + mPath + "\": " + why);
      throw std::runtime_error("Unable to open file");
    }
    return;
  }
  mFile = mFactory->CreateFile(*location, IO::File::Fail);
  if (mFile == nullptr) throw std::runtime_error("Unable to open file");
  if (mFile->GetStatus() != NoError || mFile->Open(IO::File::ReadMode) != NoError) {
    // The destructor does not run after a throwing constructor, so the file object goes back to
    // its factory here.
    mFactory->DestroyFile(mFile);
    mFile = nullptr;
    throw std::runtime_error("Unable to open file");
  }
}

GSOrvFileStream::~GSOrvFileStream() {
  if (mFile != nullptr) mFactory->DestroyFile(mFile);
  // Writing: without close() the save is given up by mSafe's destructor.
}

bool GSOrvFileStream::getName(char* buffer, int size) {
  IO::Name name;
  if (buffer == nullptr || size <= 0 || mLocation.GetLastLocalName(&name) != NoError) return false;
  if (name.GetLength() + 1 > static_cast<USize>(size)) return false;
  std::memcpy(buffer, name.ToCStr(), name.GetLength() + 1);
  return true;
}

TdOrv::COrvStream* GSOrvFileStream::openSecondary(const char* name, int mode) {
  if (name == nullptr) return nullptr;
  try {
    // Works on a copy, so this stream keeps its own location; only the last name is exchanged.
    IO::Location location = mLocation;
    if (location.SetLastLocalName(IO::Name(name)) != NoError) return nullptr;
    return new GSOrvFileStream(&location, mode);
  } catch (...) {
    return nullptr;
  }
}

void GSOrvFileStream::release() {
  // The result of close() is lost here. A caller who needs it calls close() first, and the second
  // call then does nothing more.
  if (mMode == kWrite) close();
  delete this;
}

void GSOrvFileStream::setFileType(int type, int creator) {
  // Only remembered here; close() applies both once the file is in place.
  mType = type;
  mCreator = creator;
  mTyped = true;
}

int GSOrvFileStream::read(void* buffer, int count) {
  if (mFile == nullptr || buffer == nullptr || count <= 0) return 0;
  USize got = 0;
  mFile->ReadBin(static_cast<char*>(buffer), static_cast<USize>(count), &got);
  return static_cast<int>(got);
}

void GSOrvFileStream::noteWriteError(int error) {
  // Only the first failure is noted, as later ones tend to follow from it. A missing error number
  // is reported as EIO.
  if (!mWriteFailed)
    noteSaveFailure("cannot write \"" + mPath + "\": " + TdOrv::OrvFileDetail::errorText(error ? error : EIO));
  mWriteFailed = true;
}

// After a failed write nothing more is written: the document is lost anyway.
void GSOrvFileStream::write(const void* data, int count) {
  if (count <= 0) return;
  std::FILE* file = mSafe.file();
  if (file == nullptr || data == nullptr) {
    mWriteFailed = true;
    return;
  }
  if (mWriteFailed) return;
  std::size_t put = std::fwrite(data, 1, static_cast<std::size_t>(count), file);
  // Counts the bytes of a partial write too; getPosition falls back on this sum.
  mWritten += put;
  if (put < static_cast<std::size_t>(count)) noteWriteError(errno);
}

int GSOrvFileStream::getPosition() {
  if (mMode == kWrite) {
    std::FILE* file = mSafe.file();
    // Only a save that replaces a file is asked for its offset; otherwise, or when the call fails,
    // the count of bytes written stands for the position.
    off_t at = file != nullptr && mSafe.replaces() ? ftello(file) : -1;
    return TdOrv::OrvFileDetail::narrowPosition(at >= 0 ? static_cast<unsigned long long>(at) : mWritten);
  }
  UInt64 position = 0;
  if (mFile == nullptr || mFile->GetPosition(&position) != NoError) return 0;
  return static_cast<int>(static_cast<UInt32>(position));
}

void GSOrvFileStream::setPosition(int position) {
  bool moved;
  if (mMode == kWrite) {
    std::FILE* file = mSafe.file();
    moved = file != nullptr && position >= 0 && fseeko(file, static_cast<off_t>(position), SEEK_SET) == 0;
  } else {
    // The sign is tested before the cast, which would turn -1 into a huge unsigned offset.
    moved = mFile != nullptr && position >= 0 && mFile->SetPosition(static_cast<UInt64>(position)) == NoError;
  }
  if (!moved) error("COrvFileStream::setPosition (Can't set pos)");
}

bool GSOrvFileStream::close() {
  if (mMode != kWrite) {
    bool closed = mFile == nullptr || mFile->Close() == NoError;
    return closed && !mWriteFailed;
  }
  // A repeated call gives the result of the first one without committing again.
  if (mClosed) return !mWriteFailed;
  mClosed = true;
  if (mWriteFailed) {
    mSafe.discard();
    return false;
  }
  // Asked before the commit ends the save, and needed after it.
  const bool replaced = mSafe.replaces();
  std::string why;
  if (!mSafe.commit(&why)) {
    noteSaveFailure("cannot write \"" + mPath + "\": " + why);
    mWriteFailed = true;
    return false;
  }
  // The type and creator belong to a file in the folder, not to a device.
  if (mTyped && replaced) {
    // A failure to set the type or creator does not change the result: the content is already in
    // place.
    IO::File placed(mLocation, IO::File::Fail);
    if (placed.GetStatus() == NoError)
      placed.SetTypeAndCreator(static_cast<GSType>(mType), static_cast<GSType>(mCreator));
  }
  return true;
}

void GSOrvFileStream::error(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

} // namespace VEL
