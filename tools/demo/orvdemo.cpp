// Demonstration client: builds a small scene through the public interfaces
// only (a house front with a door hole and a roof) and prints what it holds.
#include <cstdio>

#include "COrvR.h"

using namespace TdOrv;

namespace {

class PrintingFeedback : public COrvFeedback {
public:
  bool message(COrvMgr*, const char* text) override {
    std::printf("  library says: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int, int) override { return true; }
};

int addPoint(COrvMgr* doc, double x, double y, double z) {
  COrvVector* p = doc->getPoints()->newOrvObject(-1);
  p->x = x;
  p->y = y;
  p->z = z;
  return doc->getPoints()->getNbObjects() - 1;
}

void addContour(TOrvObjectMgr<COrvVertex>* vertices, const int* points, int count) {
  for (int i = 0; i < count; ++i) vertices->newOrvObject(-1)->point = points[i];
}

} // namespace

int main() {
  PrintingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  if (!doc) return 1;
  doc->setApplication("orvdemo", "1.0");

  // Two materials: wall and roof.
  doc->getProperties()->newOrvObject(-1);
  doc->getProperties()->newOrvObject(-1);

  // Front wall 10 x 6 with a door hole, and a roof triangle.
  const int wall[] = {addPoint(doc, 0, 0, 0), addPoint(doc, 10, 0, 0), addPoint(doc, 10, 0, 6),
                      addPoint(doc, 0, 0, 6)};
  const int door[] = {addPoint(doc, 4, 0, 0), addPoint(doc, 6, 0, 0), addPoint(doc, 6, 0, 2.2),
                      addPoint(doc, 4, 0, 2.2)};
  const int roof[] = {wall[3], wall[2], addPoint(doc, 5, 0, 9)};

  COrvPolygon* front = doc->getPolygons()->newOrvObject(-1);
  front->setPropertyIndex(0);
  addContour(front->getVertices(), wall, 4);
  addContour(front->getHoles()->newOrvObject(-1)->getVertices(), door, 4);

  COrvPolygon* top = doc->getPolygons()->newOrvObject(-1);
  top->setPropertyIndex(1);
  top->setSmoothed(true);
  addContour(top->getVertices(), roof, 3);

  std::printf("Document (library revision %d, extended %d)\n", COrvMgr::getORVVersion(),
              COrvMgr::getExtendedOrvVersion());
  int major = 0, minor = 0;
  doc->getFileVersion(&major, &minor);
  std::printf("  file version %d.%d, language %s\n", major, minor, doc->getLanguage());
  std::printf("  points: %d\n", doc->getPoints()->getNbObjects());
  for (int i = 0; i < doc->getPoints()->getNbObjects(); ++i) {
    COrvVector* p = doc->getPoints()->getOrvObject(i);
    std::printf("    %2d: (%g, %g, %g)\n", i, p->x, p->y, p->z);
  }
  std::printf("  materials: %d\n", doc->getProperties()->getNbObjects());
  std::printf("  polygons: %d\n", doc->getPolygons()->getNbObjects());
  for (int i = 0; i < doc->getPolygons()->getNbObjects(); ++i) {
    COrvPolygon* polygon = doc->getPolygons()->getOrvObject(i);
    std::printf("    %d: material %d%s, vertices", i, polygon->getPropertyIndex(),
                polygon->getSmoothed() ? ", smoothed" : "");
    TOrvObjectMgr<COrvVertex>* vertices = polygon->getVertices();
    for (int v = 0; v < vertices->getNbObjects(); ++v) std::printf(" %d", vertices->getOrvObject(v)->point);
    for (int h = 0; h < polygon->getHoles()->getNbObjects(); ++h) {
      TOrvObjectMgr<COrvVertex>* hole = polygon->getHoles()->getOrvObject(h)->getVertices();
      std::printf(", hole");
      for (int v = 0; v < hole->getNbObjects(); ++v) std::printf(" %d", hole->getOrvObject(v)->point);
    }
    std::printf("\n");
  }
  std::printf("  cameras %d, lights %d, heliodons %d, light groups %d, animations %d, panoramas %d\n",
              doc->getCameras()->getNbObjects(), doc->getLights()->getNbObjects(),
              doc->getHeliodons()->getNbObjects(), doc->getLightsGroups()->getNbObjects(),
              doc->getAnimations()->getNbObjects(), doc->getPanoramas()->getNbObjects());

  // A material index that does not exist is accepted with a warning.
  std::printf("Assigning material 5 to polygon 0:\n");
  front->setPropertyIndex(5);
  doc->release();
  return 0;
}
