// GSOrvFileStream: the stream the native export writes its document to, over
// a host file. Reading goes through a host IO::File (InputOutput library's
// file factory). Writing is a safe save: a regular destination is written
// beside itself and replaced only by close(); a device or a pipe is written
// in place; a stream destroyed without close() (a failed or cancelled save)
// leaves the destination as it was.
#pragma once
#include <string>

#include "COrvFileStreams.h"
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
  // there is no file object or it does not open (the system's reason is
  // noted as the save's cause).
  GSOrvFileStream(const IO::Location* location, int mode);
  ~GSOrvFileStream() override;
  GSOrvFileStream(const GSOrvFileStream&) = delete;
  GSOrvFileStream& operator=(const GSOrvFileStream&) = delete;

  bool getName(char* buffer, int size) override;
  // The file called name in this stream's folder, opened the same way; null on any failure.
  TdOrv::COrvStream* openSecondary(const char* name, int mode) override;
  // Ends the stream: a written file is made permanent when nothing failed.
  void release() override;
  // Kept and given to the file once it is in place.
  void setFileType(int type, int creator) override;
  int read(void* buffer, int count) override;
  void write(const void* data, int count) override;
  int getPosition() override;
  void setPosition(int position) override;
  // 0 once a write failed.
  int queryStatus() override { return mWriteFailed ? 0 : 1; }

  // Closes the file and, when writing, puts it in the destination's place;
  // false when a write, the close or the replacement failed, so that a
  // document cut short is not taken for a written one.
  bool close();
  bool writeFailed() const { return mWriteFailed; }

private:
  // Prints the text on standard output; the operation goes on.
  void error(const char* text);
  void noteWriteError(int error);

  IO::FileFactory* mFactory = nullptr;
  IO::File* mFile = nullptr;           // reading
  TdOrv::COrvSafeFile mSafe;           // writing
  IO::Location mLocation;
  std::string mPath;
  int mMode = kRead;
  bool mWriteFailed = false;
  bool mClosed = false;
  bool mTyped = false;
  int mType = 0, mCreator = 0;
  unsigned long long mWritten = 0;     // position of a destination that cannot seek
};

} // namespace VEL
