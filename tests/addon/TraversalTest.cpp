// The external storage over the host model (points and polygons pulled while
// a document is written) and the model bounds, on the in-memory host.
#include <cmath>
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AddonHost.h"
#include "AddonResources.h"
#include "ExportCheck.h"
#include "GSException.h"
#include "GSOrvExternal.h"
#include "MemoryStream.h"
#include "ModelBounds.h"
#include "RecordingFeedback.h"
#include "SaveFailure.h"

namespace {

using AddonTest::AddonHost;
using HostKit::host;

// Most tests here go through write(), which runs the whole way from JSON to host model, external
// storage, written bytes and geometry read back.
class Traversal : public AddonHost {
protected:
  struct Written {
    // -1 is neither of the results the tests look for, 0 for success and 2 for a cancelled write.
    int result = -1;
    AddonTest::ReadBack back;
    std::vector<std::string> messages;
    Int32 pointTotal = 0, polygonTotal = 0, nextOwnMaterial = 0;
    size_t recordsHeld = 0;  // host records still out when the write ended
  };

  // Writes a document whose geometry comes from the host model through the
  // external storage, with `materials` materials, and reads it back.
  Written write(const std::string& json, int materials) {
    use(json);
    Written written;
    EXPModel* model = EXPCreateModel(EXPGetCurrentSight());
    VEL::StringList texts;
    texts.load(VEL::kExportTexts);
    {
      // The external storage works on the host model, so the block ends its life before
      // EXPDestroyModel takes the model away. The totals are known before the document is written.
      VEL::GSOrvExternal external(model, texts);
      written.pointTotal = external.pointTotal();
      written.polygonTotal = external.polygonTotal();
      OrvTest::RecordingFeedback feedback;
      OrvTest::MemoryStream stream;
      TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(&feedback, &external);
      for (int i = 0; i < materials; ++i) document->getProperties()->newOrvObject(-1);
      written.result = document->write(&stream);
      document->release();
      written.messages = feedback.texts();
      written.nextOwnMaterial = external.nextOwnMaterial();
      // Taken while the storage still exists, so it counts the records the storage holds on to.
      // After the block the count has to be 0, whether the write succeeded or failed.
      written.recordsHeld = host().liveModelRecords();
      // A failed write leaves back empty, so tests must check the result before they look at the
      // geometry.
      if (written.result == 0) written.back = AddonTest::readBack(stream.bytes());
    }
    EXPDestroyModel(model);
    EXPECT_EQ(host().liveModelRecords(), 0u);
    return written;
  }

