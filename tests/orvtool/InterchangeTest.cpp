// orvtool import and export on real models of the Open Asset Import
// Library's test collection, checked against what that library itself
// reports for the same files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <set>
#include <tuple>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "COrvFileStreams.h"
#include "COrvR.h"
#include "OrvToolFixture.h"
#include "TestDocument.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

// Imports and exports models with the tool and measures the results independently of it.
// expectedOf loads a model through the import library and walk reduces it to counts and a bounding
// box; readBack does the same for a document the tool wrote. Both sides end up in centimetres with
// z up, so their boxes can be compared directly. The remaining tests cover the command options, a
// polygon with a hole, and input that must be refused. Where the model collection is not
// installed, the whole fixture is skipped.
const std::string kModels = "/usr/share/assimp/models/";

// One file stands for the whole collection.
bool haveModels() {
  struct stat info;
  return ::stat((kModels + "OBJ/box.obj").c_str(), &info) == 0;
}

// Starts inside out, so the first point added sets both ends on each axis. A box that never
// receives a point stays inside out and cannot pass for a real one.
struct Box {
  double low[3] = {1e300, 1e300, 1e300}, high[3] = {-1e300, -1e300, -1e300};
  void add(double x, double y, double z) {
    const double p[3] = {x, y, z};
    for (int k = 0; k < 3; ++k) low[k] = std::min(low[k], p[k]), high[k] = std::max(high[k], p[k]);
  }
};

// What the import library reports: surfaces of the node tree, their
// positions in centimetres with z up (the model in metres, y up), and
// whether a material has a diffuse texture.
struct Expected {
  int polygons = 0, triangles = 0, points = 0;
  Box box;
  bool textured = false;
};

// Visits a node and its children, multiplying the transformations on the way down. A mesh used by
// two nodes is counted twice, once at each place.
void walk(const aiScene& scene, const aiNode& node, const aiMatrix4x4& parent, Expected& out) {
  const aiMatrix4x4 global = parent * node.mTransformation;
  for (unsigned m = 0; m < node.mNumMeshes; ++m) {
    const aiMesh& mesh = *scene.mMeshes[node.mMeshes[m]];
    // Starts afresh for each mesh: corners at exactly the same position count as one point within
    // a mesh, but not across two meshes.
    std::set<std::tuple<double, double, double>> positions;
    for (unsigned f = 0; f < mesh.mNumFaces; ++f) {
      const aiFace& face = mesh.mFaces[f];
      // Loose points and lines have fewer than three corners and are no surfaces.
      if (face.mNumIndices < 3) continue;
      ++out.polygons;
      // A polygon with n corners splits into n - 2 triangles, so a quad adds 2. The total serves
      // for formats that hold only triangles.
      out.triangles += static_cast<int>(face.mNumIndices) - 2;
      for (unsigned k = 0; k < face.mNumIndices; ++k) {
        const aiVector3D p = global * mesh.mVertices[face.mIndices[k]];
        // For example, (1, 2, 3) in the model becomes (100, -300, 200). The minus sign keeps the
        // turn from mirroring the model.
        const double x = p.x * 100.0, y = -p.z * 100.0, z = p.y * 100.0;
        positions.insert({x, y, z});
        out.box.add(x, y, z);
      }
    }
    out.points += static_cast<int>(positions.size());
  }
  for (unsigned c = 0; c < node.mNumChildren; ++c) walk(scene, *node.mChildren[c], global, out);
}

Expected expectedOf(const std::string& file) {
  // The importer owns the scene and frees it on return, so the result holds copied numbers and no
  // pointers into it.
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(file, aiProcess_JoinIdenticalVertices | aiProcess_ValidateDataStructure);
  Expected out;
  EXPECT_NE(scene, nullptr) << importer.GetErrorString();
  // A failed load is already recorded by the EXPECT above. Returning the empty result avoids
  // following a null pointer.
  if (!scene) return out;
  walk(*scene, *scene->mRootNode, aiMatrix4x4(), out);
  for (unsigned i = 0; i < scene->mNumMaterials; ++i)
    out.textured = out.textured || scene->mMaterials[i]->GetTextureCount(aiTextureType_DIFFUSE) > 0;
  return out;
}

