// Ready-made streams for clients of the library, header-only (nothing here is
// exported by the library):
//
//   COrvSafeFile      writes a file so that it is complete or not there at all
//   COrvDiskStream    a COrvStream over a file of the file system ("-" is
//                     standard input or output), saving through COrvSafeFile
//   COrvMemoryStream  a COrvStream over bytes in memory
//
// Saving: a regular file (or a path where nothing is yet) is written to a
// temporary file in the same folder, which replaces the destination only once
// everything was written, flushed and closed; a failure or a save that is
// given up removes the temporary file and leaves the destination as it was.
// A symbolic link is followed to its final target, which is replaced the same
// way (the link stays). Devices and pipes are written directly and are never
// removed or replaced. On Windows links are not followed, and the replacing
// file gets the folder's default permissions.
#pragma once
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#endif

#include "COrvStream.h"

namespace TdOrv {

namespace OrvFileDetail {

#if defined(_WIN32)
// Files are opened without line-end translation; descriptors are not inherited.
constexpr int kOpenFlags = O_BINARY | O_NOINHERIT;
#else
constexpr int kOpenFlags = O_CLOEXEC;
#endif

inline std::string errorText(int error) {
  char buffer[256];
  buffer[0] = '\0';
#if defined(_WIN32)
  const char* text = strerror_s(buffer, sizeof buffer, error) == 0 ? buffer : "";
#elif defined(__GLIBC__) && defined(_GNU_SOURCE)
  const char* text = strerror_r(error, buffer, sizeof buffer);
#else
  const char* text = strerror_r(error, buffer, sizeof buffer) == 0 ? buffer : "";
#endif
  if (text == nullptr || *text == '\0') return "error #" + std::to_string(error);
  return text;
}

// The folder part of a path, with its final separator ("" when there is none).
inline std::string folderOf(const std::string& path) {
#if defined(_WIN32)
  std::string::size_type slash = path.find_last_of("/\\");
#else
  std::string::size_type slash = path.rfind('/');
#endif
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Follows symbolic links from `path` to the first name that is no link (it may
// not exist yet). False with errno set when a link cannot be read or links
// loop.
inline bool followLinks(const std::string& path, std::string* target) {
#if defined(_WIN32)
  *target = path;
  return true;
#else
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (::lstat(current.c_str(), &info) != 0) {
      if (errno != ENOENT) return false;
      *target = current;
      return true;
    }
    if (!S_ISLNK(info.st_mode)) {
      *target = current;
      return true;
    }
    std::vector<char> buffer(256);
    ssize_t length;
    while ((length = ::readlink(current.c_str(), buffer.data(), buffer.size())) >= 0 &&
           static_cast<std::size_t>(length) == buffer.size())
      buffer.resize(buffer.size() * 2);
    if (length < 0) return false;
    if (length == 0) {
      errno = ENOENT;
      return false;
    }
    std::string link(buffer.data(), static_cast<std::size_t>(length));
    current = link[0] == '/' ? link : folderOf(current) + link;
  }
  errno = ELOOP;
  return false;
#endif
}

// Position of a stream and moving it, in 64 bits on every platform.
inline long long tell(std::FILE* file) {
#if defined(_WIN32)
  return _ftelli64(file);
#else
  return static_cast<long long>(ftello(file));
#endif
}

inline int seek(std::FILE* file, std::uint64_t position) {
#if defined(_WIN32)
  return _fseeki64(file, static_cast<long long>(position), SEEK_SET);
#else
  return fseeko(file, static_cast<off_t>(position), SEEK_SET);
#endif
}

// Writes a file's data through to the disk.
inline int syncFile(int fd) {
#if defined(_WIN32)
  return _commit(fd);
#else
  return ::fsync(fd);
#endif
}

// Puts `from` in the place of `to`, replacing a file there.
inline int replaceFile(const std::string& from, const std::string& to) {
#if defined(_WIN32)
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
  return -1;
#else
  return std::rename(from.c_str(), to.c_str());
#endif
}

// Low 32 bits of a 64-bit position, as the int positions of COrvStream carry them.
inline int narrowPosition(std::uint64_t position) {
  return static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(position & 0xFFFFFFFFull)));
}

// The full position whose low 32 bits are `position`, nearest at or below `current`.
inline std::uint64_t widenPosition(std::uint64_t current, int position) {
  const std::uint64_t wrap = 0x100000000ull;
  std::uint64_t target = (current & ~0xFFFFFFFFull) | static_cast<std::uint32_t>(position);
  if (target > current && target >= wrap) target -= wrap;
  return target;
}

} // namespace OrvFileDetail