  // Loads the same JSON into a separate host model, from which the expected geometry is worked out
  // without the external storage.
  HostKit::HostModel loaded(const std::string& json) {
    HostKit::HostModel model;
    std::string error;
    EXPECT_TRUE(HostKit::loadHostModelText(json, "", model, error)) << error;
    return model;
  }
};

TEST_F(Traversal, BodiesWithoutPolygonsAddNoPoints) {
  const std::string json = R"({"materials": [{"name": "A"}], "elements": [
    {"bodies": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "polygons": [{"contours": [[0,1,2]]}]},
                {"vertices": [[5,5,5],[6,5,5],[6,6,5],[5,6,5],[5,5,6]]}]},
    {"bodies": []},
    {"bodies": [null, {"matrix": [[1,0,0,10],[0,1,0,0],[0,0,1,0.5]],
                       "vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0]], "polygons": [{"contours": [[0,1,2,3]]}]}]}]})";
  Written written = write(json, 1);
  ASSERT_EQ(written.result, 0) << ::testing::PrintToString(written.messages);
  // Three points of the first body and four of the last. The body with five vertices but no
  // polygons, the element without bodies and the null body add nothing.
  EXPECT_EQ(written.pointTotal, 7);
  EXPECT_EQ(written.polygonTotal, 2);
  AddonTest::expectSameGeometry(written.back.geometry, AddonTest::expectedGeometry(loaded(json)));
  // The last body's points follow the first body's directly, in centimetres with its matrix.
  ASSERT_EQ(written.back.geometry.polygons.size(), 2u);
  const std::vector<TdOrv::COrvVertex>& square = written.back.geometry.polygons[1].contours[0];
  ASSERT_EQ(square.size(), 4u);
  // Point indices run on across bodies: the triangle took 0 to 2, so the square has 3 to 6.
  EXPECT_EQ(square[0].point, 3);
  EXPECT_EQ(square[3].point, 6);
  // The square's first vertex is the origin, so the matrix leaves just its translation: 10 m and
  // 0.5 m become 1000 and 50 centimetres.
  EXPECT_DOUBLE_EQ(written.back.geometry.points[3].x, 1000.0);
  EXPECT_DOUBLE_EQ(written.back.geometry.points[3].z, 50.0);
  // One element, one body and one polygon record at a time for each walk.
  EXPECT_LE(written.recordsHeld, 5u);
}

// Edge and vertex numbers in the edge lists count from 1, a negative number walks the edge
// backwards, and 0 starts another contour. Each edge adds its starting vertex. In the first
// polygon, edge 5 starts at vertex 1 and edge 7 walked backwards starts at vertex 2, which gives
// points 0 and 1; after the 0, edges 9, 10 and 11 give points 4, 5 and 6.
TEST_F(Traversal, EdgeListsGiveTheOuterContourAndHoles) {
  // Edges: 1 (1,2) 2 (2,3) 3 (3,4) 4 (4,1) 5 (1,3) 6 (2,4) 7 (3,2) 8 (5,6) 9 (5,6) 10 (6,7) 11 (7,5).
  const std::string json = R"({"materials": [{"name": "A"}], "elements": [{"bodies": [{
    "vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0],[0.2,0.2,0],[0.8,0.2,0],[0.5,0.8,0],[9,9,9]],
    "edges": [[1,2],[2,3],[3,4],[4,1],[1,3],[2,4],[3,2],[5,6],[5,6],[6,7],[7,5]],
    "polygons": [{"edges": [5, -7, 0, 9, 10, 11]}, {"edges": [1, 2, 0, 0, 8, 10, 0]}]}]}]})";
  Written written = write(json, 1);
  ASSERT_EQ(written.result, 0) << ::testing::PrintToString(written.messages);
  ASSERT_EQ(written.back.geometry.polygons.size(), 2u);
  struct Expected {
    std::vector<std::vector<int>> contours;
  } expected[] = {{{{0, 1}, {4, 5, 6}}}, {{{0, 1}, {4, 5}}}};  // no empty hole from repeated or trailing zeros
  for (size_t p = 0; p < 2; ++p) {
    const AddonTest::Polygon& polygon = written.back.geometry.polygons[p];
    // The count is asserted before the loop so that the expected list is not indexed beyond its
    // end.
    ASSERT_EQ(polygon.contours.size(), expected[p].contours.size()) << p;
    for (size_t c = 0; c < polygon.contours.size(); ++c) {
      std::vector<int> points;
      for (const TdOrv::COrvVertex& vertex : polygon.contours[c]) points.push_back(vertex.point);
      EXPECT_EQ(points, expected[p].contours[c]) << p << " " << c;
    }
  }
}

