// Implemented by the client: the byte stream a document is read from or written to.
#pragma once

namespace TdOrv {

class COrvStream {
public:
  // Copies the stream's name (without directory) with its terminating zero; false if it does not fit.
  virtual bool getName(char* buffer, int size) = 0;
  // Opens the file `name` in this stream's directory for reading (0) or writing (1); null if it can't.
  virtual COrvStream* openSecondary(const char* name, int forWriting) = 0;
  virtual void release() = 0;
  // Four-character type and creator of what was written; may be ignored.
  virtual void setFileType(int type, int creator) = 0;
  // Reads up to size bytes; returns how many were read, 0 at the end.
  virtual int read(void* buffer, int size) = 0;
  virtual void write(const void* data, int size) = 0;
  virtual int getPosition() = 0;
  // Only ever given a value that getPosition returned earlier.
  virtual void setPosition(int position) = 0;
  // Status of the stream: 0 once a read or write failed or was short.
  // The library asks it after writing a document.
  virtual int queryStatus() { return 1; }
  virtual ~COrvStream() {}
};

} // namespace TdOrv