// A file being written safely (see the top of this header).
class COrvSafeFile {
public:
  COrvSafeFile() = default;
  // Gives the save up unless it was committed.
  ~COrvSafeFile() { discard(); }
  COrvSafeFile(const COrvSafeFile&) = delete;
  COrvSafeFile& operator=(const COrvSafeFile&) = delete;

  // Opens `path` for writing; false with the reason in `error`.
  bool open(const std::string& path, std::string* error) {
    discard();
    std::string target;
    if (path.empty()) return fail(ENOENT, error);
    if (!OrvFileDetail::followLinks(path, &target)) return fail(errno, error);
    struct stat info;
    bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return fail(errno, error);
    if (exists && S_ISDIR(info.st_mode)) return fail(EISDIR, error);
    if (exists && !S_ISREG(info.st_mode)) {
      // A device, a pipe or a socket: written in place, never replaced.
#if defined(_WIN32)
      int fd = ::open(target.c_str(), O_WRONLY | OrvFileDetail::kOpenFlags);
#else
      int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
#endif
      if (fd < 0) return fail(errno, error);
      return attach(fd, target, std::string(), error);
    }
    std::string folder = OrvFileDetail::folderOf(target);
    std::string name = target.substr(folder.size());
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
      std::string temporary = folder + "." + name + "." + std::to_string(::getpid()) + "-" +
                              std::to_string(nextNumber()) + ".tmp";
      int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | OrvFileDetail::kOpenFlags, 0666);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return fail(errno, error);
      }
#if !defined(_WIN32)
      if (exists) {
        // The new file keeps the owner and permissions of the one it replaces.
        if (::fchown(fd, info.st_uid, info.st_gid) != 0) {
          // Only the group may change for an ordinary user; the mode still follows.
        }
        ::fchmod(fd, info.st_mode & 07777);
      }
#endif
      return attach(fd, target, temporary, error);
    }
    return fail(EEXIST, error);
  }

  // The open file, null when none is open.
  std::FILE* file() const { return mFile; }
  // The file that is written in the end (links followed).
  const std::string& target() const { return mTarget; }
  // True when the destination is replaced only on commit (a regular file).
  bool replaces() const { return !mTemporary.empty(); }

  // Flushes and closes the file and puts it under the destination's name.
  // False with the reason in `error` (the temporary file is then removed).
  bool commit(std::string* error) {
    if (!mFile) return fail(EBADF, error);
    std::FILE* file = mFile;
    mFile = nullptr;
    int failure = 0;
    if (std::fflush(file) != 0 || std::ferror(file)) failure = errno ? errno : EIO;
    if (!failure && replaces() && OrvFileDetail::syncFile(fileno(file)) != 0) failure = errno;
    if (std::fclose(file) != 0 && !failure) failure = errno ? errno : EIO;
    if (!failure && replaces() && OrvFileDetail::replaceFile(mTemporary, mTarget) != 0) failure = errno;
    if (failure) {
      removeTemporary();
      return fail(failure, error);
    }
    if (replaces()) syncFolder();
    mTemporary.clear();
    return true;
  }

  // Gives the save up: closes the file and removes the temporary file; the
  // destination stays as it was.
  void discard() {
    if (mFile) std::fclose(mFile);
    mFile = nullptr;
    removeTemporary();
  }

private:
  // Names taken by files a killed process left behind are skipped (O_EXCL).
  static unsigned long nextNumber() {
    static std::atomic<unsigned long> counter{0};
    return ++counter;
  }

  bool attach(int fd, const std::string& target, const std::string& temporary, std::string* error) {
    mFile = ::fdopen(fd, "wb");
    if (!mFile) {
      int failure = errno;
      ::close(fd);
      if (!temporary.empty()) ::unlink(temporary.c_str());
      return fail(failure, error);
    }
    mTarget = target;
    mTemporary = temporary;
    return true;
  }

  void removeTemporary() {
    if (!mTemporary.empty()) ::unlink(mTemporary.c_str());
    mTemporary.clear();
  }

  void syncFolder() const {
#if defined(_WIN32)
    // The move was written through; Windows has no folder to flush.
#else
    std::string folder = OrvFileDetail::folderOf(mTarget);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
  }

  static bool fail(int failure, std::string* error) {
    if (error) *error = OrvFileDetail::errorText(failure ? failure : EIO);
    return false;
  }

  std::FILE* mFile = nullptr;
  std::string mTarget;
  std::string mTemporary;  // empty when the target is written in place
};