struct Read {
  bool ok = false;
  int points = 0, polygons = 0, materials = 0, textures = 0;
  Box box;
};

// Loads a document through the library, not through the tool, and takes its counts and extents. A
// failed read shows in `ok`, which a caller has to look at before relying on the numbers.
Read readBack(const std::string& path) {
  Read out;
  std::ifstream file(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  TdOrv::COrvMemoryStream stream(bytes);
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(nullptr);
  out.ok = document->read(&stream) == 0;
  out.points = document->getPoints()->getNbObjects();
  out.polygons = document->getPolygons()->getNbObjects();
  out.materials = document->getProperties()->getNbObjects();
  for (int i = 0; i < out.materials; ++i) {
    const char* url = document->getProperties()->getOrvObject(i)->getTextureURL();
    // Adds 1 for a URL that is neither null nor empty, so this counts materials with a texture.
    out.textures += url && *url;
  }
  for (int i = 0; i < out.polygons; ++i) {
    TdOrv::TOrvObjectMgr<TdOrv::COrvVertex>* vertices = document->getPolygons()->getOrvObject(i)->getVertices();
    for (int k = 0; k < vertices->getNbObjects(); ++k) {
      // A vertex holds an index into the document's points. The box therefore covers points that
      // polygons use, while `points` also counts unused ones.
      const TdOrv::COrvVector* p = document->getPoints()->getOrvObject(vertices->getOrvObject(k)->point);
      out.box.add(p->x, p->y, p->z);
    }
  }
  document->release();
  return out;
}

void expectSameBox(const Box& a, const Box& b, double tolerance) {
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(a.low[k], b.low[k], tolerance) << "axis " << k;
    EXPECT_NEAR(a.high[k], b.high[k], tolerance) << "axis " << k;
  }
}

class Interchange : public OrvToolFixture {
protected:
  // The base class has to set up first. Skipping here keeps the test bodies from running,
  // including those that build their own input.
  void SetUp() override {
    OrvToolFixture::SetUp();
    if (!haveModels()) GTEST_SKIP() << "the models of Debian's assimp-testmodels are not installed";
  }
};

TEST_F(Interchange, RealModelsImportAsTheImportLibraryReportsThem) {
  const char* models[] = {
      "OBJ/box.obj",           "OBJ/spider.obj",        "OBJ/concave_polygon.obj",
      "glTF2/BoxTextured-glTF/BoxTextured.gltf", "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb",
      "glTF2/2CylinderEngine-glTF-Binary/2CylinderEngine.glb",
      "FBX/box.fbx",           "FBX/spider.fbx",        "Collada/duck.dae",
      "Collada/cameras.dae",   "Collada/lights.dae",    "3DS/fels.3ds",
      "3DS/cube_with_diffuse_texture.3DS",            "PLY/cube.ply",
      "PLY/Wuson.ply",         "STL/Spider_ascii.stl",  "STL/Spider_binary.stl",
  };
  for (const char* model : models) {
    SCOPED_TRACE(model);
    const std::string out = path("model.orv");
    ToolResult result = runTool({"import", kModels + model, out});
    ASSERT_EQ(result.status, 0) << result.err;
    const Expected expected = expectedOf(kModels + model);
    const Read read = readBack(out);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.polygons, expected.polygons);
    EXPECT_EQ(read.points, expected.points);
    // The tolerance grows with the largest extent: at 1000 cm it is 1e-6 + 1e-6, or 2e-6.
    const double size = std::max({expected.box.high[0] - expected.box.low[0], expected.box.high[1] - expected.box.low[1],
                                  expected.box.high[2] - expected.box.low[2]});
    // Documents hold coordinates to six decimals.
    expectSameBox(read.box, expected.box, 1e-6 + 1e-9 * size);
    EXPECT_GE(read.materials, 1);
    // Checked in one direction: a model with a diffuse texture must keep at least one, while
    // nothing is asked of the others.
    if (expected.textured) {
      EXPECT_GT(read.textures, 0);
    }
  }
}

