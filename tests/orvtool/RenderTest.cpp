// orvtool render: pictures of documents built here, compared by content.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "COrvR.h"
#include "CPngWriter.h"
#include "render/CSceneRenderer.h"
#include "OrvToolFixture.h"
#include "PngRead.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

using namespace TdOrv;

// Opaque 0xAARRGGBB, which has to equal the renderer's background exactly: the tests take a pixel
// of another value as drawn. Its three channels differ, so a grey surface cannot be mistaken for
// it.
const unsigned kBackground = 0xFFDCE4ECu;
const double kPi = 3.14159265358979323846;

struct V3 {
  double x, y, z;
};
V3 sub(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
// The vector must not be zero, or the division gives NaN.
V3 unit(V3 a) {
  double l = std::sqrt(dot(a, a));
  return {a.x / l, a.y / l, a.z / l};
}

// A pinhole camera: `focal` is the horizontal field of view in degrees, z is up.
struct Pinhole {
  V3 eye, right, up, forward;
  double scale, cx, cy;
  Pinhole(V3 e, V3 target, double focal, int width, int height) : eye(e) {
    forward = unit(sub(target, e));
    // The view direction must not be vertical, since its cross product with z would then be zero.
    // Looking along (0, 1, 0) gives right = (1, 0, 0) and up = (0, 0, 1).
    right = unit(cross(forward, {0, 0, 1}));
    up = cross(right, forward);
    // Pixels per unit at distance 1. focal * kPi / 360 is half the angle in radians: for 50
    // degrees and a width of 160 this is 80 / tan(25°), about 171.6. The height enters only
    // through cy, so pixels are square.
    scale = (width / 2.0) / std::tan(focal * kPi / 360.0);
    cx = width / 2.0;
    cy = height / 2.0;
  }
  // The point must lie in front of the eye, as its depth along forward is the divisor. y is
  // subtracted because picture rows count downwards. With the eye at (0, -6, 0) looking at the
  // origin with 50 degrees, (1.6, 0, 0) lands at x = 80 + 171.6 * 1.6 / 6, about 125.8.
  void project(V3 p, double& x, double& y) const {
    V3 d = sub(p, eye);
    x = cx + scale * dot(d, right) / dot(d, forward);
    y = cy - scale * dot(d, up) / dot(d, forward);
  }
};

// Owns one document that a test fills through the helpers below; render() then saves it and has
// orvtool draw the file. A test may release the document and put a new one in its place, as
// TearDown releases whichever is current.
class Render : public OrvToolFixture {
protected:
  void SetUp() override {
    // The base class comes first because it creates the directory that path() needs.
    OrvToolFixture::SetUp();
    document = COrvMgr::createDocument(nullptr);
    ASSERT_NE(document, nullptr);
  }
  void TearDown() override {
    // The pointer is still null if SetUp stopped before creating the document.
    if (document) document->release();
    OrvToolFixture::TearDown();
  }
  int point(V3 p) {
    COrvVector* v = document->getPoints()->newOrvObject(-1);
    v->x = p.x;
    v->y = p.y;
    v->z = p.z;
    // Points are appended, so the new one has the last index; polygon() takes these indices as
    // corners.
    return document->getPoints()->getNbObjects() - 1;
  }
  // The default material index 0 refers to the first material, so the tests add one with
  // material() too. The corners run counter-clockwise seen from the side the polygon faces.
  COrvPolygon* polygon(const std::vector<int>& corners, int material = 0) {
    COrvPolygon* p = document->getPolygons()->newOrvObject(-1);
    p->setPropertyIndex(material);
    for (int corner : corners) p->getVertices()->newOrvObject(-1)->point = corner;
    return p;
  }
  COrvProperty* material(COrvColor diffuse) {
    COrvProperty* m = document->getProperties()->newOrvObject(-1);
    m->setDiffuse(diffuse);
    return m;
  }
  // focal is an angle in degrees but roll is in radians, as the quarter turn of kPi / 2 below
  // shows. Each new camera is made current, so the last one added wins unless a test selects
  // another with --camera.
  void camera(V3 eye, V3 target, double focal, double roll = 0) {
    COrvCamera* c = document->getCameras()->newOrvObject(-1);
    c->setPosition({eye.x, eye.y, eye.z});
    c->setTarget({target.x, target.y, target.z});
    c->setFocal(focal);
    c->setRoll(roll);
    c->setCurrent();
  }
  // Writes the document, renders it and reads the picture.
  PngPixels render(const std::vector<std::string>& extra = {}) {
    std::string doc = path("scene.orv"), png = path("picture.png");
    EXPECT_EQ(writeDocument(document, doc), 0);
    // The tests' pixel positions count on this size: the middle of the picture is (80, 60).
    std::vector<std::string> args = {"render", doc, png, "--size", "160x120"};
    args.insert(args.end(), extra.begin(), extra.end());
    // The result is kept in `last` so that a test can still look at the messages. A failed run
    // does not stop here, so callers check the picture's ok before using its pixels.
    last = runTool(args);
    EXPECT_EQ(last.status, 0) << last.err;
    return readPng(png);
  }
  COrvMgr* document = nullptr;
  ToolResult last;
};

// Pixels are stored row by row, and fractions are cut off: (125.8, 60) in a picture 160 wide reads
// element 60 * 160 + 125 = 9725. There is no range check, so the position must lie inside the
// picture.
unsigned at(const PngPixels& picture, double x, double y) {
  return picture.pixels[static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x)];
}
// The sum of red, green and blue, from 0 to 765; alpha is left out.
int brightness(unsigned pixel) { return ((pixel >> 16) & 0xFF) + ((pixel >> 8) & 0xFF) + (pixel & 0xFF); }