// A COrvStream over a file. Reading: a file that cannot seek (a pipe, a
// terminal) is served from a look-back window of the bytes read last, since
// the library only goes back to positions it noted shortly before. Positions
// are 64-bit inside; the int positions of the interface carry their low 32
// bits, so files beyond 2 GiB still read. Writing goes through COrvSafeFile:
// close() makes the file permanent and says whether it could; release(), the
// ordinary end of a COrvStream, does the same when nothing failed. A stream
// deleted without either (a write given up, an exception on the way) leaves
// the destination untouched.
// The ninth operation, queryStatus, answers 0 once a read, write or seek failed.
class COrvDiskStream : public COrvStream {
public:
  // Size of the look-back window of files that cannot seek.
  static constexpr std::size_t kLookBack = 1024 * 1024;

  // A new stream on `path` ("-": standard input or output); null when it
  // cannot be opened, with the reason in `error`. Release it or delete it.
  static COrvDiskStream* create(const std::string& path, bool forWriting, std::string* error) {
    COrvDiskStream* stream = new COrvDiskStream();
    if (!stream->open(path, forWriting, error)) {
      delete stream;
      return nullptr;
    }
    return stream;
  }

  COrvDiskStream() = default;
  ~COrvDiskStream() override { discard(); }
  COrvDiskStream(const COrvDiskStream&) = delete;
  COrvDiskStream& operator=(const COrvDiskStream&) = delete;

