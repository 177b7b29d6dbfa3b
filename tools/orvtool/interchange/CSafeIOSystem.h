// The file system the model exporter writes through: every file it writes
// (the model and its companions, such as an MTL or a glTF buffer) goes to a
// temporary file beside its destination, and all of them replace their
// destinations together once the whole export has succeeded. A failed
// export leaves the older files as they were.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <assimp/IOSystem.hpp>

#include "COrvFileStreams.h"

namespace orvtool {

class CSafeIOSystem : public Assimp::IOSystem {
public:
  ~CSafeIOSystem() override;

  bool Exists(const char* path) const override;
  char getOsSeparator() const override { return '/'; }
  Assimp::IOStream* Open(const char* path, const char* mode) override;
  void Close(Assimp::IOStream* stream) override;

  // Makes every file written permanent; false with the first reason when a
  // file could not be opened, written or committed.
  bool commitAll();
  // Gives every file up.
  void discardAll();
  const std::string& error() const { return mError; }

  // A file whose stream is done (the exporter deletes its streams itself).
  void adopt(std::unique_ptr<TdOrv::COrvSafeFile> file, const std::string& path, bool failed);

private:
  struct CPending {
    std::unique_ptr<TdOrv::COrvSafeFile> file;
    std::string path;
  };
  std::string mError;
  std::vector<CPending> mPending;
};

} // namespace orvtool
