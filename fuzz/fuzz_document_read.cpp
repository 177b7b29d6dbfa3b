// Arbitrary bytes into the document reader (with and without an external
// storage), the format check and the preview reader. A document that reads
// and saves must read again and save to the same bytes.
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

// Keeps nothing; refuses after a million items so that a large announced
// count cannot keep a run going for long.
class CountingStorage : public COrvExtStorage {
public:
  void beginPoints(COrvMgr*, int) override {}
  bool putPoint(COrvMgr*, const COrvVector*, int) override { return ++items < 1000000; }
  void beginPolygons(COrvMgr*, int) override {}
  bool putPolygon(COrvMgr*, COrvPolygon* polygon, int) override {
    items += 1 + polygon->getVertices()->getNbObjects();
    return items < 1000000;
  }
  int getPointCount(COrvMgr*) override { return 0; }
  bool getPoint(COrvMgr*, COrvVector*, int) override { return true; }
  int getPolygonCount(COrvMgr*) override { return 0; }
  bool getPolygon(COrvMgr*, COrvPolygon*, int) override { return true; }
  long items = 0;
};

// Reads the bytes into a new document and saves it; false when either fails.
bool readAndSave(const std::string& bytes, COrvFeedback* feedback, std::string* saved) {
  COrvMgr* doc = COrvMgr::createDocument(feedback);
  OrvTest::MemoryStream stream(bytes);
  OrvTest::MemoryStream out;
  bool done = doc->read(&stream) == 0 && doc->write(&out) == 0;
  doc->release();
  *saved = out.bytes();
  return done;
}

// A legacy scene, or a document whose format instruction names library 1.0.
bool fromLegacyRecords(const std::string& bytes) {
  if (bytes.empty() || (bytes[0] != '<' && bytes.compare(0, 4, "\xEF\xBB\xBF<") != 0)) return true;
  std::size_t pi = bytes.find("<?Orv");
  if (pi == std::string::npos) return false;
  std::size_t value = bytes.find("library=\"", pi);
  if (value == std::string::npos) return false;
  return std::strtod(bytes.c_str() + value + 9, nullptr) < 2.0;
}

[[noreturn]] void roundTripBroken(const char* what) {
  std::fprintf(stderr, "round trip: %s\n", what);
  std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Quiet feedback;
  {
    std::string first, second, third;
    if (readAndSave(bytes, &feedback, &first)) {
      if (!readAndSave(first, &feedback, &second)) roundTripBroken("a saved document does not read and save");
      // Legacy records (a legacy scene, the blocks of a version 1.0 document)
      // keep some values as read, which a document's reader brings into
      // range: such a source is held to the same bytes from its second save on.
      if (fromLegacyRecords(bytes)) {
        if (!readAndSave(second, &feedback, &third)) roundTripBroken("a saved document does not read and save");
        first.swap(second);
        second.swap(third);
      }
      if (first != second) roundTripBroken("a saved document saves to other bytes");
    }
  }
  {
    CountingStorage storage;
    COrvMgr* doc = COrvMgr::createDocument(&feedback, &storage);
    OrvTest::MemoryStream stream(bytes);
    doc->read(&stream);
    doc->release();
  }
  {
    OrvTest::MemoryStream stream(bytes);
    char buffer[64];
    COrvMgr::checkFormat(&stream, buffer, sizeof buffer);
  }
  {
    OrvTest::MemoryStream stream(bytes);
    if (IOrvImage* image = COrvMgr::readPreviewImage(&stream)) image->destroy();
  }
  return 0;
}
