/*
 * Maps a regular file read-only in whole pages; the members are set only once the mapping has
 * succeeded.
 */
#include "MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostKit {

MappedFile::~MappedFile() {
  if (mData != nullptr) ::munmap(const_cast<char*>(mData), mReadable);
}

bool MappedFile::open(const std::string& path) {
  // Anything but a regular file is not even opened here: a pipe's writer
  // would lose its reader.
  struct stat named;
  if (::stat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
  // O_NONBLOCK keeps the open from waiting if the path has become a pipe since stat; fstat then
  // checks what was really opened.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info;
  void* mapped = MAP_FAILED;
  size_t readable = 0;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    // With 4096-byte pages, 5000 bytes round up to 8192; the kernel fills the rest with zeros.
    readable = (static_cast<size_t>(info.st_size) + page - 1) / page * page;
    mapped = ::mmap(nullptr, readable, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);
  if (mapped == MAP_FAILED) return false;
  ::madvise(mapped, readable, MADV_SEQUENTIAL);
  mData = static_cast<const char*>(mapped);
  mSize = static_cast<size_t>(info.st_size);
  mReadable = readable;
  return true;
}

} // namespace HostKit
