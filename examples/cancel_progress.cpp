// Shows the library's progress while a large mesh is written and cancels the
// write half way: the feedback's progress answers false, the write stops with
// "Operation cancelled", and the destination file is left as it was.
//
//   cancel_progress OUT.orv
#include <cstdio>
#include <sys/stat.h>

#include "COrvDocument.h"
#include "COrvR.h"

using namespace TdOrv;

namespace {

class CancellingFeedback : public COrvFeedback {
public:
  int reports = 0;
  bool cancelled = false;
  bool message(COrvMgr*, const char* text) override {
    std::printf("library says: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int value, int max) override {
    ++reports;
    if (max > 0 && value * 2 >= max) {
      if (!cancelled) std::printf("progress %d of %d: cancelling\n", value, max);
      cancelled = true;
      return false;
    }
    return true;
  }
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: cancel_progress OUT.orv\n");
    return 2;
  }
  CancellingFeedback feedback;
  COrvDocumentPtr doc = makeDocument(&feedback);
  if (!doc) return 1;
  // 200,000 points in a row, and one triangle fan of quads over them.
  const int count = 200000;
  for (int i = 0; i < count; ++i) {
    COrvVector* point = doc->getPoints()->newOrvObject(-1);
    *point = COrvVector{double(i % 1000), double(i / 1000), 0.0};
  }
  doc->getProperties()->newOrvObject(-1);
  for (int i = 0; i + 1001 < count; i += 2) {
    COrvPolygon* quad = doc->getPolygons()->newOrvObject(-1);
    for (int corner : {i, i + 1, i + 1001, i + 1000}) quad->getVertices()->newOrvObject(-1)->point = corner;
  }
  int result = writeFile(doc.get(), argv[1]);
  struct stat info;
  bool left = stat(argv[1], &info) == 0;
  std::printf("write answered %d after %d progress reports; %s\n", result, feedback.reports,
              left ? "a file is there" : "no file was left behind");
  return result == 2 && feedback.cancelled && !left ? 0 : 1;
}