// A polygon's valid texture of its own needs a material of its own, numbered after the model's.
// The fifth and seventh polygon share texture 3 but have different materials, so they get 4 and 5.
// A texture that is not valid gives no mapping and leaves the polygon's material as it is, as the
// fourth and sixth polygon show.
TEST_F(Traversal, TextureCoordinatesAndOwnTextureMaterials) {
  // Every polygon is the rectangle x 1..3, y 2..5 at z 0; the host maps it to (x, y) in metres.
  const std::string rectangle = R"("contours": [[0,1,2,3]])";
  const std::string json = R"({"materials": [
      {"name": "Plain"},
      {"name": "Turned", "texture": 2, "textureRotation": 1.5707963267948966},
      {"name": "Straight", "texture": 2},
      {"name": "Broken", "texture": 1}],
    "textures": [{"name": "bad", "valid": false}, {"name": "wall", "size": [2, 4]},
                 {"name": "own", "size": [0.5, 0.25]}, {"name": "bad own", "valid": false}],
    "elements": [{"bodies": [{"vertices": [[1,2,0],[3,2,0],[3,5,0],[1,5,0]], "polygons": [
      {)" + rectangle + R"(, "material": 1},
      {)" + rectangle + R"(, "material": 2},
      {)" + rectangle + R"(, "material": 3},
      {)" + rectangle + R"(, "material": 4},
      {)" + rectangle + R"(, "material": 2, "texture": 3},
      {)" + rectangle + R"(, "material": 1, "texture": 4},
      {)" + rectangle + R"(, "material": 3, "texture": 3}]}]}]})";
  enum Mapping { None, Turned, Straight, Own };
  struct Case {
    Mapping mapping;
    int material;
  } cases[] = {{None, 0}, {Turned, 1}, {Straight, 2}, {None, 3}, {Own, 4}, {None, 0}, {Own, 5}};
  // Six materials are made up front, the model's four and the two own ones, because the polygons
  // refer to indices up to 5.
  Written written = write(json, 6);
  ASSERT_EQ(written.result, 0) << ::testing::PrintToString(written.messages);
  EXPECT_EQ(written.nextOwnMaterial, 6);  // counted up from the model's 4 materials
  const double corners[4][2] = {{1, 2}, {3, 2}, {3, 5}, {1, 5}};
  ASSERT_EQ(written.back.geometry.polygons.size(), 7u);
  for (size_t p = 0; p < 7; ++p) {
    const AddonTest::Polygon& polygon = written.back.geometry.polygons[p];
    EXPECT_EQ(polygon.material, cases[p].material) << p;
    ASSERT_EQ(polygon.contours.size(), 1u);
    ASSERT_EQ(polygon.contours[0].size(), 4u);
    for (size_t v = 0; v < 4; ++v) {
      const TdOrv::COrvVertex& vertex = polygon.contours[0][v];
      double x = corners[v][0], y = corners[v][1];
      double u = 0, w = 0;
      // For the corner (3, 2), Turned gives u = -2 / 2 = -1 and v = 3 / 4 = 0.75, Straight gives
      // 1.5 and 0.5, and Own gives 6 and 8.
      switch (cases[p].mapping) {
        case None: break;
        case Turned: u = -y / 2, w = x / 4; break;  // 90 degrees: u = -y / size x, v = x / size y
        case Straight: u = x / 2, w = y / 4; break;
        case Own: u = x / 0.5, w = y / 0.25; break;  // no rotation for a texture of its own
      }
      // A vertex with texture coordinates carries flag 2; without a mapping the flags and both
      // coordinates are 0.
      EXPECT_EQ(vertex.flags, cases[p].mapping == None ? 0u : 2u) << p << " " << v;
      // The rotation and the stored coordinates carry rounding, so they are compared within a
      // tolerance.
      EXPECT_NEAR(vertex.u, u, 1e-5) << p << " " << v;
      EXPECT_NEAR(vertex.v, w, 1e-5) << p << " " << v;
    }
  }
}

TEST_F(Traversal, AFailedHostCallEndsTheWrite) {
  // Texture 9 does not exist: reading it fails while the polygon is delivered.
  Written written = write(R"({"materials": [{"name": "A"}], "elements": [{"bodies": [{
    "vertices": [[0,0,0],[1,0,0],[0,1,0]], "polygons": [{"contours": [[0,1,2]], "texture": 9}]}]}]})", 2);
  // The host's error does not come out of the write as an exception: it ends as result 2 with a
  // message. The fixture also checks that this early end leaves no host record behind.
  EXPECT_EQ(written.result, 2);
  EXPECT_THAT(written.messages, ::testing::Contains("External storage cancel IO"));
}

TEST_F(Traversal, ANonFiniteCoordinateFailsTheWriteNamingTheVertex) {
  // Taking the text also clears it, so this drops anything left by an earlier test that would
  // otherwise be mistaken for this one's failure.
  VEL::takeSaveFailure();
  // The body's matrix takes vertex 2 of the second body beyond the double range.
  Written written = write(R"({"materials": [{"name": "A"}], "elements": [{"bodies": [
    {"vertices": [[0,0,0],[1,0,0],[0,1,0]], "polygons": [{"contours": [[0,1,2]]}]},
    {"matrix": [[1e308,0,0,0],[0,1,0,0],[0,0,1,0]],
     "vertices": [[0,0,0],[2,0,0],[0,1,0]], "polygons": [{"contours": [[0,1,2]]}]}]}]})", 1);
  // 1e308 * 2 is beyond the largest double, about 1.8e308. Vertex, body and element are counted
  // from 1 in the text, and the body is counted within its element.
  EXPECT_EQ(written.result, 2);
  EXPECT_EQ(VEL::takeSaveFailure(), "vertex 2 of body 2 of element 1 has a coordinate that is not finite");
  // Far, but finite, is written.
  Written far = write(R"({"materials": [{"name": "A"}], "elements": [{"bodies": [
    {"matrix": [[1e300,0,0,0],[0,1,0,0],[0,0,1,0]],
     "vertices": [[0,0,0],[1,0,0],[0,1,0]], "polygons": [{"contours": [[0,1,2]]}]}]}]})", 1);
  // 1e300 metres are 1e302 centimetres, still finite. The empty text afterwards shows that a
  // successful write leaves no failure to take.
  EXPECT_EQ(far.result, 0) << ::testing::PrintToString(far.messages);
  EXPECT_EQ(VEL::takeSaveFailure(), "");
}

