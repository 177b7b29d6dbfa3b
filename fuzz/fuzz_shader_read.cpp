// Arbitrary bytes into the shader file reader, for clients of both axis
// orders; a tree that reads is written again, read into a second material
// and copied, so that everything the reader accepts also goes through the
// writer and the deep copy.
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Quiet feedback;
  for (int revision : {static_cast<int>(ORV_VERSION_CURRENT), 7}) {
    COrvMgr* doc = orv_new_mgr(revision, &feedback, nullptr);
    if (!doc) continue;
    TOrvObjectMgr<COrvProperty>* materials = doc->getProperties();
    COrvMgrEx* ex = doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT);
    COrvProperty* material = materials->newOrvObject(-1);
    OrvTest::MemoryStream in(bytes);
    if (material && ex->readShader(material, &in) == 0) {
      OrvTest::MemoryStream out;
      if (ex->writeShader(material, &out) == 0) {
        COrvProperty* second = materials->newOrvObject(-1);
        OrvTest::MemoryStream again(out.bytes());
        if (second) ex->readShader(second, &again);
      }
      if (COrvProperty* copy = materials->newOrvObject(-1)) copy->loadFrom(*material);
      OrvTest::MemoryStream whole;
      doc->write(&whole);
    }
    doc->release();
  }
  return 0;
}