TEST_F(Render, ACubeCoversItsProjectionAndItsFacesAreLitByTheirAngle) {
  material(COrvColor(255, 255, 255));
  V3 c[8];
  // The bits of the index are the coordinates: bit 0 is x, bit 1 is y, bit 2 is z, so corner 5 is
  // (1, 0, 1).
  for (int i = 0; i < 8; ++i) c[i] = {double(i & 1), double((i >> 1) & 1), double((i >> 2) & 1)};
  int p[8];
  for (int i = 0; i < 8; ++i) p[i] = point(c[i]);
  // Every face lists its corners so that the normal points outwards. Here the first two edges are
  // (0, 1, 0) and (1, 0, 0), whose cross product is (0, 0, -1), down and away from the cube.
  polygon({p[0], p[2], p[3], p[1]});  // z = 0
  polygon({p[4], p[5], p[7], p[6]});  // z = 1
  polygon({p[0], p[1], p[5], p[4]});  // y = 0
  polygon({p[2], p[6], p[7], p[3]});  // y = 1
  polygon({p[0], p[4], p[6], p[2]});  // x = 0
  polygon({p[1], p[3], p[7], p[5]});  // x = 1
  const V3 eye{4, -6, 3}, target{0.5, 0.5, 0.5};
  camera(eye, target, 50);
  PngPixels picture = render();
  ASSERT_TRUE(picture.ok) << picture.error;
  ASSERT_EQ(picture.width, 160);

  Pinhole pinhole(eye, target, 50, 160, 120);
  // The cube lies wholly in front of the eye, so the extremes of its outline are at projected
  // corners and eight points give the whole bounding box.
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const V3& corner : c) {
    double x, y;
    pinhole.project(corner, x, y);
    left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  // The start values lie outside the picture, so the first drawn pixel replaces them; if nothing
  // is drawn they remain and the comparisons fail.
  int seenLeft = 1 << 30, seenRight = -1, seenTop = 1 << 30, seenBottom = -1;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (at(picture, x, y) != kBackground) {
        seenLeft = std::min(seenLeft, x), seenRight = std::max(seenRight, x);
        seenTop = std::min(seenTop, y), seenBottom = std::max(seenBottom, y);
      }
  // One pixel of tolerance leaves room for how the renderer rounds at the edges.
  EXPECT_NEAR(seenLeft, std::floor(left), 1);
  EXPECT_NEAR(seenRight, std::floor(right), 1);
  EXPECT_NEAR(seenTop, std::floor(top), 1);
  EXPECT_NEAR(seenBottom, std::floor(bottom), 1);

  // The visible faces x = 1, y = 0 and z = 1: brighter the more they face the eye.
  struct Face {
    V3 centre, normal;
  } faces[] = {{{1, 0.5, 0.5}, {1, 0, 0}}, {{0.5, 0, 0.5}, {0, -1, 0}}, {{0.5, 0.5, 1}, {0, 0, 1}}};
  std::vector<std::pair<double, int>> order;
  for (const Face& face : faces) {
    double x, y;
    pinhole.project(face.centre, x, y);
    // The cosine between the normal and the direction to the eye: about 0.26 for z = 1, 0.40 for x
    // = 1 and 0.81 for y = 0. The values are far enough apart for a strict order of brightness.
    double facing = dot(face.normal, unit(sub(eye, face.centre)));
    order.push_back({facing, brightness(at(picture, x, y))});
  }
  // Pairs sort by their first member, so this orders by angle alone, and the brightness values
  // must then rise by themselves.
  std::sort(order.begin(), order.end());
  EXPECT_LT(order[0].second, order[1].second);
  EXPECT_LT(order[1].second, order[2].second);
}

