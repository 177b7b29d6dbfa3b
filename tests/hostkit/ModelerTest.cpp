// GSModeler's model access over the host model, and pixmaps written as JPEG.
#include <cmath>

#include <gtest/gtest.h>

#include "GSModelerExport.h"
#include "GXPixMap.h"
#include "Host.h"
#include "HostImageReader.h"
#include "HostModelLoader.h"
#include "IOFile.h"
#include "TempFolder.h"

namespace {

using HostKit::host;

class Modeler : public ::testing::Test {
protected:
  // Parses the JSON into a new HostModel and hands it to the shared host, so each call replaces
  // the model used before. ASSERT_TRUE returns only from use() itself, so a test carries on after
  // a failed load.
  void use(const std::string& json) {
    HostKit::HostModel model;
    std::string error;
    ASSERT_TRUE(HostKit::loadHostModelText(json, ORV_TEST_DATA "/hostkit", model, error)) << error;
    host().reset(model);
  }
  // The host outlives the fixture, so it is emptied here, even when the test stopped at a failed
  // ASSERT.
  void TearDown() override { host().reset(); }
};

// Element 1 has no bodies; element 2 has a null body before the real one. The matrix maps x to 1 -
// y and y to x. Contour indexes count from 0 here, while the functions under test count from 1.
const char* const kModel = R"({
  "elements": [{"bodies": []},
               {"bodies": [null, {"matrix": [[0,-1,0,1],[1,0,0,0],[0,0,1,0]],
                                  "vertices": [[0,0,0],[2,0,0],[2,1,0]],
                                  "polygons": [{"contours": [[0,1,2]], "material": 3, "texture": 2}]}]}],
  "materials": [{"name": "a"}, {"name": "b", "texture": 2, "textureRotation": 1.5}],
  "textures": [{"name": "none", "valid": false}, {"name": "bricks.png", "file": "texture2x2.png", "size": [0.5, 0.25]}]})";

TEST_F(Modeler, SubTablesConfirmOnlyTheirVersion) {
  use("{}");
  const EXPModelFunctionTable* table = EXPGetModelFunctionTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->body->confirmVersion(EXPInterfaceVersion), NoError);
  EXPECT_EQ(table->texture->confirmVersion(EXPInterfaceVersion + 1), EXPErr_BadVersion);
  // The table fetched under the first model is used again below, so it has to stay usable after
  // the host is given another model.
  use(R"({"modeler": {"version": 2}})");
  EXPECT_EQ(table->model->confirmVersion(EXPInterfaceVersion), EXPErr_BadVersion);
  use(R"({"modeler": {"table": false}})");
  EXPECT_EQ(EXPGetModelFunctionTable(), nullptr);
  use(R"({"modeler": {"model": false}})");
  EXPECT_EQ(EXPCreateModel(EXPGetCurrentSight()), nullptr);
}

