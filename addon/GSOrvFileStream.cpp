/*
 * Implements the library's stream on a file object of the host, obtained from a factory that is
 * looked up by name at run time. The constructor either leaves an open file or throws, and the
 * destructor gives the file back to the same factory. Because write answers nothing, a failure
 * there is remembered and reported by close, so a writer must call close to learn whether its data
 * arrived.
 */
#include "GSOrvFileStream.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace VEL {
namespace {

IO::FileFactory* fileFactory() {
  auto getFactory = reinterpret_cast<IO::GetFactoryProc>(IO::GetLibraryExport("InputOutput", "GetFactory"));
  return getFactory != nullptr ? getFactory() : nullptr;
}

} // namespace

// A mode other than kWrite means reading. Writing may create the file and starts it empty; reading
// requires that it exists.
GSOrvFileStream::GSOrvFileStream(const IO::Location* location, int mode) : mMode(mode == kWrite ? kWrite : kRead) {
  mFactory = fileFactory();
  if (location == nullptr || mFactory == nullptr) throw std::runtime_error("Unable to open file");
  mFile = mFactory->CreateFile(*location, mMode == kWrite ? IO::File::Create : IO::File::Fail);
  if (mFile == nullptr) throw std::runtime_error("Unable to open file");
  if (mFile->GetStatus() != NoError || mFile->Open(mMode == kWrite ? IO::File::WriteEmptyMode : IO::File::ReadMode) != NoError) {
    // The destructor does not run when a constructor throws, so the file must be given back here.
    mFactory->DestroyFile(mFile);
    mFile = nullptr;
    throw std::runtime_error("Unable to open file");
  }
}

GSOrvFileStream::~GSOrvFileStream() {
  if (mFile != nullptr) mFactory->DestroyFile(mFile);
}

bool GSOrvFileStream::getName(char* buffer, int size) {
  IO::Name name;
  if (buffer == nullptr || size <= 0 || mFile->GetLocation().GetLastLocalName(&name) != NoError) return false;
  // The terminator needs room too: a name of length 31 takes a buffer of 32. A longer name is
  // refused, not cut.
  if (name.GetLength() + 1 > static_cast<USize>(size)) return false;
  std::memcpy(buffer, name.ToCStr(), name.GetLength() + 1);
  return true;
}

TdOrv::COrvStream* GSOrvFileStream::openSecondary(const char* name, int mode) {
  if (name == nullptr) return nullptr;
  try {
    IO::Location location = mFile->GetLocation();
    // Replacing the last name in a local location leads to a file beside this one.
    if (location.SetLastLocalName(IO::Name(name)) != NoError) return nullptr;
    return new GSOrvFileStream(&location, mode);
  } catch (...) {
    // The constructor throws when the file cannot be opened; callers of this method get null
    // instead.
    return nullptr;
  }
}

// The stream must have been created with new, as openSecondary does, and must not be used
// afterwards.
void GSOrvFileStream::release() { delete this; }

void GSOrvFileStream::setFileType(int type, int creator) {
  if (mFile != nullptr) mFile->SetTypeAndCreator(static_cast<GSType>(type), static_cast<GSType>(creator));
}

int GSOrvFileStream::read(void* buffer, int count) {
  if (mFile == nullptr || buffer == nullptr || count <= 0) return 0;
  USize got = 0;
  mFile->ReadBin(static_cast<char*>(buffer), static_cast<USize>(count), &got);
  return static_cast<int>(got);
}

void GSOrvFileStream::write(const void* data, int count) {
  if (count <= 0) return;
  if (mFile == nullptr || data == nullptr ||
      mFile->WriteBin(static_cast<const char*>(data), static_cast<USize>(count)) != NoError)
    mWriteFailed = true;
}

int GSOrvFileStream::getPosition() {
  UInt64 position = 0;
  if (mFile == nullptr || mFile->GetPosition(&position) != NoError) return 0;
  return static_cast<int>(static_cast<UInt32>(position));
}

void GSOrvFileStream::setPosition(int position) {
  // A negative position is refused before the cast, which would turn it into a huge unsigned one.
  if (mFile == nullptr || position < 0 || mFile->SetPosition(static_cast<UInt64>(position)) != NoError)
    error("COrvFileStream::setPosition (Can't set pos)");
}

bool GSOrvFileStream::close() {
  if (mFile == nullptr) return !mWriteFailed;
  bool closed = mFile->Close() == NoError;
  // An earlier failed write makes the answer false even when closing succeeds.
  return closed && !mWriteFailed;
}

void GSOrvFileStream::error(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

} // namespace VEL