TEST_F(Render, AHoleShowsTheBackgroundAndTheRollTurnsThePicture) {
  material(COrvColor(200, 60, 40));
  // A square with a square hole in the middle, facing the camera on -y.
  int outer[4] = {point({-1, 0, -1}), point({1, 0, -1}), point({1, 0, 1}), point({-1, 0, 1})};
  // The hole runs the opposite way round to the outer square.
  int inner[4] = {point({-0.4, 0, -0.4}), point({-0.4, 0, 0.4}), point({0.4, 0, 0.4}), point({0.4, 0, -0.4})};
  COrvPolygon* square = polygon({outer[0], outer[1], outer[2], outer[3]});
  COrvPolygon::COrvHole* hole = square->getHoles()->newOrvObject(-1);
  for (int corner : inner) hole->getVertices()->newOrvObject(-1)->point = corner;
  // A marker to the right of the square.
  polygon({point({1.4, 0, -0.2}), point({1.8, 0, -0.2}), point({1.8, 0, 0.2}), point({1.4, 0, 0.2})});
  camera({0, -6, 0}, {0, 0, 0}, 50);
  PngPixels picture = render();
  ASSERT_TRUE(picture.ok) << picture.error;
  EXPECT_EQ(at(picture, 80, 60), kBackground);            // through the hole
  // At distance 6 the hole reaches about 11 pixels from the middle and the square about 29, so 25
  // pixels to the left lies on the frame.
  EXPECT_NE(at(picture, 80 - 25, 60), kBackground);       // the frame
  Pinhole pinhole({0, -6, 0}, {0, 0, 0}, 50, 160, 120);
  double mx, my;
  pinhole.project({1.6, 0, 0}, mx, my);
  EXPECT_NE(at(picture, mx, my), kBackground);

  // A quarter turn of the camera puts the marker above or below the middle.
  document->getCameras()->getOrvObject(0)->setRoll(kPi / 2);
  PngPixels turned = render();
  ASSERT_TRUE(turned.ok) << turned.error;
  EXPECT_EQ(at(turned, mx, my), kBackground);
  // About 45.8 pixels, so rows 60 - offset and 60 + offset both stay within the 120 rows. Either
  // one may show the marker, which leaves the direction of the turn open.
  const double offset = mx - 80;
  EXPECT_TRUE(at(turned, 80, 60 - offset) != kBackground || at(turned, 80, 60 + offset) != kBackground);
  EXPECT_EQ(at(turned, 80, 60), kBackground);
}

