/*
 * Builds the test scene object by object and moves documents and raw bytes to and from files.
 * buildScene creates the points first and hands their indices to the polygon contours; addPoints
 * can then append more before writeDocument saves the result. The document from buildScene belongs
 * to the caller, who ends it with release().
 */
#include "TestDocument.h"

#include <fstream>
#include <iterator>
#include <memory>

#include "CFileStream.h"

using namespace TdOrv;

namespace OrvToolTest {
namespace {

// Returns the index of the new point, which is the count after adding minus one: the first call on
// an empty document gives 0.
int addPoint(COrvMgr* document, double x, double y, double z) {
  COrvVector* point = document->getPoints()->newOrvObject(-1);
  point->x = x;
  point->y = y;
  point->z = z;
  return document->getPoints()->getNbObjects() - 1;
}

// A vertex stores the index of a point and no coordinates, so contours can share points.
void addContour(TOrvObjectMgr<COrvVertex>* vertices, const std::vector<int>& points) {
  for (int point : points) vertices->newOrvObject(-1)->point = point;
}

} // namespace

COrvMgr* buildScene(const SceneContent& content) {
  COrvMgr* document = COrvMgr::createDocument();
  if (!document) return nullptr;
  document->setApplication(content.applicationName.c_str(), content.applicationVersion.c_str());
  for (std::size_t i = 0; i < content.comments.size(); ++i)
    document->setComment(content.comments[i].c_str(), static_cast<int>(i));
  if (!content.url.empty()) document->setURL(content.url.c_str());

  // Two materials, at indices 0 and 1, which the polygons refer to below.
  document->getProperties()->newOrvObject(-1);
  document->getProperties()->newOrvObject(-1);
  // A braced list is evaluated from left to right, so the wall gets points 0 to 3 and the door 4
  // to 7. Tests count on the total, so a point added here changes their expected numbers.
  std::vector<int> wall = {addPoint(document, 0, 0, 0), addPoint(document, 10, 0, 0), addPoint(document, 10, 0, 6),
                           addPoint(document, 0, 0, 6)};
  std::vector<int> door = {addPoint(document, 4, 0, 0), addPoint(document, 6, 0, 0), addPoint(document, 6, 0, 2.5),
                           addPoint(document, 4, 0, 2.5)};
  // The roof reuses the wall's two upper corners, 3 and 2, and adds only its tip as point 8, which
  // makes nine points in all.
  std::vector<int> roof = {wall[3], wall[2], addPoint(document, 5, -1.5, 9)};
  COrvPolygon* front = document->getPolygons()->newOrvObject(-1);
  front->setPropertyIndex(0);
  addContour(front->getVertices(), wall);
  // The door is a hole contour of the front polygon, not a polygon of its own.
  addContour(front->getHoles()->newOrvObject(-1)->getVertices(), door);
  COrvPolygon* top = document->getPolygons()->newOrvObject(-1);
  top->setPropertyIndex(1);
  addContour(top->getVertices(), roof);

  for (const TestImage& source : content.images) {
    IOrvImage* image = document->getImages()->newOrvObject(-1);
    image->setUUID(source.uuid);
    image->setImage(source.width, source.height, source.pixels.data());
  }
  if (content.withPreview)
    document->getPreviewImage()->setImage(content.preview.width, content.preview.height, content.preview.pixels.data());
  return document;
}

void addPoints(COrvMgr* document, int count) {
  // No polygon uses these points; they only lengthen the point list, so 5000 of them on top of the
  // scene give 5009. For i = 2 the point is (2, 1, -2).
  for (int i = 0; i < count; ++i) addPoint(document, i, 0.5 * i, -i);
}

int writeDocument(COrvMgr* document, const std::string& path) {
  std::string error;
  std::unique_ptr<orvtool::CFileStream> stream(orvtool::CFileStream::open(path, true, &error));
  if (!stream) return -1;
  int result = document->write(stream.get());
  // The close is checked before the library's result is returned, so a file that fails on closing
  // gives -1 even after a successful write.
  if (!stream->close()) return -1;
  return result;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Stream buffer iterators copy the bytes without skipping whitespace; a file that cannot be
  // opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the file is complete when the
  // function returns. An existing file is replaced.
  std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace OrvToolTest
