// Writes the sample document samples/gallery.orv of the build folder: a small
// pavilion (floor, four walls, a window opening as a hole, a roof) with two
// materials, a preview picture and two images, so that every command of the
// documentation has a document to show.
//
//   makegallery OUT.orv
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "COrvR.h"

using namespace TdOrv;

namespace {

class Feedback : public COrvFeedback {
public:
  bool message(COrvMgr*, const char* text) override {
    std::fprintf(stderr, "makegallery: %s\n", text);
    return true;
  }
  bool progress(COrvMgr*, int, int) override { return true; }
};

// Output stream over a file it owns. Check ok() before handing it to a writer, because write() and
// the position methods use mFile without testing it.
class WriteStream : public COrvStream {
public:
  explicit WriteStream(const char* path) : mFile(std::fopen(path, "wb")) {}
  ~WriteStream() override {
    if (mFile) std::fclose(mFile);
  }
  bool ok() const { return mFile && !mFailed; }
  // Closing flushes buffered data, so a full disk may show up only here. Clearing mFile keeps the
  // destructor from closing the file a second time.
  bool close() {
    bool closed = mFile && std::fclose(mFile) == 0;
    mFile = nullptr;
    return closed && !mFailed;
  }
  bool getName(char*, int) override { return false; }
  COrvStream* openSecondary(const char*, int) override { return nullptr; }
  // The object lives on the stack of main, so releasing it must not delete it.
  void release() override {}
  void setFileType(int, int) override {}
  int read(void*, int) override { return 0; }
  void write(const void* data, int size) override {
    // write() returns nothing, so a short write is remembered here and reported later by ok() and
    // close().
    if (std::fwrite(data, 1, static_cast<std::size_t>(size), mFile) != static_cast<std::size_t>(size)) mFailed = true;
  }
  int getPosition() override { return static_cast<int>(std::ftell(mFile)); }
  void setPosition(int position) override { std::fseek(mFile, position, SEEK_SET); }

private:
  FILE* mFile;
  bool mFailed = false;
};

// Each channel must stay within 0 to 255, or its bits spill into the next one. For example, (200,
// 190, 170) gives 0xFFC8BEAA.
unsigned int argb(unsigned r, unsigned g, unsigned b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

// Returns the index of the new point, which is the last one, for use in contours.
int point(COrvMgr* doc, double x, double y, double z) {
  COrvVector* p = doc->getPoints()->newOrvObject(-1);
  p->x = x;
  p->y = y;
  p->z = z;
  return doc->getPoints()->getNbObjects() - 1;
}

void contour(TOrvObjectMgr<COrvVertex>* vertices, const std::vector<int>& points) {
  for (int index : points) vertices->newOrvObject(-1)->point = index;
}

COrvPolygon* face(COrvMgr* doc, int material, const std::vector<int>& points) {
  COrvPolygon* polygon = doc->getPolygons()->newOrvObject(-1);
  polygon->setPropertyIndex(material);
  contour(polygon->getVertices(), points);
  return polygon;
}

// Corners are listed anticlockwise as seen from outside, so the face normals point outwards: the
// floor runs a, d, c, b and faces down. Keep that order when adding faces. Material 0 is used for
// floor and walls, 1 for the roof and its gables.
void buildGeometry(COrvMgr* doc) {
  // Corners of the floor and of the top of the walls (metres, z up).
  int a = point(doc, 0, 0, 0), b = point(doc, 6, 0, 0), c = point(doc, 6, 4, 0), d = point(doc, 0, 4, 0);
  int e = point(doc, 0, 0, 3), f = point(doc, 6, 0, 3), g = point(doc, 6, 4, 3), h = point(doc, 0, 4, 3);
  int ridge1 = point(doc, 0, 2, 4.5), ridge2 = point(doc, 6, 2, 4.5);
  face(doc, 0, {a, d, c, b});
  COrvPolygon* front = face(doc, 0, {a, b, f, e});
  // The window lies in the plane y = 0 of the front wall and runs the same way round as the wall's
  // outline. Braced lists evaluate left to right, so its points get indices 10 to 13.
  std::vector<int> window = {point(doc, 2, 0, 1), point(doc, 4, 0, 1), point(doc, 4, 0, 2.2), point(doc, 2, 0, 2.2)};
  contour(front->getHoles()->newOrvObject(-1)->getVertices(), window);
  face(doc, 0, {b, c, g, f});
  face(doc, 0, {c, d, h, g});
  face(doc, 0, {d, a, e, h});
  face(doc, 1, {e, f, ridge2, ridge1});
  face(doc, 1, {g, h, ridge1, ridge2});
  face(doc, 1, {f, g, ridge2});
  face(doc, 1, {h, e, ridge1});
}

// A sky over a lawn with the pavilion's outline, as a small picture of the scene.
std::vector<unsigned int> previewPixels(int width, int height) {
  std::vector<unsigned int> pixels(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned int colour;
      // At 96 by 64 the house covers x 25 to 71 and y 22 to 52. The roof above it widens by three
      // pixels a side per row, from x 46 to 50 at y = 11 to x 16 to 80 at y = 21.
      bool house = x > width / 4 && x < 3 * width / 4 && y > height / 3 && y < 5 * height / 6;
      bool roof = y <= height / 3 && y > height / 6 && std::abs(x - width / 2) < (y - height / 6) * 3;
      if (house) colour = argb(200, 190, 170);
      else if (roof) colour = argb(150, 60, 40);
      else if (y < 2 * height / 3) colour = argb(110 + y, 160 + y / 2, 230);
      else colour = argb(60, 140 - (y - 2 * height / 3), 50);
      pixels[static_cast<std::size_t>(y) * width + x] = colour;
    }
  return pixels;
}

std::vector<unsigned int> brickPixels(int size) {
  std::vector<unsigned int> pixels(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Courses are 8 pixels high and bricks 16 wide, mortar included. Odd courses shift by half a
      // brick: joints fall at x = 15 and 31 in course 0, but at 7 and 23 in course 1.
      int row = y / 8, shifted = x + (row % 2) * 8;
      bool mortar = y % 8 == 7 || shifted % 16 == 15;
      pixels[static_cast<std::size_t>(y) * size + x] = mortar ? argb(210, 205, 195) : argb(165, 70 + row * 3, 50);
    }
  return pixels;
}

// Squares are 4 pixels wide, starting with a light one at the top left.
std::vector<unsigned int> checkerPixels(int size) {
  std::vector<unsigned int> pixels(static_cast<std::size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      pixels[static_cast<std::size_t>(y) * size + x] = ((x / 4 + y / 4) % 2) ? argb(30, 30, 30) : argb(235, 235, 235);
  return pixels;
}

void addImage(COrvMgr* doc, unsigned char seed, int size, const std::vector<unsigned int>& pixels) {
  IOrvImage* image = doc->getImages()->newOrvObject(-1);
  COrvUUID id{};
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&id);
  // The identifier is derived from the seed alone, so repeated runs give the same one; seed 0x10
  // yields 0x10, 0x21, 0x32 and so on, wrapping at 256. Give each image its own seed.
  for (std::size_t i = 0; i < sizeof id; ++i) bytes[i] = static_cast<unsigned char>(seed + i * 17);
  image->setUUID(id);
  image->setImage(size, size, pixels.data());
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makegallery OUT.orv\n");
    return 2;
  }
  Feedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  if (!doc) return 1;
  doc->setApplication("makegallery", "1.0");
  doc->setComment("Sample pavilion with a preview picture and two images", 0);
  // Two materials, for the property indices 0 and 1 that buildGeometry() assigns.
  doc->getProperties()->newOrvObject(-1);
  doc->getProperties()->newOrvObject(-1);
  buildGeometry(doc);
  std::vector<unsigned int> preview = previewPixels(96, 64);
  doc->getPreviewImage()->setImage(96, 64, preview.data());
  addImage(doc, 0x10, 32, brickPixels(32));
  addImage(doc, 0x80, 16, checkerPixels(16));

  WriteStream out(argv[1]);
  int result = out.ok() ? doc->write(&out) : 2;
  // Close before judging the result, since closing can still fail, and before the removal below,
  // since some platforms refuse to delete an open file.
  bool closed = out.close();
  doc->release();
  if (result != 0 || !closed) {
    std::fprintf(stderr, "makegallery: cannot write %s\n", argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