// The check after 1000 polygons comes before the cancel point and passes; the one after 2000 is
// past it and stops the write. That makes two checks and 2000 polygons delivered, with the last
// 500 never reached. The four points are too few to cause a check.
TEST_F(Traversal, PolygonsAreCheckedForCancellingEveryThousand) {
  // 4 points, 2500 polygons over them: cancelled from progress value 1500 on.
  std::string polygons;
  for (int i = 0; i < 2500; ++i) polygons += std::string(i ? "," : "") + R"({"contours": [[0,1,2,3]]})";
  std::string json = R"({"materials": [{"name": "A"}], "elements": [{"bodies": [{
    "vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0]], "polygons": [)" + polygons + "]}]}]}";
  // The steps of write() are repeated here because the delivery counters have to be read from the
  // external storage while it exists.
  use(json);
  EXPModel* model = EXPCreateModel(EXPGetCurrentSight());
  VEL::StringList texts;
  texts.load(VEL::kExportTexts);
  {
    VEL::GSOrvExternal external(model, texts);
    // Set before the write, since cancelling is asked for during it.
    host().setCancelAt(1500);
    OrvTest::RecordingFeedback feedback;
    OrvTest::MemoryStream stream;
    TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(&feedback, &external);
    document->getProperties()->newOrvObject(-1);
    EXPECT_EQ(document->write(&stream), 2);
    document->release();
    EXPECT_EQ(external.pointsDelivered(), 4);
    EXPECT_EQ(external.polygonsDelivered(), 2000);
    EXPECT_EQ(host().cancelChecks(), 2);
  }
  EXPDestroyModel(model);
}

// The first matrix doubles x and adds 1 and takes 3 from y, so its vertices land on (1, -3, 0) and
// (3, -1, 3). The third vertex, (-1, 0.5, 4), has no matrix and supplies the lowest x and the
// highest y and z. Its body has no polygons but counts all the same, unlike in the external
// storage; the null body is passed over.
TEST_F(Traversal, ModelBoundsApplyTheBodyMatrices) {
  use(R"({"elements": [
    {"bodies": [{"matrix": [[2,0,0,1],[0,1,0,-3],[0,0,1,0]], "vertices": [[0,0,0],[1,2,3]]}, null]},
    {"bodies": [{"vertices": [[-1,0.5,4]], "polygons": []}]}]})");
  VEL::ModelBounds bounds = VEL::ModelBounds::compute();
  EXPECT_DOUBLE_EQ(bounds.minX, -1);
  EXPECT_DOUBLE_EQ(bounds.maxX, 3);
  EXPECT_DOUBLE_EQ(bounds.minY, -3);
  EXPECT_DOUBLE_EQ(bounds.maxY, 0.5);
  EXPECT_DOUBLE_EQ(bounds.minZ, 0);
  EXPECT_DOUBLE_EQ(bounds.maxZ, 4);

  use("{}");
  // Without a vertex all six bounds are 0, so callers get an ordinary, if empty, box.
  VEL::ModelBounds none = VEL::ModelBounds::compute();
  for (double value : {none.minX, none.minY, none.minZ, none.maxX, none.maxY, none.maxZ}) EXPECT_EQ(value, 0);

  // A host call that fails while the bodies are walked comes out as an exception, not as bounds of
  // the part read so far.
  use(R"({"faults": {"get3DComponent:5": "0x81060001"}, "elements": [{"bodies": [{"vertices": [[0,0,0]]}]}]})");
  EXPECT_THROW(VEL::ModelBounds::compute(), GS::GeneralException);

  // A matrix that takes a vertex beyond the doubles names it.
  use(R"({"elements": [{"bodies": [{"vertices": [[0,0,0]]},
    {"matrix": [[1e308,0,0,0],[0,1,0,0],[0,0,1,0]], "vertices": [[1,0,0],[3,0,0]]}]}]})");
  try {
    VEL::ModelBounds::compute();
    ADD_FAILURE() << "no exception";
  } catch (const GS::GeneralException& e) {
    // Bodies are counted through the whole model here, with no element in the text. Vertex 1 at
    // 1e308 is still finite and passes; vertex 2 at 3e308 is not.
    EXPECT_STREQ(e.GetMessage(), "vertex 2 of 3D body 2 has a coordinate that is not finite");
  }
}

} // namespace