  // Opens `path` for reading or writing; false with the reason in `error`.
  bool open(const std::string& path, bool forWriting, std::string* error) {
    discard();
    mPath = path;
    mForWriting = forWriting;
    mFailed = false;
    mError.clear();
    mPosition = mFetched = 0;
    mWindow.clear();
    if (path == "-") {
      mFile = forWriting ? stdout : stdin;
#if defined(_WIN32)
      _setmode(_fileno(mFile), O_BINARY);  // the bytes as they are, no line-end translation
#endif
      mOwned = false;
    } else if (forWriting) {
      if (!mSafe.open(path, error)) return false;
      mFile = mSafe.file();
      mOwned = true;
    } else {
      errno = 0;
      mFile = std::fopen(path.c_str(), "rb");
      if (!mFile) {
        if (error) *error = OrvFileDetail::errorText(errno ? errno : ENOENT);
        return false;
      }
      struct stat info;
      if (::fstat(fileno(mFile), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(mFile);
        mFile = nullptr;
        if (error) *error = OrvFileDetail::errorText(EISDIR);
        return false;
      }
      mOwned = true;
    }
    struct stat info;
    mSeekable = ::fstat(fileno(mFile), &info) == 0 && (S_ISREG(info.st_mode) || S_ISBLK(info.st_mode));
    return true;
  }

  // Reading: closes the file. Writing: flushes and closes it and makes it the
  // destination. False when that or an earlier read, write or seek failed
  // (see error()); a failed write leaves the destination untouched.
  bool close() {
    if (!mFile) return !mFailed;
    std::FILE* file = mFile;
    mFile = nullptr;
    if (!mForWriting) {
      if (mOwned) std::fclose(file);
    } else if (!mOwned) {
      if (std::fflush(file) != 0 || std::ferror(file)) fail("write error: " + writeErrorText(errno));
    } else if (mFailed) {
      mSafe.discard();
    } else {
      std::string why;
      if (!mSafe.commit(&why)) fail("write error: " + why);
    }
    return !mFailed;
  }

  // Gives a write up (the destination stays as it was) or closes a read.
  void discard() {
    if (!mFile) return;
    if (mForWriting && mOwned) mSafe.discard();
    else if (mOwned) std::fclose(mFile);
    else if (mForWriting) std::fflush(mFile);
    mFile = nullptr;
  }

  // The first failure of a read, write, seek or close; empty when none.
  const std::string& error() const { return mError; }
  const std::string& path() const { return mPath; }
  bool forWriting() const { return mForWriting; }
  // The full 64-bit position of the next byte.
  std::uint64_t position64() {
    if (!mFile) return 0;
    if (!mSeekable) return mPosition;
    long long position = OrvFileDetail::tell(mFile);
    return position < 0 ? 0 : static_cast<std::uint64_t>(position);
  }

  bool getName(char* buffer, int size) override {
    std::string::size_type slash = mPath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? mPath : mPath.substr(slash + 1);
    if (!buffer || size < 1 || name.size() >= static_cast<std::size_t>(size)) return false;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return true;
  }

  // Opens the file `name` in this stream's folder: the secondary file of a
  // legacy document (its geometry database). Any folder part of the name is
  // dropped, so a document cannot reach files elsewhere; for reading, a name
  // that differs only in the case of ASCII letters is found too (documents
  // from Windows name their files without regard to case). Null when it
  // cannot be opened, with the reason in secondaryError().
  COrvStream* openSecondary(const char* name, int forWriting) override {
    mSecondaryError.clear();
    std::string base = name ? name : "";
    std::string::size_type separator = base.find_last_of("/\\");
    if (separator != std::string::npos) base.erase(0, separator + 1);
    if (base.empty() || base == "." || base == "..") {
      mSecondaryError = std::string("invalid file name \"") + (name ? name : "") + "\"";
      return nullptr;
    }
    std::string folder;
    if (mPath != "-") folder = OrvFileDetail::folderOf(mPath);
    if (folder.empty() && base == "-") folder = "./";  // a file named "-", not standard input
    std::string error;
    COrvDiskStream* stream = create(folder + base, forWriting != 0, &error);
    if (!stream && !forWriting) {
      std::string other = findIgnoringCase(folder, base);
      if (!other.empty()) stream = create(folder + other, false, &error);
    }
    if (!stream) mSecondaryError = folder + base + ": " + error;
    return stream;
  }
  // Why the last secondary file could not be opened; empty when it could.
  const std::string& secondaryError() const { return mSecondaryError; }

  void release() override {
    close();
    delete this;
  }
  void setFileType(int, int) override {}

  int read(void* buffer, int size) override {
    if (!mFile || mFailed || mForWriting || !buffer || size <= 0) return 0;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    const std::size_t wanted = static_cast<std::size_t>(size);
    if (mSeekable) {
      std::size_t n = std::fread(out, 1, wanted, mFile);
      if (n < wanted && std::ferror(mFile)) fail("read error: " + OrvFileDetail::errorText(errno));
      return static_cast<int>(n);
    }
    std::size_t got = 0;
    while (got < wanted && mPosition < mFetched) out[got++] = mWindow[mPosition++ % kLookBack];
    if (got < wanted) {
      std::size_t n = std::fread(out + got, 1, wanted - got, mFile);
      if (n < wanted - got && std::ferror(mFile)) fail("read error: " + OrvFileDetail::errorText(errno));
      if (mWindow.empty()) mWindow.resize(kLookBack);
      for (std::size_t i = 0; i < n; ++i) mWindow[(mFetched + i) % kLookBack] = out[got + i];
      mFetched += n;
      mPosition = mFetched;
      got += n;
    }
    return static_cast<int>(got);
  }

  // After a failed write nothing more is written: the document is lost anyway
  // and a later byte must not land after a gap.
  void write(const void* data, int size) override {
    if (size <= 0) return;
    if (!mFile || !mForWriting || !data) {
      fail("write error: the stream is not open for writing");
      return;
    }
    if (mFailed) return;
    std::size_t n = std::fwrite(data, 1, static_cast<std::size_t>(size), mFile);
    if (n < static_cast<std::size_t>(size)) fail("write error: " + writeErrorText(errno));
    if (!mSeekable) mPosition = mFetched += n;
  }

  int getPosition() override {
    if (!mFile) return -1;
    if (!mSeekable) return OrvFileDetail::narrowPosition(mPosition);
    long long position = OrvFileDetail::tell(mFile);
    if (position < 0) {
      fail("cannot get the position: " + OrvFileDetail::errorText(errno));
      return -1;
    }
    return OrvFileDetail::narrowPosition(static_cast<std::uint64_t>(position));
  }

  void setPosition(int position) override {
    if (!mFile || mFailed) return;
    std::uint64_t current = mPosition;
    if (mSeekable) {
      long long now = OrvFileDetail::tell(mFile);
      if (now < 0) {
        fail("cannot get the position: " + OrvFileDetail::errorText(errno));
        return;
      }
      current = static_cast<std::uint64_t>(now);
    }
    // Below 2 GiB no position the stream gave out is negative.
    if (position < 0 && current < 0x80000000ull) {
      fail("cannot go to position " + std::to_string(position));
      return;
    }
    std::uint64_t target = OrvFileDetail::widenPosition(current, position);
    if (mSeekable) {
      if (OrvFileDetail::seek(mFile, target) != 0)
        fail("cannot go to byte " + std::to_string(target) + ": " + OrvFileDetail::errorText(errno));
      return;
    }
    if (target == mPosition) return;
    if (mForWriting || target > mFetched || mFetched - target > kLookBack) {
      fail("cannot go back to byte " + std::to_string(target) + " (the input cannot seek that far)");
      return;
    }
    mPosition = target;
  }

  int queryStatus() override { return mFailed ? 0 : 1; }

protected:
  void fail(const std::string& text) {
    if (!mFailed) mError = text;
    mFailed = true;
  }

private:
  // A name in `folder` equal to `name` but for the case of ASCII letters.
  static std::string findIgnoringCase(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::string();
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
      if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
        found = entry->d_name;
        break;
      }
    }
    ::closedir(dir);
    return found;
  }

  // A reader that went away is no disk error; say so plainly.
  static std::string writeErrorText(int error) {
    return error == EPIPE ? std::string("output closed") : OrvFileDetail::errorText(error ? error : EIO);
  }

  std::string mPath;
  std::FILE* mFile = nullptr;
  COrvSafeFile mSafe;
  bool mOwned = false;  // false for standard input and output
  bool mForWriting = false;
  bool mSeekable = false;
  bool mFailed = false;
  std::string mError;
  std::string mSecondaryError;
  // Logical position of the next byte handed out, and of the next byte the
  // file gives (they differ only while replaying the look-back window).
  std::uint64_t mPosition = 0;
  std::uint64_t mFetched = 0;
  std::vector<unsigned char> mWindow;  // ring of the last kLookBack bytes fetched
};

