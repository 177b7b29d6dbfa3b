// A legacy scene from arbitrary bytes: an options file, then after the first
// zero byte the geometry database it names (served whatever name it asks
// for). The same options bytes also go to the legacy shader file reader.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "COrvR.h"
#include "MemoryStream.h"

using namespace TdOrv;

namespace {

class Quiet : public COrvFeedback {
public:
  bool message(COrvMgr*, const char*) override { return true; }
  bool progress(COrvMgr*, int, int) override { return true; }
};

class SceneStream : public OrvTest::MemoryStream {
public:
  SceneStream(std::string options, std::string database)
      : OrvTest::MemoryStream(std::move(options)), mDatabase(std::move(database)) {}
  COrvStream* openSecondary(const char*, int forWriting) override {
    return forWriting ? nullptr : new OrvTest::MemoryStream(mDatabase);
  }

private:
  std::string mDatabase;
};

[[noreturn]] void roundTripBroken(const char* what) {
  std::fprintf(stderr, "round trip: %s\n", what);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  std::size_t marker = bytes.find('\0');
  std::string options = bytes.substr(0, marker);
  std::string database = marker == std::string::npos ? std::string() : bytes.substr(marker + 1);
  // A "<" would make it a native document, which has a target of its own.
  if (!options.empty() && options[0] == '<') options[0] = ' ';
  Quiet feedback;
  for (EVersionORV revision : {ORV_VERSION_CURRENT, static_cast<EVersionORV>(7)}) {
    COrvMgr* doc = COrvMgr::createDocument(&feedback, nullptr, revision);
    SceneStream stream(options, database);
    if (doc->read(&stream) == 0) {
      OrvTest::MemoryStream out;
      // The scene saved as a document reads back; some values the records
      // keep as read are brought into range by that read, so from the
      // document's second save on the bytes stay the same.
      if (doc->write(&out) == 0 && revision == ORV_VERSION_CURRENT) {
        std::string saved = out.bytes();
        std::string again[2];
        for (std::string& next : again) {
          COrvMgr* copy = COrvMgr::createDocument(&feedback);
          OrvTest::MemoryStream in(saved);
          OrvTest::MemoryStream written;
          if (copy->read(&in) != 0 || copy->write(&written) != 0) roundTripBroken("the saved scene does not read and save");
          copy->release();
          next = saved = written.bytes();
        }
        if (again[0] != again[1]) roundTripBroken("the saved scene saves to other bytes");
      }
    }
    COrvProperty* material = doc->getProperties()->newOrvObject(0);
    OrvTest::MemoryStream shader(options);
    doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->readShader(material, &shader);
    doc->release();
  }
  return 0;
}
