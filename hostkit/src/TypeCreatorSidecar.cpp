/*
 * Keeps a file's type and creator codes in an eight-byte sidecar beside it, each code stored low
 * byte first by shifts, so the bytes do not depend on the machine's byte order.
 */
#include "TypeCreatorSidecar.h"

#include <cstdio>

#include "HostFiles.h"

namespace HostKit {
namespace {

void put(unsigned char* out, GSType code) {
  // The code 0x41424344 is stored as 44 43 42 41, and get puts it back together in the same order.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>((code >> (8 * i)) & 0xFF);
}

GSType get(const unsigned char* in) {
  GSType code = 0;
  for (int i = 0; i < 4; ++i) code |= static_cast<GSType>(in[i]) << (8 * i);
  return code;
}

} // namespace

std::string sidecarPath(const std::string& fileSystemPath) {
  std::string::size_type name = lastNameStart(fileSystemPath);
  // /a/b.txt gives /a/._b.txt.
  return fileSystemPath.substr(0, name) + "._" + fileSystemPath.substr(name);
}

bool writeTypeAndCreator(const std::string& fileSystemPath, GSType type, GSType creator) {
  unsigned char bytes[8];
  put(bytes, type);
  put(bytes + 4, creator);
  std::FILE* file = std::fopen(sidecarPath(fileSystemPath).c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes, 1, 8, file) == 8;
  // fclose comes before ok in the test so that the file is closed even after a short write; a
  // failed flush also counts as failure.
  ok = std::fclose(file) == 0 && ok;
  return ok;
}

bool readTypeAndCreator(const std::string& fileSystemPath, GSType* type, GSType* creator) {
  std::FILE* file = std::fopen(sidecarPath(fileSystemPath).c_str(), "rb");
  if (file == nullptr) return false;
  unsigned char bytes[8];
  bool ok = std::fread(bytes, 1, 8, file) == 8;
  std::fclose(file);
  if (!ok) return false;
  if (type != nullptr) *type = get(bytes);
  if (creator != nullptr) *creator = get(bytes + 4);
  return true;
}

void removeTypeAndCreator(const std::string& fileSystemPath) { std::remove(sidecarPath(fileSystemPath).c_str()); }

} // namespace HostKit
