// Builds a small scene (a wall with a door opening, a brick material, a lamp
// and a camera), saves it to a file and reads it back into a new document.
//
//   create_save_read OUT.orv
#include <cstdio>

#include "COrvDocument.h"
#include "COrvR.h"

using namespace TdOrv;

namespace {

// Sends messages to stderr, which leaves stdout to the results. Progress answers true so that the
// operation goes on; false would cancel it.
class PrintingFeedback : public COrvFeedback {
public:
  bool message(COrvMgr*, const char* text) override {
    std::fprintf(stderr, "library: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int, int) override { return true; }
};

// Appends the point and returns its zero-based index, which is the new count less one: the first
// call gives 0. Vertices refer to points by this index.
int addPoint(COrvMgr* doc, double x, double y, double z) {
  COrvVector* point = doc->getPoints()->newOrvObject(-1);
  point->x = x;
  point->y = y;
  point->z = z;
  return doc->getPoints()->getNbObjects() - 1;
}

// Stores point indexes, not coordinates, in the order given, which is the order round the contour.
// Serves outlines and holes alike.
void addContour(TOrvObjectMgr<COrvVertex>* vertices, std::initializer_list<int> points) {
  for (int index : points) vertices->newOrvObject(-1)->point = index;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: create_save_read OUT.orv\n");
    return 2;
  }
  // Declared before both documents, so it is destroyed after them.
  PrintingFeedback feedback;
  COrvDocumentPtr doc = makeDocument(&feedback);
  if (!doc) return 1;
  doc->setApplication("create_save_read", "1.0");

  COrvProperty* bricks = doc->getProperties()->newOrvObject(-1);
  bricks->setName("Bricks");
  COrvColor red(170, 70, 50);
  bricks->setDiffuse(red);

  // A wall of 4 x 3 m in the x-z plane with a door of 1 x 2 m as a hole.
  COrvPolygon* wall = doc->getPolygons()->newOrvObject(-1);
  // Index 0 is the brick material, the first property added.
  wall->setPropertyIndex(0);
  // A braced list is evaluated from left to right, so the corners are created in order and get
  // indexes 0 to 3. As plain function arguments their order would not be fixed.
  addContour(wall->getVertices(),
             {addPoint(doc.get(), 0, 0, 0), addPoint(doc.get(), 4, 0, 0), addPoint(doc.get(), 4, 0, 3),
              addPoint(doc.get(), 0, 0, 3)});
  // The hole has a vertex list of its own, but its points join the same document-wide list, as
  // indexes 4 to 7.
  addContour(wall->getHoles()->newOrvObject(-1)->getVertices(),
             {addPoint(doc.get(), 1.5, 0, 0), addPoint(doc.get(), 2.5, 0, 0), addPoint(doc.get(), 2.5, 0, 2),
              addPoint(doc.get(), 1.5, 0, 2)});

  COrvLight* lamp = doc->getLights()->newOrvObject(-1);
  lamp->setName("Porch lamp");
  lamp->setPosition(COrvVector{2, -1, 2.5});
  lamp->setPower(60);

  COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
  camera->setName("Street");
  camera->setPosition(COrvVector{2, -8, 1.7});
  camera->setTarget(COrvVector{2, 0, 1.5});
  camera->setCurrent();

  std::string error;
  if (writeFile(doc.get(), argv[1], &error) != 0) {
    std::fprintf(stderr, "cannot write %s %s\n", argv[1], error.c_str());
    return 1;
  }

  // Reading into a second, empty document means that what is printed below comes from the file and
  // not from the scene in memory.
  COrvDocumentPtr back = makeDocument(&feedback);
  if (!back || readFile(back.get(), argv[1], &error) != 0) {
    std::fprintf(stderr, "cannot read %s %s\n", argv[1], error.c_str());
    return 1;
  }
  // A complete round trip prints 8 points, 1 polygon and 1 hole.
  std::printf("points %d, polygons %d, holes of the wall %d\n", back->getPoints()->getNbObjects(),
              back->getPolygons()->getNbObjects(),
              back->getPolygons()->getOrvObject(0)->getHoles()->getNbObjects());
  std::printf("material \"%s\", light \"%s\", camera \"%s\"\n", back->getProperties()->getOrvObject(0)->getName(),
              back->getLights()->getOrvObject(0)->getName(), back->getCameras()->getOrvObject(0)->getName());
  return 0;
}