TEST_F(Interchange, ExportedModelsImportWithTheSameSurfaces) {
  const std::string source = path("spider.orv");
  ASSERT_EQ(runTool({"import", kModels + "OBJ/spider.obj", source}).status, 0);
  const Read original = readBack(source);
  const Expected sourceModel = expectedOf(kModels + "OBJ/spider.obj");
  // For triangle formats the written count must equal the source's sum of n - 2; the others must
  // keep the polygons as they were.
  struct Case {
    const char* file;
    bool triangles;  // the format holds triangles only
  } cases[] = {{"out.obj", false}, {"out.gltf", true}, {"out.glb", true}, {"out.ply", false},
               {"out.stl", true},  {"out.dae", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ToolResult exported = runTool({"export", source, path(c.file)});
    ASSERT_EQ(exported.status, 0) << exported.err;
    // The written model, read by the import library with its own checks.
    const Expected written = expectedOf(path(c.file));
    EXPECT_EQ(written.polygons, c.triangles ? sourceModel.triangles : original.polygons);
    // The boxes agree because the export is in metres with y up by default, which walk turns back
    // into the document's centimetres with z up.
    expectSameBox(written.box, original.box, 1e-3);
    ASSERT_EQ(runTool({"import", path(c.file), path("again.orv")}).status, 0);
    const Read again = readBack(path("again.orv"));
    // Compared with the written file, not the original: polygons split for a triangle format stay
    // split.
    EXPECT_EQ(again.polygons, written.polygons);
    expectSameBox(again.box, original.box, 1e-3);
  }
}

TEST_F(Interchange, UnitUpAxisAndMaterialOptions) {
  const std::string model = kModels + "OBJ/spider.obj";
  ASSERT_EQ(runTool({"import", model, path("m.orv")}).status, 0);
  ASSERT_EQ(runTool({"import", model, path("cm.orv"), "--unit", "cm", "--up", "z", "--no-materials"}).status, 0);
  const Read metres = readBack(path("m.orv")), centimetres = readBack(path("cm.orv"));
  // Centimetres a hundredth of metres. Taken as y up, the model's (x, y, z)
  // is (x, -z, y); taken as z up, it stays (x, y, z).
  EXPECT_NEAR(centimetres.box.high[0] * 100, metres.box.high[0], 1e-3);
  EXPECT_NEAR(centimetres.box.high[1] * 100, metres.box.high[2], 1e-3);
  // The model's z became -y, so its upper end is now the lower end of y with the sign changed. A z
  // range of -1 to 3 gives y from -300 to 100, and the negated low end, 300, is 3 * 100.
  EXPECT_NEAR(centimetres.box.high[2] * 100, -metres.box.low[1], 1e-3);
  EXPECT_GT(metres.materials, 1);
  EXPECT_GT(metres.textures, 0);
  // Without materials the document still holds exactly one, with no texture.
  EXPECT_EQ(centimetres.materials, 1);
  EXPECT_EQ(centimetres.textures, 0);
  // An unknown unit is a mistake in the command line and gives status 2, where a model that cannot
  // be read gives 1.
  EXPECT_EQ(runTool({"import", model, path("x.orv"), "--unit", "furlong"}).status, 2);
}

TEST_F(Interchange, HolesAreCutIntoTrianglesThatLeaveTheHoleOpen) {
  // A 4 x 4 square with a 2 x 2 hole: eight triangles, area 12.
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(nullptr);
  document->getProperties()->newOrvObject(-1);
  // Points 0 to 3 form the outer square and 4 to 7 the hole, which runs the opposite way round.
  // Documents are in centimetres, so 400 becomes 4 metres in the export.
  const double corners[8][2] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}, {100, 100}, {100, 300}, {300, 300}, {300, 100}};
  for (const auto& c : corners) *document->getPoints()->newOrvObject(-1) = {c[0], c[1], 0};
  TdOrv::COrvPolygon* square = document->getPolygons()->newOrvObject(-1);
  square->setPropertyIndex(0);
  for (int k = 0; k < 4; ++k) square->getVertices()->newOrvObject(-1)->point = k;
  TdOrv::COrvPolygon::COrvHole* hole = square->getHoles()->newOrvObject(-1);
  for (int k = 4; k < 8; ++k) hole->getVertices()->newOrvObject(-1)->point = k;
  ASSERT_EQ(writeDocument(document, path("holed.orv")), 0);
  document->release();

  ASSERT_EQ(runTool({"export", path("holed.orv"), path("holed.stl"), "--up", "z"}).status, 0);
  Assimp::Importer importer;
  const aiScene* scene = importer.ReadFile(path("holed.stl"), aiProcess_ValidateDataStructure);
  ASSERT_NE(scene, nullptr) << importer.GetErrorString();
  double area = 0;
  int triangles = 0;
  for (unsigned m = 0; m < scene->mNumMeshes; ++m)
    for (unsigned f = 0; f < scene->mMeshes[m]->mNumFaces; ++f) {
      const aiFace& face = scene->mMeshes[m]->mFaces[f];
      ASSERT_EQ(face.mNumIndices, 3u);
      const aiVector3D* v = scene->mMeshes[m]->mVertices;
      // The ^ operator is the cross product, and half its length is the triangle's area. Lengths
      // are never negative, so overlapping triangles add up instead of cancelling.
      area += ((v[face.mIndices[1]] - v[face.mIndices[0]]) ^ (v[face.mIndices[2]] - v[face.mIndices[0]])).Length() / 2;
      ++triangles;
    }
  // Eight corners and one hole give 8 + 2 * 1 - 2 = 8 triangles. The count and the area together
  // show that the hole is neither filled nor covered twice.
  EXPECT_EQ(triangles, 8);
  EXPECT_NEAR(area, 12.0, 1e-6);  // square metres: 16 less the hole's 4
}

