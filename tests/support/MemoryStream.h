// A COrvStream over a byte string in memory. It can refuse to seek back more
// than a given distance behind the furthest byte read (like a pipe with a small
// look-back buffer), and can serve secondary streams from a name -> bytes map.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "COrvStream.h"

namespace OrvTest {

class MemoryStream : public TdOrv::COrvStream {
public:
  MemoryStream() = default;
  explicit MemoryStream(std::string bytes) : mBytes(std::move(bytes)) {}

  bool getName(char* buffer, int size) override;
  TdOrv::COrvStream* openSecondary(const char* name, int forWriting) override;
  void release() override { delete this; }
  void setFileType(int type, int creator) override {
    fileType = type;
    creator_ = creator;
  }
  int read(void* buffer, int size) override;
  void write(const void* data, int size) override;
  int getPosition() override { return static_cast<int>(mPosition); }
  void setPosition(int position) override;

  const std::string& bytes() const { return mBytes; }
  std::string name = "memory.orv";

  // Largest distance a setPosition may go back behind the furthest position
  // reached; -1 allows any. A refused seek is recorded and leaves the position.
  long maxSeekBack = -1;
  bool seekRefused = false;
  // Reads return at most this many bytes per call (0: no limit).
  int maxChunk = 0;

  // Secondary streams by name; the opened names are recorded.
  std::map<std::string, std::string> secondaries;
  std::vector<std::string> openedSecondaries;
  // Secondary streams opened for writing hand their bytes back here when released.
  std::map<std::string, std::string>* writtenSecondaries = nullptr;

  int fileType = 0;
  int creator_ = 0;

private:
  std::string mBytes;
  std::size_t mPosition = 0;
  std::size_t mFurthest = 0;
};

} // namespace OrvTest