TEST_F(Modeler, WalksElementsBodiesAndPolygonsWithTransformedVertices) {
  use(kModel);
  const EXPModelFunctionTable& t = *EXPGetModelFunctionTable();
  EXPModel* model = EXPCreateModel(EXPGetCurrentSight());
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(host().liveModels(), 1);
  Int32 count = 0;
  ASSERT_EQ(t.model->getElementCount(model, &count), NoError);
  EXPECT_EQ(count, 2);
  EXPElementRec element{};
  ASSERT_EQ(t.model->getElement(model, 2, &element), NoError);
  EXPECT_EQ(element.bodyCount, 1);  // the empty body index is not part of the model
  EXPBodyRec body{};
  ASSERT_EQ(t.element->getBody(&element, 1, &body), NoError);
  EXPECT_EQ(body.vertexCount, 3);
  EXPECT_EQ(body.polygonCount, 1);
  EXPVertexRec vertex{};
  ASSERT_EQ(t.body->getVertex(&body, 2, &vertex), NoError);
  EXPECT_DOUBLE_EQ(vertex.x, 1);  // (2, 0, 0) turned by 90 degrees and moved by 1 along x
  EXPECT_DOUBLE_EQ(vertex.y, 2);
  EXPPolygonRec polygon{};
  ASSERT_EQ(t.body->getPolygon(&body, 1, &polygon), NoError);
  EXPECT_EQ(polygon.edgeCount, 3);
  EXPECT_EQ(polygon.materialIndex, 3);
  EXPECT_EQ(polygon.textureIndex, 2);
  Int32 edgeIndex = 0;
  // The edge index carries a sign: its absolute value finds the edge, and a negative one means the
  // polygon runs it from vertex2 to vertex1. The third edge closes the contour from vertex 3 to
  // vertex 1, so its starting vertex is 3 in either direction.
  ASSERT_EQ(t.polygon->getEdgeIndex(&polygon, 3, &edgeIndex), NoError);
  EXPEdgeRec edge{};
  ASSERT_EQ(t.body->getEdge(&body, std::abs(edgeIndex), &edge), NoError);
  EXPECT_EQ(edgeIndex > 0 ? edge.vertex1 : edge.vertex2, 3);
  EXPECT_EQ(t.polygon->getEdgeIndex(&polygon, 4, &edgeIndex), EXPErr_BadIndex);
  EXPNormalRec normal{};
  // The moved corners are (1,0), (1,2) and (0,2). They run counterclockwise seen from above, so
  // the normal points up.
  ASSERT_EQ(t.body->getNormal(&body, polygon.normalIndex, &normal), NoError);
  EXPECT_DOUBLE_EQ(normal.z, 1);
  double u = 0, v = 0;
  // For this flat polygon the coordinates are the vertex's own x and y, not divided by the texture
  // size of 0.5 by 0.25.
  ASSERT_EQ(t.polygon->getTextureCoordinate(&polygon, &vertex, &normal, &u, &v), NoError);
  EXPECT_DOUBLE_EQ(u, 1);
  EXPECT_DOUBLE_EQ(v, 2);

  EXPMaterialRec material{};
  ASSERT_EQ(t.material->getMaterial(model, 2, &material), NoError);
  EXPECT_EQ(material.textureIndex, 2);
  EXPECT_DOUBLE_EQ(material.textureAngle, 1.5);
  EXPTextureRec texture{};
  ASSERT_EQ(t.texture->getTexture(model, 2, &texture), NoError);
  EXPECT_TRUE(texture.valid);
  EXPECT_EQ(texture.width * texture.height, 4);
  ASSERT_NE(texture.pixels, nullptr);
  EXPECT_EQ(texture.pixels[0], 0xFFFF0000u);
  // Eight bytes hold seven characters and the terminator. Cutting the name still counts as
  // success.
  char name[8];
  ASSERT_EQ(t.texture->getTextureName(&texture, name, sizeof name), NoError);
  EXPECT_STREQ(name, "bricks.");  // cut to the buffer

  // Element, body, polygon, material and texture each hold a record until released; the vertex,
  // edge and normal read above add none.
  EXPECT_EQ(host().liveModelRecords(), 5u);
  for (EXPHandle handle : {texture.handle, material.handle, polygon.handle, body.handle, element.handle})
    EXPECT_EQ(t.model->release(handle), NoError);
  // A released handle must be refused, both for a second release and as the parent in a lookup.
  EXPECT_EQ(t.model->release(element.handle), EXPErr_BadHandle);
  EXPECT_EQ(t.element->getBody(&element, 1, &body), EXPErr_BadHandle);
  EXPECT_EQ(host().liveModelRecords(), 0u);
  EXPDestroyModel(model);
  EXPECT_EQ(host().liveModels(), 0);
}

TEST_F(Modeler, PixMapsAreWrittenAsJpegFiles) {
  use("{}");
  HostKitTest::TempFolder folder;
  GSPixMapHandle pixMap = GXCreateGSPixMap(3, 2, 72, 72, 0);
  ASSERT_NE(pixMap, nullptr);
  EXPECT_EQ(GXGetGSPixMapBaseAddr(pixMap), nullptr);  // not locked
  // The base address is available only while the pixmap is locked; before that it is null.
  GXLockGSPixMap(pixMap);
  UInt32* pixels = static_cast<UInt32*>(GXGetGSPixMapBaseAddr(pixMap));
  ASSERT_NE(pixels, nullptr);
  for (int i = 0; i < 6; ++i) pixels[i] = 0xFF0000FFu;  // blue
  GXUnlockGSPixMap(pixMap);
  IO::File file(IO::Location(folder.file("t.jpg").c_str()), IO::File::Create);
  ASSERT_EQ(file.Open(IO::File::WriteEmptyMode), NoError);
  // The refused type goes to the same open file, which must still read back as a JPEG after the
  // next call.
  EXPECT_NE(CGXWritePixMapFile(file, "image/png", pixMap, 24, 0), NoError);
  ASSERT_EQ(CGXWritePixMapFile(file, "image/jpeg", pixMap, 24, 0), NoError);
  file.Close();
  GXDeleteGSPixMap(pixMap);

  HostKit::HostImage image;
  std::string error;
  ASSERT_TRUE(HostKit::readHostImage(folder.file("t.jpg"), image, error)) << error;
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  UInt32 p = image.pixels[0];
  // JPEG is lossy, so the colour is checked against bounds and not for equality.
  EXPECT_GT(p & 0xFF, 200u);           // blue
  EXPECT_LT((p >> 16) & 0xFF, 60u);    // little red
  EXPECT_EQ(GXCreateGSPixMap(0, 5, 72, 72, 0), nullptr);
  // 65000 x 65000 is 4,225,000,000 pixels, more than a signed 32-bit integer holds and 16.9 GB at
  // four bytes each.
  EXPECT_EQ(GXCreateGSPixMap(65000, 65000, 72, 72, 0), nullptr);
}

} // namespace
