// A COrvStream over a C runtime file, used to read native templates.
#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "COrvFileStreams.h"

#include "COrvStream.h"

namespace TdOrv {

class COrvFileStream : public COrvStream {
public:
  // Opens path (UTF-8) for writing when forWriting is nonzero (a safe save,
  // completed when the stream ends without a failed write), else for reading
  // ("rb"); std::runtime_error "Unable to open file" when it cannot.
  COrvFileStream(const char* path, int forWriting);
  ~COrvFileStream() override;
  COrvFileStream(const COrvFileStream&) = delete;
  COrvFileStream& operator=(const COrvFileStream&) = delete;

  bool getName(char* buffer, int size) override;
  // The file called name in this stream's folder, opened the same way; null when it cannot be.
  COrvStream* openSecondary(const char* name, int forWriting) override;
  void release() override;
  void setFileType(int type, int creator) override;
  int read(void* buffer, int count) override;
  void write(const void* data, int count) override;
  int getPosition() override;
  void setPosition(int position) override;
  // 0 once a write failed, else 1.
  int queryStatus() override;

  const std::string& path() const { return mPath; }

private:
  // Prints the text on standard output; the operation goes on.
  void error(const char* text);
  // The length of the path up to and including its last separator.
  std::size_t folderLength() const;

  std::string mPath;
  std::FILE* mFile = nullptr;
  std::unique_ptr<TdOrv::COrvSafeFile> mSafe;  // writing only
  bool mWriteFailed = false;
};

} // namespace TdOrv