// A floor that passes under and behind the eye projects, once cut at the
// near plane, to coordinates far outside the picture: drawn at once, the
// lower half floor, the upper half sky.
TEST_F(Render, AFloorRunningBehindTheEyeIsDrawnAtOnce) {
  material(COrvColor(90, 160, 60));
  polygon({point({-1e5, -1e5, -1000}), point({1e5, -1e5, -1000}), point({1e5, 1e5, -1000}),
           point({-1e5, 1e5, -1000})});
  camera({0, 0, 0}, {0, 10, 0}, 60);
  PngPixels picture = render();
  ASSERT_TRUE(picture.ok) << picture.error;
  // The far edge is 1000 below the eye at a distance of 100000, so it projects only about 1.4
  // pixels below the middle row 60. Row 20 is therefore clear sky and row 110 floor; (2, 118)
  // checks that the floor also reaches the corner.
  EXPECT_EQ(at(picture, 80, 20), kBackground);
  EXPECT_NE(at(picture, 80, 110), kBackground);
  EXPECT_NE(at(picture, 2, 118), kBackground);
}

// Writes a 2 x 2 PNG: red, green on the top row, blue, white below.
void writeChecker(const std::string& file) {
  // Opaque 0xAARRGGBB values, row by row from the top.
  const unsigned int pixels[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};
  std::string error;
  ASSERT_TRUE(orvtool::CPngWriter::write(file, 2, 2, pixels, &error)) << error;
}

// The file URL of an absolute path as the library writes it: POSIX paths
// without their leading slash, Windows paths with "|" for the drive's colon
// and "/" for "\".
std::string fileUrl(const std::string& absolutePath) {
  std::string url = "file:///";
  for (std::size_t i = absolutePath[0] == '/' ? 1 : 0; i < absolutePath.size(); ++i) {
    const char c = absolutePath[i];
    url += c == ':' ? std::string("|") : c == '\\' ? std::string("/") : c == ' ' ? std::string("%20") : std::string(1, c);
  }
  return url;
}

// The texture is found by its name beside the document, or by the file URL
// of its absolute path anywhere else; PNG and JPEG pictures.
TEST_F(Render, ATexturedQuadShowsItsTextureInTheRightCorners) {
  // The space in the directory's name makes the file URL depend on its %20 being decoded.
  ASSERT_TRUE(std::filesystem::create_directory(path("other pictures")));
  writeChecker(path("checker.png"));
  writeChecker(path("other pictures") + kSeparator + "far.png");
  // The same checker, 16 x 16, as JPEG.
  writeFile(path("checker.jpg"), fileBytes(std::string(ORV_TEST_DATA) + "/orvtool/checker.jpg"));
  for (const std::string& url : {std::string("checker.png"), fileUrl(path("other pictures") + kSeparator + "far.png"),
                                 std::string("checker.jpg")}) {
    // Each round starts with an empty document; otherwise the polygons of the earlier rounds would
    // lie in the same place and material index 0 would still be the first round's.
    document->release();
    document = COrvMgr::createDocument(nullptr);
    ASSERT_NE(document, nullptr);
    COrvProperty* textured = material(COrvColor(255, 255, 255));
    textured->setTextureURL(url.c_str());
    ASSERT_NE(textured->getTextureURL(), nullptr);
    COrvPolygon* square = polygon({point({-1, 0, -1}), point({1, 0, -1}), point({1, 0, 1}), point({-1, 0, 1})});
    // In the order of the square's corners, from the bottom left. v grows upwards while the
    // checker's rows start at the top, so v = 1 meets the red and green row.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      COrvVertex* corner = square->getVertices()->getOrvObject(k);
      // Marks the corner as having texture coordinates; the other flags are kept.
      corner->flags |= ORV_VERTEX_MAPPED;
      corner->u = uv[k][0];
      corner->v = uv[k][1];
    }
    camera({0, -4, 0}, {0, 0, 0}, 50);
    PngPixels picture = render();
    ASSERT_TRUE(picture.ok) << picture.error;
    Pinhole pinhole({0, -4, 0}, {0, 0, 0}, 50, 160, 120);
    // The dominant channel in each quarter of the square.
    auto dominant = [&](V3 p) {
      double x, y;
      pinhole.project(p, x, y);
      unsigned pixel = at(picture, x, y);
      int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
      // A channel counts as dominant when it is more than twice each of the others, which
      // tolerates shading and the small colour errors of JPEG. White needs three bright, nearly
      // equal channels, and '?' matches no expectation, so an unclear colour fails.
      if (r > 2 * g && r > 2 * b) return 'r';
      if (g > 2 * r && g > 2 * b) return 'g';
      if (b > 2 * r && b > 2 * g) return 'b';
      if (r > 100 && g > 100 && b > 100 && std::abs(r - g) < 20 && std::abs(g - b) < 20) return 'w';
      return '?';
    };
    // The samples are the centres of the four quarters, away from the borders where neighbouring
    // colours may blend.
    EXPECT_EQ(dominant({-0.5, 0, 0.5}), 'r') << url;  // top left
    EXPECT_EQ(dominant({0.5, 0, 0.5}), 'g') << url;   // top right
    EXPECT_EQ(dominant({-0.5, 0, -0.5}), 'b') << url; // bottom left
    EXPECT_EQ(dominant({0.5, 0, -0.5}), 'w') << url;  // bottom right
  }
}

