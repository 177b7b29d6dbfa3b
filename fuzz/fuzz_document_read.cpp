// Arbitrary bytes into the document reader (with and without an external
// storage), the format check and the preview reader.
#include <cstddef>
#include <cstdint>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  Quiet feedback;
  {
    COrvMgr* doc = COrvMgr::createDocument(&feedback);
    OrvTest::MemoryStream stream(bytes);
    if (doc->read(&stream) == 0) {
      OrvTest::MemoryStream out;
      doc->write(&out);
    }
    doc->release();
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
