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
      // The scene saved as a document reads back and saves to the same bytes.
      if (doc->write(&out) == 0 && revision == ORV_VERSION_CURRENT) {
        COrvMgr* copy = COrvMgr::createDocument(&feedback);
        OrvTest::MemoryStream saved(out.bytes());
        OrvTest::MemoryStream again;
        if (copy->read(&saved) != 0 || copy->write(&again) != 0) roundTripBroken("the saved scene does not read and save");
        if (again.bytes() != out.bytes()) roundTripBroken("the saved scene saves to other bytes");
        copy->release();
      }
    }
    COrvProperty* material = doc->getProperties()->newOrvObject(0);
    OrvTest::MemoryStream shader(options);
    doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->readShader(material, &shader);
    doc->release();
  }
  return 0;
}