// A texture that cannot be read (cut short, a size beyond what is loaded,
// not a picture) leaves the material's own colour, and the picture is drawn.
TEST_F(Render, AnUnreadableTextureLeavesTheDiffuseColour) {
  const std::string jpeg = fileBytes(std::string(ORV_TEST_DATA) + "/orvtool/checker.jpg");
  writeChecker(path("checker.png"));
  const std::string png = fileBytes(path("checker.png"));
  // The 20 bytes cut from the PNG exceed its closing IEND chunk of 12 bytes, so the chunk before
  // it is damaged too.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"cut.jpg", jpeg.substr(0, jpeg.size() / 2)},
      {"cut.png", png.substr(0, png.size() - 20)},
      {"huge.png", fileBytes(std::string(ORV_TEST_DATA) + "/orvtool/huge-header.png")},
      {"text.png", "not a picture"},
  };
  for (const auto& c : cases) {
    writeFile(path(c.name), c.bytes);
    document->release();
    document = COrvMgr::createDocument(nullptr);
    ASSERT_NE(document, nullptr);
    material(COrvColor(255, 255, 255))->setTextureURL(c.name);
    COrvPolygon* square = polygon({point({-1, 0, -1}), point({1, 0, -1}), point({1, 0, 1}), point({-1, 0, 1})});
    // The corners are marked as mapped so that the texture is really asked for; without that the
    // plain colour would prove nothing.
    for (int k = 0; k < 4; ++k) square->getVertices()->getOrvObject(k)->flags |= ORV_VERTEX_MAPPED;
    camera({0, -4, 0}, {0, 0, 0}, 50);
    PngPixels picture = render();
    ASSERT_TRUE(picture.ok) << c.name << ": " << picture.error;
    const unsigned middle = at(picture, 80, 60);
    const unsigned r = (middle >> 16) & 0xFF, g = (middle >> 8) & 0xFF, b = middle & 0xFF;
    // A shaded white surface has three equal channels, whatever the light. The background's
    // channels differ, so an undrawn square fails, and r > 100 rules out a black one.
    EXPECT_TRUE(r == g && g == b && r > 100) << c.name << std::hex << ": " << middle;
  }
}

