/*
 * Serves the library's stream interface from a stdio file that may or may not be able to seek. For
 * a seekable file stdio keeps the position; for a pipe or terminal, read() copies the bytes it
 * hands out into a ring, and setPosition() only moves a counter back, so that the next read
 * replays them. Both ways share the widening and narrowing of 32-bit positions. fail() keeps the
 * first error, which stops further reads and seeks and makes close() return false, so a writer
 * must call close() to learn whether its data went out.
 */
#include "CFileStream.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace orvtool {
namespace {

constexpr std::uint64_t kLow32 = 0xFFFFFFFFull;
constexpr std::uint64_t kWrap = 0x100000000ull;

// The interface carries the low 32 bits of a position; the full position is
// the one with those bits nearest at or below the current one.
std::uint64_t widenPosition(std::uint64_t current, int position) {
  // With current 0x100000010 and position -16, the first try is 0x1FFFFFFF0, beyond current, so
  // one wrap is taken off, giving 0xFFFFFFF0. Below 4 GiB there is no wrap to take off, and a
  // target ahead of current stays as it is.
  std::uint64_t target = (current & ~kLow32) | static_cast<std::uint32_t>(position);
  if (target > current && target >= kWrap) target -= kWrap;
  return target;
}

int narrowPosition(std::uint64_t position) {
  // Bit 31 becomes the sign: 0x80000000 comes out as -2147483648, which widenPosition turns back.
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(position & kLow32)));
}

std::string systemError(int error) { return std::strerror(error); }

// A name of `directory` equal to `name` but for the case of ASCII letters
// (documents from Windows name their database files without regard to case).
std::string findIgnoringCase(const std::string& directory, const std::string& name) {
  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (!dir) return std::string();
  std::string found;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

} // namespace

CFileStream::CFileStream(std::string path, std::FILE* file, bool owned, bool forWriting)
    : mPath(std::move(path)),
      mFile(file),
      mOwned(owned),
      mForWriting(forWriting),
      mSeekable(false),
      mFailed(false),
      mPosition(0),
      mFetched(0) {
  // Regular files and block devices can seek; when fstat fails, the stream falls back on the
  // look-back window.
  struct stat info;
  if (fstat(fileno(file), &info) == 0) mSeekable = S_ISREG(info.st_mode) || S_ISBLK(info.st_mode);
}

CFileStream* CFileStream::open(const std::string& path, bool forWriting, std::string* error) {
  if (path == "-") return new CFileStream(path, forWriting ? stdout : stdin, false, forWriting);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), forWriting ? "wb" : "rb");
  if (!file) {
    if (error) *error = systemError(errno ? errno : ENOENT);
    return nullptr;
  }
  struct stat info;
  // Opening a directory for reading can succeed, so it is turned away here and not at the first
  // read.
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    if (error) *error = systemError(EISDIR);
    return nullptr;
  }
  return new CFileStream(path, file, true, forWriting);
}

CFileStream::~CFileStream() { close(); }

void CFileStream::fail(const std::string& text) {
  if (!mFailed) mError = text;
  mFailed = true;
}

bool CFileStream::close() {
  if (mFile) {
    if (mOwned) {
      // fclose writes out what is still buffered, so a full disk may show up only here. For a file
      // that was only read, its result does not matter.
      if (std::fclose(mFile) != 0 && mForWriting) fail("write error: " + systemError(errno));
    } else if (mForWriting && std::fflush(mFile) != 0) {
      fail("write error: " + systemError(errno));
    }
    mFile = nullptr;
  }
  return !mFailed;
}

std::string CFileStream::directory() const {
  if (mPath == "-") return std::string();
  std::string::size_type slash = mPath.rfind('/');
  return slash == std::string::npos ? std::string() : mPath.substr(0, slash + 1);
}

bool CFileStream::getName(char* buffer, int size) {
  std::string::size_type slash = mPath.rfind('/');
  std::string name = slash == std::string::npos ? mPath : mPath.substr(slash + 1);
  // The name and its terminating null must fit: a name of 8 characters needs a size of 9.
  // Otherwise the buffer is left untouched.
  if (!buffer || size < 1 || name.size() >= static_cast<std::size_t>(size)) return false;
  std::memcpy(buffer, name.c_str(), name.size() + 1);
  return true;
}

