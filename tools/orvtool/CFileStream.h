// A COrvStream over a C stdio file. "-" stands for standard input (reading)
// or standard output (writing).
//
// The library goes back only to positions it noted a little earlier. A file
// that cannot seek (a pipe, a terminal) is therefore served from a look-back
// window of the bytes read last. Positions are 64-bit inside; the int
// positions of the interface carry their low 32 bits, so files beyond 2 GiB
// still read.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "COrvStream.h"

namespace orvtool {

class CFileStream : public TdOrv::COrvStream {
public:
  // Opens `path`; null when it cannot, with the reason in `error`.
  static CFileStream* open(const std::string& path, bool forWriting, std::string* error);
  ~CFileStream() override;
  CFileStream(const CFileStream&) = delete;
  CFileStream& operator=(const CFileStream&) = delete;

  bool getName(char* buffer, int size) override;
  TdOrv::COrvStream* openSecondary(const char* name, int forWriting) override;
  void release() override { delete this; }
  void setFileType(int, int) override {}
  int read(void* buffer, int size) override;
  void write(const void* data, int size) override;
  int getPosition() override;
  void setPosition(int position) override;

  // Flushes and closes the file; false when that or an earlier write or seek
  // failed (see error()).
  bool close();
  // The first failure of a read, write or seek, empty when there was none.
  const std::string& error() const { return mError; }
  // Why the last secondary stream could not be opened, empty when it could.
  const std::string& secondaryError() const { return mSecondaryError; }
  const std::string& path() const { return mPath; }

  // Size of the look-back window of files that cannot seek.
  static constexpr std::size_t kLookBack = 1024 * 1024;

private:
  CFileStream(std::string path, std::FILE* file, bool owned, bool forWriting);
  void fail(const std::string& text);
  std::string directory() const;

  std::string mPath;
  std::FILE* mFile;
  bool mOwned;       // false for standard input and output
  bool mForWriting;
  bool mSeekable;
  bool mFailed;
  std::string mError;
  std::string mSecondaryError;
  // Logical position of the next byte handed out, and of the next byte the
  // file gives (they differ only while replaying the look-back window).
  std::uint64_t mPosition;
  std::uint64_t mFetched;
  std::vector<unsigned char> mWindow;  // ring of the last kLookBack bytes fetched
};

} // namespace orvtool