TEST_F(Render, EmptyAndDamagedDocumentsAndViewsThatDoNotExist) {
  // With no camera and no polygons the run must still succeed, which render() checks through its
  // status.
  PngPixels empty = render();
  ASSERT_TRUE(empty.ok) << empty.error;
  for (unsigned pixel : empty.pixels) ASSERT_EQ(pixel, kBackground);
  EXPECT_NE(last.err.find("the document has no polygons: the picture shows the background only"), std::string::npos)
      << last.err;

  writeFile(path("damaged.orv"), "<?xml version=\"1.0\"?>\n<?Orv library=\"2.01\" file=\"5.0\"?>\n<Orv.File><Points");
  EXPECT_EQ(runTool({"render", path("damaged.orv"), path("out.png")}).status, 1);
  // scene.orv is the empty document saved by render() above. It has no cameras, so even index 0 is
  // missing and gives status 1, while the impossible size below is a command line error with
  // status 2.
  EXPECT_EQ(runTool({"render", path("scene.orv"), path("out.png"), "--camera", "0"}).status, 1);
  EXPECT_EQ(runTool({"render", path("scene.orv"), path("out.png"), "--view", "Nowhere"}).status, 1);
  EXPECT_EQ(runTool({"render", path("scene.orv"), path("out.png"), "--size", "0x10"}).status, 2);
}

TEST_F(Render, AllDrawsEveryCameraAndWireframeDrawsEdgesOnly) {
  material(COrvColor(255, 255, 255));
  polygon({point({-1, 0, -1}), point({1, 0, -1}), point({1, 0, 1}), point({-1, 0, 1})});
  camera({0, -5, 0}, {0, 0, 0}, 50);
  camera({0, -9, 0}, {0, 0, 0}, 50);
  ASSERT_EQ(writeDocument(document, path("scene.orv")), 0);
  ToolResult all = runTool({"render", path("scene.orv"), "--all", path("views"), "--size", "64x48"});
  EXPECT_EQ(all.status, 0) << all.err;
  // The files are named after the camera's index, and their paths are printed in that order, one
  // to a line.
  EXPECT_EQ(all.out, path("views") + kSeparator + "camera-0.png\n" + path("views") + kSeparator + "camera-1.png\n");
  PngPixels near = readPng(path("views") + kSeparator + "camera-0.png");
  PngPixels far = readPng(path("views") + kSeparator + "camera-1.png");
  ASSERT_TRUE(near.ok && far.ok);
  auto covered = [](const PngPixels& p) {
    int n = 0;
    for (unsigned pixel : p.pixels) n += pixel != kBackground;
    return n;
  };
  // From distance 5 the square covers about (9 / 5)², or 3.2 times, as many pixels as from
  // distance 9, so swapped cameras would show.
  EXPECT_GT(covered(near), covered(far));

  // The second camera is the current one, so the nearer one has to be named.
  PngPixels wire = render({"--wireframe", "--camera", "0"});
  ASSERT_TRUE(wire.ok);
  EXPECT_EQ(at(wire, 80, 60), kBackground);  // the inside stays empty
  EXPECT_GT(covered(wire), 0);
}