TdOrv::COrvStream* CFileStream::openSecondary(const char* name, int forWriting) {
  mSecondaryError.clear();
  std::string base = name ? name : "";
  // Only a file beside this one: drop any directory part, either separator.
  std::string::size_type separator = base.find_last_of("/\\");
  if (separator != std::string::npos) base.erase(0, separator + 1);
  if (base.empty() || base == "." || base == "..") {
    mSecondaryError = std::string("invalid file name \"") + (name ? name : "") + "\"";
    return nullptr;
  }
  std::string dir = directory();
  if (dir.empty() && base == "-") dir = "./";  // a file named "-", not standard input
  std::string error;
  CFileStream* stream = open(dir + base, forWriting != 0, &error);
  // The exact name has precedence. The search without regard to case is for reading only, so a
  // write creates the name as given.
  if (!stream && !forWriting) {
    std::string other = findIgnoringCase(dir, base);
    if (!other.empty()) stream = open(dir + other, false, &error);
  }
  if (!stream) mSecondaryError = dir + base + ": " + error;
  return stream;
}

int CFileStream::read(void* buffer, int size) {
  if (!mFile || mFailed || mForWriting || !buffer || size <= 0) return 0;
  unsigned char* out = static_cast<unsigned char*>(buffer);
  const std::size_t wanted = static_cast<std::size_t>(size);
  if (mSeekable) {
    std::size_t n = std::fread(out, 1, wanted, mFile);
    if (n < wanted && std::ferror(mFile)) fail("read error: " + systemError(errno));
    return static_cast<int>(n);
  }
  // Bytes the caller went back over are replayed first; only when they run out, with mPosition
  // equal to mFetched, is the file read for the rest.
  std::size_t got = 0;
  while (got < wanted && mPosition < mFetched) out[got++] = mWindow[mPosition++ % kLookBack];
  if (got < wanted) {
    std::size_t n = std::fread(out + got, 1, wanted - got, mFile);
    if (n < wanted - got && std::ferror(mFile)) fail("read error: " + systemError(errno));
    if (mWindow.empty()) mWindow.resize(kLookBack);
    // Byte k of the input lives at k % kLookBack. When n exceeds the window, later bytes overwrite
    // earlier ones, leaving the last kLookBack.
    for (std::size_t i = 0; i < n; ++i) mWindow[(mFetched + i) % kLookBack] = out[got + i];
    mFetched += n;
    mPosition = mFetched;
    got += n;
  }
  return static_cast<int>(got);
}

void CFileStream::write(const void* data, int size) {
  if (!mFile || !mForWriting || !data || size <= 0) return;
  std::size_t n = std::fwrite(data, 1, static_cast<std::size_t>(size), mFile);
  if (n < static_cast<std::size_t>(size)) fail("write error: " + systemError(errno));
  if (!mSeekable) mPosition = mFetched += n;
}

int CFileStream::getPosition() {
  if (!mFile) return -1;
  if (!mSeekable) return narrowPosition(mPosition);
  off_t position = ftello(mFile);
  if (position < 0) {
    fail("cannot get the position: " + systemError(errno));
    return -1;
  }
  return narrowPosition(static_cast<std::uint64_t>(position));
}

void CFileStream::setPosition(int position) {
  if (!mFile || mFailed) return;
  std::uint64_t current = mPosition;
  if (mSeekable) {
    off_t now = ftello(mFile);
    if (now < 0) {
      fail("cannot get the position: " + systemError(errno));
      return;
    }
    current = static_cast<std::uint64_t>(now);
  }
  // Below 2 GiB no position the stream gave out is negative.
  if (position < 0 && current < kWrap / 2) {
    fail("cannot go to position " + std::to_string(position));
    return;
  }
  std::uint64_t target = widenPosition(current, position);
  if (mSeekable) {
    if (fseeko(mFile, static_cast<off_t>(target), SEEK_SET) != 0)
      fail("cannot go to byte " + std::to_string(target) + ": " + systemError(errno));
    return;
  }
  if (target == mPosition) return;
  // Only bytes already fetched and still in the ring can be revisited: after 3000000 bytes the
  // lowest target is 3000000 - 1048576 = 1951424. A stream being written that cannot seek accepts
  // only its current position.
  if (mForWriting || target > mFetched || mFetched - target > kLookBack) {
    fail("cannot go back to byte " + std::to_string(target) + " (the input cannot seek that far)");
    return;
  }
  mPosition = target;
}

} // namespace orvtool
