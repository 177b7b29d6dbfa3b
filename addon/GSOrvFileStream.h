// GSOrvFileStream: the stream the native export writes its document to, over
// a host file (IO::File from the InputOutput library's file factory).
#pragma once
#include "COrvStream.h"
#include "IOFile.h"
#include "IOFileFactory.h"
#include "IOLocation.h"

namespace VEL {

class GSOrvFileStream : public TdOrv::COrvStream {
public:
  enum Mode { kRead = 0, kWrite = 1 };

  // Opens the file at location for writing, creating it (mode 1), or for
  // reading (any other mode); std::runtime_error "Unable to open file" when
  // there is no file object or it does not open.
  GSOrvFileStream(const IO::Location* location, int mode);
  ~GSOrvFileStream() override;
  GSOrvFileStream(const GSOrvFileStream&) = delete;
  GSOrvFileStream& operator=(const GSOrvFileStream&) = delete;

  bool getName(char* buffer, int size) override;
  // The file called name in this stream's folder, opened the same way; null on any failure.
  TdOrv::COrvStream* openSecondary(const char* name, int mode) override;
  void release() override;
  void setFileType(int type, int creator) override;
  int read(void* buffer, int count) override;
  void write(const void* data, int count) override;
  int getPosition() override;
  void setPosition(int position) override;

  // Closes the file; false when a write or the close failed, so that a
  // document cut short is not taken for a written one.
  bool close();
  bool writeFailed() const { return mWriteFailed; }

private:
  // Prints the text on standard output; the operation goes on.
  void error(const char* text);

  IO::FileFactory* mFactory = nullptr;
  IO::File* mFile = nullptr;
  int mMode = kRead;
  bool mWriteFailed = false;
};

} // namespace VEL
