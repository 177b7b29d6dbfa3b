/*
 * Gives the exporter write-only streams backed by COrvSafeFile objects, whose fate is decided
 * after the streams are gone. Open() creates a stream, deleting it moves its file into the pending
 * list through adopt(), and commitAll() or discardAll() then settles the whole list. The first
 * error is kept in mError and turns a later commit into a discard. Streams must therefore be
 * deleted before commitAll(), and while this object still exists, since each holds a reference to
 * it.
 */
#include "CSafeIOSystem.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include <assimp/IOStream.hpp>

namespace orvtool {
namespace {

// Writes to a temporary file; when deleted, hands the file to its system.
class CSafeWriteStream : public Assimp::IOStream {
public:
  CSafeWriteStream(CSafeIOSystem& system, std::string path) : mSystem(system), mPath(std::move(path)) {}
  ~CSafeWriteStream() override {
    if (mFile->file()) std::fflush(mFile->file());
    mSystem.adopt(std::move(mFile), mPath, mFailed);
  }
  bool open(std::string* error) { return mFile->open(mPath, error); }
  size_t Read(void*, size_t, size_t) override { return 0; }
  size_t Write(const void* buffer, size_t size, size_t count) override {
    if (!mFile->file() || size == 0) return 0;
    size_t written = std::fwrite(buffer, size, count, mFile->file());
    // A short write marks the stream, and adopt() turns the mark into an error that stops the
    // commit.
    if (written < count) mFailed = true;
    return written;
  }
  aiReturn Seek(size_t offset, aiOrigin origin) override {
    int whence = origin == aiOrigin_SET ? SEEK_SET : origin == aiOrigin_CUR ? SEEK_CUR : SEEK_END;
    return mFile->file() && fseeko(mFile->file(), static_cast<off_t>(offset), whence) == 0 ? aiReturn_SUCCESS
                                                                                          : aiReturn_FAILURE;
  }
  size_t Tell() const override {
    off_t at = mFile->file() ? ftello(mFile->file()) : -1;
    return at < 0 ? 0 : static_cast<size_t>(at);
  }
  size_t FileSize() const override {
    struct stat info;
    if (!mFile->file()) return 0;
    // fstat sees only what has left the stdio buffer, so buffered bytes are flushed before
    // measuring.
    std::fflush(mFile->file());
    return ::fstat(fileno(mFile->file()), &info) == 0 ? static_cast<size_t>(info.st_size) : 0;
  }
  void Flush() override {
    if (mFile->file() && std::fflush(mFile->file()) != 0) mFailed = true;
  }

private:
  CSafeIOSystem& mSystem;
  std::string mPath;
  std::unique_ptr<TdOrv::COrvSafeFile> mFile{new TdOrv::COrvSafeFile()};
  bool mFailed = false;
};

} // namespace

bool CSafeIOSystem::Exists(const char* path) const {
  struct stat info;
  return path && ::stat(path, &info) == 0;
}

Assimp::IOStream* CSafeIOSystem::Open(const char* path, const char* mode) {
  if (!path || !mode || !std::strchr(mode, 'w')) return nullptr;  // the exporter only writes
  std::unique_ptr<CSafeWriteStream> stream(new CSafeWriteStream(*this, path));
  std::string why;
  if (!stream->open(&why)) {
    // Recorded before the stream is destroyed: its destructor still adopts the unopened file, and
    // the error makes commitAll() discard it.
    if (mError.empty()) mError = std::string(path) + ": " + why;
    return nullptr;
  }
  return stream.release();
}

void CSafeIOSystem::Close(Assimp::IOStream* stream) { delete stream; }

void CSafeIOSystem::adopt(std::unique_ptr<TdOrv::COrvSafeFile> file, const std::string& path, bool failed) {
  if (failed && mError.empty()) mError = path + ": the file could not be written completely";
  mPending.push_back({std::move(file), path});
}

bool CSafeIOSystem::commitAll() {
  for (CPending& pending : mPending) {
    std::string why;
    // Checked anew for each file, so a failed commit discards the files after it.
    if (!mError.empty()) pending.file->discard();
    else if (!pending.file->commit(&why)) mError = pending.path + ": " + why;
  }
  mPending.clear();
  return mError.empty();
}

void CSafeIOSystem::discardAll() {
  for (CPending& pending : mPending) pending.file->discard();
  mPending.clear();
}

CSafeIOSystem::~CSafeIOSystem() { discardAll(); }

} // namespace orvtool