TEST_F(Interchange, BrokenAndHostileModelsFailWithAMessage) {
  std::ifstream box(kModels + "glTF2/BoxTextured-glTF-Binary/BoxTextured.glb", std::ios::binary);
  std::string glb((std::istreambuf_iterator<char>(box)), std::istreambuf_iterator<char>());
  // The cases are no content at all, a file that stops halfway, a header promising 2147483647
  // vertices and faces with one line of data, and words where numbers belong.
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty.obj", ""},
      {"cut.glb", glb.substr(0, glb.size() / 2)},
      {"huge.ply", "ply\nformat ascii 1.0\nelement vertex 2147483647\nproperty float x\nproperty float y\n"
                   "property float z\nelement face 2147483647\nproperty list uchar int vertex_indices\nend_header\n"
                   "0 0 0\n"},
      {"words.stl", "solid x\nfacet normal a b c\nendsolid\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
#ifdef __SANITIZE_ADDRESS__
    // The import library meets the huge counts by asking for gigabytes,
    // which AddressSanitizer's operator new answers by ending the process.
    if (std::string(c.name) == "huge.ply") continue;
#endif
    writeFile(path(c.name), c.bytes);
    ToolResult result = runTool({"import", path(c.name), path("out.orv")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("orvtool: " + path(c.name) + ": cannot import: "), std::string::npos) << result.err;
    struct stat info;
    // A failed import must leave no output. The cases share the name out.orv, so a leftover would
    // also fail those after it.
    EXPECT_NE(::stat(path("out.orv").c_str(), &info), 0);
  }
  EXPECT_EQ(runTool({"export", path("none.orv"), path("x.obj")}).status, 1);
  // The source is missing here as well, yet the unknown extension decides the status: 2 instead of
  // the 1 above.
  EXPECT_EQ(runTool({"export", path("none.orv"), path("x.xyz")}).status, 2);
}

} // namespace
} // namespace OrvToolTest
