/*
 * Reads or writes one file through a C FILE, the mode being fixed at construction. A reading
 * stream owns its FILE, while a writing stream borrows the one held by the safe save in mSafe; the
 * destructor closes the former and commits the latter. A failed write sets mWriteFailed for good,
 * which turns queryStatus to 0 and keeps the destructor from committing.
 */
#include "COrvFileStream.h"

#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>
#ifdef _WIN32
#include <windows.h>
#endif

namespace TdOrv {
namespace {

#ifdef _WIN32
// The path is UTF-8: opened through its UTF-16 form.
std::FILE* openForReading(const std::string& path) {
  // Length -1 makes the count include the terminating zero, so even an empty path gives 1, and 0
  // means failure, such as malformed UTF-8.
  int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, nullptr, 0);
  if (n <= 0) return nullptr;
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.c_str(), -1, &wide[0], n) != n) return nullptr;
  return ::_wfopen(wide.c_str(), L"rb");
}
#else
std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }
#endif

} // namespace

COrvFileStream::COrvFileStream(const char* path, int forWriting) {
  if (path == nullptr) throw std::runtime_error("Unable to open file");
  mPath = path;
  // The file system takes UTF-8 names here, so the path opens as it is.
  if (forWriting != 0) {
    // A safe save: the file is put in place when the stream ends.
    mSafe.reset(new TdOrv::COrvSafeFile());
    std::string why;
    if (!mSafe->open(mPath, &why)) throw std::runtime_error("Unable to open file");
    // Borrowed from the safe save, so it must not be closed through mFile; the destructor tests
    // mSafe first for that reason.
    mFile = mSafe->file();
    return;
  }
  mFile = openForReading(mPath);
  if (mFile == nullptr) throw std::runtime_error("Unable to open file");
}

// A written file replaces the destination only when every write went through.
COrvFileStream::~COrvFileStream() {
  if (mSafe != nullptr) {
    if (!mWriteFailed) mSafe->commit(nullptr);
  } else if (mFile != nullptr) {
    std::fclose(mFile);
  }
}

std::size_t COrvFileStream::folderLength() const {
  // A stored path may carry backslashes; the slash is this platform's separator.
  std::string::size_type at = mPath.find_last_of("/\\");
  // One past the separator: "a/b.txt" gives 2, where the name starts, and a bare name gives 0.
  return at == std::string::npos ? 0 : at + 1;
}

bool COrvFileStream::getName(char* buffer, int size) {
  const char* name = mPath.c_str() + folderLength();
  std::size_t length = std::strlen(name);
  // The terminator needs room too, so a name of 5 characters takes a size of at least 6. A short
  // buffer is left untouched rather than given a cut name.
  if (buffer == nullptr || size <= 0 || length + 1 > static_cast<std::size_t>(size)) return false;
  std::memcpy(buffer, name, length + 1);
  return true;
}

COrvStream* COrvFileStream::openSecondary(const char* name, int forWriting) {
  if (name == nullptr) return nullptr;
  try {
    // From "/maps/a" the folder part is the first 6 characters, so the name "b" opens "/maps/b".
    std::string path = mPath.substr(0, folderLength()) + name;
    return new COrvFileStream(path.c_str(), forWriting);
  } catch (...) {
    return nullptr;
  }
}

// The stream must come from new, as in openSecondary, and may not be used after this call.
void COrvFileStream::release() { delete this; }

void COrvFileStream::setFileType(int, int) {}

int COrvFileStream::read(void* buffer, int count) {
  if (buffer == nullptr || count <= 0) return 0;
  return static_cast<int>(std::fread(buffer, 1, static_cast<std::size_t>(count), mFile));
}

void COrvFileStream::write(const void* data, int count) {
  if (count <= 0) return;
  // Null data counts as nothing written, so with a positive count it takes the failure path below.
  std::size_t written = data != nullptr ? std::fwrite(data, 1, static_cast<std::size_t>(count), mFile) : 0;
  if (written < static_cast<std::size_t>(count)) {
    mWriteFailed = true;
    error("Unable to write in file");
  }
}

int COrvFileStream::getPosition() {
  off_t position = ftello(mFile);
  // The offset may be wider than int; one beyond INT_MAX is reported and answered with -1 instead
  // of being cut.
  if (position < 0 || position > INT_MAX) {
    error("COrvFileStream::getPosition (Can't get pos)");
    return -1;
  }
  return static_cast<int>(position);
}

void COrvFileStream::setPosition(int position) {
  if (std::fseek(mFile, position, SEEK_SET) != 0) error("COrvFileStream::setPosition (Can't set pos)");
}

int COrvFileStream::queryStatus() { return mWriteFailed ? 0 : 1; }

void COrvFileStream::error(const char* text) {
  std::fputs(text, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

} // namespace TdOrv