TEST_F(Render, PreviewMakeStoresAPictureAndKeepsTheRest) {
  material(COrvColor(200, 60, 40));
  polygon({point({-1, 0, -1}), point({1, 0, -1}), point({1, 0, 1}), point({-1, 0, 1})});
  camera({0, -5, 0}, {0, 0, 0}, 50);
  const std::string doc = path("scene.orv");
  ASSERT_EQ(writeDocument(document, doc), 0);
  // Taken before --make changes the document in place, as the reference for the comparison at the
  // end.
  ToolResult before = runTool({"info", doc, "--json"});
  ASSERT_EQ(before.status, 0) << before.err;

  ToolResult made = runTool({"preview", "--make", doc});
  EXPECT_EQ(made.status, 0) << made.err;
  ToolResult shown = runTool({"preview", doc, path("preview.png")});
  EXPECT_EQ(shown.status, 0) << shown.err;
  PngPixels preview = readPng(path("preview.png"));
  ASSERT_TRUE(preview.ok) << preview.error;
  EXPECT_EQ(preview.width, 128);
  EXPECT_EQ(preview.height, 96);
  EXPECT_NE(at(preview, 64, 48), kBackground);
  // At distance 5 the square reaches about 27 pixels from the middle (64, 48), so this corner must
  // stay empty.
  EXPECT_EQ(at(preview, 2, 2), kBackground);

  // Everything but the preview stays as it was.
  ToolResult after = runTool({"info", doc, "--json"});
  ASSERT_EQ(after.status, 0) << after.err;
  nlohmann::json a = nlohmann::json::parse(before.out), b = nlohmann::json::parse(after.out);
  // The preview's entry is removed from both sides because it is the one part meant to differ.
  a.erase("previewImage");
  b.erase("previewImage");
  EXPECT_EQ(a, b);

  // A legacy options file is refused, and nothing is written.
  writeFile(path("old.opt"), "-eye 0 0 0\n");
  EXPECT_EQ(runTool({"preview", "--make", path("old.opt")}).status, 1);
  EXPECT_EQ(fileBytes(path("old.opt")), "-eye 0 0 0\n");
}

// Bands drawn by several threads give the picture one thread draws, also
// where polygons cross bands, leave the picture or pass behind the eye.
TEST_F(Render, BandsDrawnSideBySideGiveTheSamePicture) {
  material(COrvColor(90, 160, 200));
  const int side = 40;
  // 41 x 41 points, row by row, so point (x, y) has index y * 41 + x. The first row lies at y =
  // -2, behind the eye at y = -1, which brings in polygons that have to be cut.
  for (int y = 0; y <= side; ++y)
    for (int x = 0; x <= side; ++x) point({x - side / 2.0, y - 2.0, std::sin(x * 0.3) * std::cos(y * 0.2)});
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      int corner = y * (side + 1) + x;
      // Around one cell, counter-clockwise seen from above: the first cell uses points 0, 1, 42
      // and 41, the last one ends within index 1680.
      polygon({corner, corner + 1, corner + side + 2, corner + side + 1});
    }
  camera({0, -1, 3}, {0, 10, 0}, 70);
  // The renderer is called directly on the document in memory because the test sets the number of
  // threads itself; scene.orv is not written here.
  orvtool::CSceneRenderer renderer(document, path("scene.orv"));
  orvtool::CRenderSettings settings;
  ASSERT_TRUE(settings.setSize("120x90"));
  // The ratio has to match the size of 120 x 90 set above.
  const orvtool::CRenderView view = renderer.defaultView(120.0 / 90.0);
  settings.threads = 1;
  int drawnByOne = 0, drawnByBands = 0;
  const std::vector<unsigned> one = renderer.render(view, settings, &drawnByOne);
  // 90 rows do not divide evenly by 7, so bands of unequal height are covered too.
  settings.threads = 7;
  const std::vector<unsigned> bands = renderer.render(view, settings, &drawnByBands);
  EXPECT_TRUE(one == bands);
  // More than 400 of the 1600 polygons must be drawn, so that two equal but nearly empty pictures
  // cannot pass. The equal counts below also show that a polygon crossing several bands is counted
  // once.
  EXPECT_GT(drawnByOne, side * side / 4);
  EXPECT_EQ(drawnByOne, drawnByBands);
  std::size_t background = 0;
  for (unsigned pixel : one) background += pixel == kBackground;
  // Some background and some surface must both be visible, or the comparison would say little
  // about edges.
  EXPECT_GT(background, 0u);
  EXPECT_LT(background, one.size());
  // Lines are compared in the same way, this time with the seven threads still set from above
  // drawing first.
  settings.wireframe = true;
  const std::vector<unsigned> linesByBands = renderer.render(view, settings);
  settings.threads = 1;
  EXPECT_TRUE(linesByBands == renderer.render(view, settings));
}

} // namespace
} // namespace OrvToolTest
