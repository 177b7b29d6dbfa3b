// Arbitrary bytes into the document reader (with and without an external
// storage), the format check and the preview reader. A document that reads
// and saves must read again and save to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CCheckORVFile.h"
#include "CORVXMLStreams.h"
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

// A legacy scene, or a document that the library's own format check takes
// for library 1.0 (its instruction as the reader sees it, not as a search
// of the bytes would).
bool fromLegacyRecords(const std::string& bytes) {
  std::size_t start = bytes.compare(0, 4, "\xEF\xBB\xBF<") == 0 ? 3 : 0;
  if (bytes.size() <= start || bytes[start] != '<') return true;
  OrvTest::MemoryStream stream(bytes.substr(start));
  CCheckORVFile check;
  try {
    CORVXMLReadStream source(&stream);
    check.Parse(&source);
  } catch (...) {
    // The check stops at the first element, after the instructions.
  }
  if (check.libraryVersion() != 0 && check.libraryVersion() < 2) return true;
  // Legacy data blocks (options, materials, lights as text) in a newer document.
  for (const char* name : {"<Options", "<Materials", "<Lights"}) {
    for (std::size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1)) {
      std::size_t end = bytes.find('>', at);
      if (end == std::string::npos) break;
      std::size_t text = bytes.find_first_not_of(" \t\r\n", end + 1);
      if (text != std::string::npos && bytes.compare(text, 9, "<![CDATA[") == 0) return true;
    }
  }
  return false;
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