// A COrvStream over bytes in memory: reads what it was given, writes at its
// position (growing the bytes), and goes to any position inside them. It has
// no siblings. queryStatus answers 0 once a write could not be stored.
class COrvMemoryStream : public COrvStream {
public:
  explicit COrvMemoryStream(std::string bytes = std::string(), std::string name = "memory")
      : mBytes(std::move(bytes)), mName(std::move(name)) {}

  const std::string& bytes() const { return mBytes; }
  void setBytes(std::string bytes) {
    mBytes = std::move(bytes);
    mPosition = 0;
  }

  bool getName(char* buffer, int size) override {
    if (!buffer || size < 1 || mName.size() >= static_cast<std::size_t>(size)) return false;
    std::memcpy(buffer, mName.c_str(), mName.size() + 1);
    return true;
  }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override {
    if (!buffer || size <= 0 || mPosition >= mBytes.size()) return 0;
    std::size_t n = (std::min)(mBytes.size() - mPosition, static_cast<std::size_t>(size));
    std::memcpy(buffer, mBytes.data() + mPosition, n);
    mPosition += n;
    return static_cast<int>(n);
  }
  void write(const void* data, int size) override {
    if (!data || size <= 0) return;
    try {
      const std::size_t n = static_cast<std::size_t>(size);
      if (mPosition == mBytes.size()) {
        mBytes.append(static_cast<const char*>(data), n);
      } else {
        if (mPosition + n > mBytes.size()) mBytes.resize(mPosition + n);
        std::memcpy(&mBytes[mPosition], data, n);
      }
      mPosition += n;
    } catch (...) {
      mFailed = true;
    }
  }
  int getPosition() override { return OrvFileDetail::narrowPosition(mPosition); }
  void setPosition(int position) override {
    std::uint64_t target = OrvFileDetail::widenPosition(mPosition, position);
    mPosition = target > mBytes.size() ? mBytes.size() : static_cast<std::size_t>(target);
  }
  int queryStatus() override { return mFailed ? 0 : 1; }

private:
  std::string mBytes;
  std::string mName;
  std::size_t mPosition = 0;
  bool mFailed = false;
};

} // namespace TdOrv
