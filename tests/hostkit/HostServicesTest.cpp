// The in-memory host's services as an add-on reaches them through the
// function table: result codes, records, the process window's cancel, the
// element database and the 3D components with their convex decomposition.
#include <array>
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "GSMemory.h"
#include "GSString.h"
#include "Host.h"
#include "HostModelLoader.h"
#include "RSResources.h"

namespace {

using HostKit::host;

// Each test starts on a host reset to the model "{}", and one that needs more calls use() again,
// which replaces both the host's state and the fixture's copy of the function table. TearDown
// resets the host once more, because host() is shared by the tests and would carry records over.
class HostServices : public ::testing::Test {
protected:
  void use(const std::string& json) {
    HostKit::HostModel model;
    std::string error;
    // A fatal assertion returns from this function only: on a text that does not load, the host
    // and the table stay as they were and the calling test goes on.
    ASSERT_TRUE(HostKit::loadHostModelText(json, "", model, error)) << error;
    host().reset(model);
    // The table is fetched after the reset because the model decides its contents: "emptySlots"
    // leaves the named services null.
    table = host().functionTable();
  }
  void SetUp() override { use("{}"); }
  void TearDown() override { host().reset(); }

  API_HostServices& s() { return table.services; }
  API_HostFunctionTable table{};
};

TEST_F(HostServices, EmptySlotsAreNullAndOthersFilled) {
  use(R"({"emptySlots": ["registerFileType", "alert"]})");
  EXPECT_EQ(s().registerFileType, nullptr);
  EXPECT_EQ(s().alert, nullptr);
  EXPECT_NE(s().installFileTypeHandler, nullptr);
  // The size equals the slot count times a pointer's size, so a member of another size or any
  // padding would show here.
  EXPECT_EQ(sizeof(API_HostFunctionTable), APIHostTableSlots * sizeof(void*));
}

TEST_F(HostServices, PreferencesAreReadFirstWithoutThenWithABuffer) {
  Int32 version = -1;
  GSSize size = -1;
  // A null buffer asks for the version and size alone. Both start at -1, so the zeros prove that a
  // host without preferences still writes them.
  ASSERT_EQ(s().getPreferences(&version, &size, nullptr), NoError);
  EXPECT_EQ(version, 0);
  EXPECT_EQ(size, 0);
  const char bytes[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(s().setPreferences(4, 5, bytes), NoError);
  ASSERT_EQ(s().getPreferences(&version, &size, nullptr), NoError);
  EXPECT_EQ(version, 4);
  EXPECT_EQ(size, 5);
  char back[5] = {};
  ASSERT_EQ(s().getPreferences(&version, &size, back), NoError);
  EXPECT_EQ(std::memcmp(back, bytes, 5), 0);
  // A size of 3 without bytes is refused, and so is a read with nowhere to put the version.
  EXPECT_EQ(s().setPreferences(1, 3, nullptr), APIERR_BADPARS);
  EXPECT_EQ(s().getPreferences(nullptr, &size, nullptr), APIERR_BADPARS);
}

TEST_F(HostServices, FileTypeRegistrationNeedsAnExtension) {
  API_FTypeReg reg{};
  reg.referenceNumber = 1;
  // The literal is too large for a signed 32-bit integer and is therefore unsigned; the cast
  // brings it to the type of the result before they are compared.
  EXPECT_EQ(s().registerFileType(&reg), static_cast<GSErrCode>(0x81060068));
  std::strcpy(reg.extension, "orv");
  EXPECT_EQ(s().registerFileType(&reg), NoError);
  // Two calls were made, but the one refused for its empty extension left no entry.
  ASSERT_EQ(host().fileTypes().size(), 1u);
  EXPECT_STREQ(host().fileTypes()[0].reg.extension, "orv");
}

// An absolute path of the platform: the background picture.
#ifdef _WIN32
const char* const kPicture = "C:\\pics\\sky.jpg";
// A backslash starts an escape in JSON, so the model names the picture with forward slashes; the
// path read back is expected with backslashes.
const char* const kPictureJson = "C:/pics/sky.jpg";
#else
const char* const kPicture = "/pics/sky.jpg";
const char* const kPictureJson = kPicture;
#endif

TEST_F(HostServices, EnvironmentRecordsAndDatabaseSwitch) {
  use(std::string(R"({"application": {"version": "ArchiCAD 6.5 R2"}, "frontWindow": 1,
          "projection": {"perspective": true, "eye": [1,2,3], "viewAngle": 50},
          "photoRender": {"sun": true, "skyColor": [0.5, 0.25, 1], "backgroundPicture": ")") + kPictureJson + R"("},
          "places": [{"code": 3, "latitude": 47, "longitude": 19, "timeZone": 1}]})");
  GS::String version;
  ASSERT_EQ(s().environment(APIEnv_ApplicationVersionID, &version, nullptr), NoError);
  EXPECT_EQ(version, "ArchiCAD 6.5 R2");
  API_3DProjectionInfo projection{};
  ASSERT_EQ(s().environment(APIEnv_3DProjectionID, &projection, nullptr), NoError);
  EXPECT_EQ(projection.isPersp, 1);
  EXPECT_DOUBLE_EQ(projection.eyeZ, 3);
  API_PhotoRenderEffects effects{};
  // The index chooses the record, and with it the type the pointer must have: 0 fills the effects,
  // 1 the image, and 2 is refused.
  Int32 index = 0;
  ASSERT_EQ(s().environment(APIEnv_PhotoRenderID, &effects, &index), NoError);
  EXPECT_EQ(effects.sunOn, 1);
  API_PhotoRenderImage image{};
  index = 1;
  ASSERT_EQ(s().environment(APIEnv_PhotoRenderID, &image, &index), NoError);
  EXPECT_DOUBLE_EQ(image.skyColor[1], 0.25);
  ASSERT_NE(image.backgroundPicture, nullptr);
  GS::String path;
  image.backgroundPicture->ToPath(&path);
  EXPECT_EQ(path, kPicture);
  index = 2;
  EXPECT_EQ(s().environment(APIEnv_PhotoRenderID, &image, &index), APIERR_BADPARS);
  API_WindowInfo window{};
  ASSERT_EQ(s().environment(APIEnv_FrontWindowID, &window, nullptr), NoError);
  EXPECT_EQ(window.typeID, APIWind_FloorPlan);

  API_DatabaseInfo database{};
  // The model names no database, so the 3D one is current although the front window is the floor
  // plan: the two are kept apart.
  ASSERT_EQ(s().environment(APIEnv_GetDatabaseID, &database, nullptr), NoError);
  EXPECT_EQ(database.typeID, APIWind_3D);
  database.typeID = APIWind_FloorPlan;
  ASSERT_EQ(s().environment(APIEnv_ChangeDatabaseID, &database, nullptr), NoError);
  EXPECT_EQ(host().currentDatabase(), APIWind_FloorPlan);
  EXPECT_EQ(s().environment(APIRequest("XXXX"), &database, nullptr), APIERR_BADID);

  Int16 code = 3;
  API_PlaceRecord place{};
  ASSERT_EQ(s().convert(APIConvert_PlaceCodeID, &code, &place), NoError);
  EXPECT_EQ(place.longitude, 19);
  // The model holds a place for code 3 only, so 4 has nothing to be converted to.
  code = 4;
  EXPECT_NE(s().convert(APIConvert_PlaceCodeID, &code, &place), NoError);
}

TEST_F(HostServices, ProcessWindowCancelsFromTheGivenValueOn) {
  // The limit itself already cancels: the value 2499 answers 0 and 2500 answers 1. A cancel does
  // not close the window, which stays open until the close call.
  host().setCancelAt(2500);
  GS::String title("Saving points");
  Int32 phases = 3, value = 2499;
  ASSERT_EQ(s().processWindow(APIIo_InitProcessWindowID, &title, &phases), NoError);
  ASSERT_EQ(s().processWindow(APIIo_SetProcessValueID, &value, nullptr), NoError);
  EXPECT_EQ(s().processWindow(APIIo_IsProcessCanceledID, nullptr, nullptr), 0);
  value = 2500;
  ASSERT_EQ(s().processWindow(APIIo_SetProcessValueID, &value, nullptr), NoError);
  EXPECT_EQ(s().processWindow(APIIo_IsProcessCanceledID, nullptr, nullptr), 1);
  EXPECT_TRUE(host().processWindowOpen());
  ASSERT_EQ(s().processWindow(APIIo_CloseProcessWindowID, nullptr, nullptr), NoError);
  EXPECT_FALSE(host().processWindowOpen());
  // Six calls were made but only two events are kept. The first holds the title and, as its value,
  // the 3 phases; the two questions about cancelling are counted on their own.
  ASSERT_EQ(host().processEvents().size(), 2u);
  EXPECT_EQ(host().processEvents()[0].title, "Saving points");
  EXPECT_EQ(host().processEvents()[0].value, 3);
  EXPECT_EQ(host().cancelChecks(), 2);
}

TEST_F(HostServices, ElementDatabaseOnTheFloorPlanWithEmptyIndicesAndLinks) {
  // "database": 1 makes the floor plan current from the start, which the element calls below need.
  // A null entry keeps its place in the numbering, so it is counted but cannot be read.
  use(R"({"database": 1,
          "cameraSets": [{"name": "Walk", "kind": 2, "firstCamera": 1}, null],
          "cameras": [{"name": "c1", "eye": [1,2,3], "next": 2, "links": [{"target": 2, "place": [0.5, 1.5]}]},
                      null]})");
  Int32 count = 0;
  ASSERT_EQ(s().elementGetNum(API_CamSetID, &count), NoError);
  EXPECT_EQ(count, 2);
  API_Element element{};
  element.header = {API_CamSetID, 1};
  ASSERT_EQ(s().elementGet(&element), NoError);
  EXPECT_STREQ(element.camSet.name, "Walk");
  EXPECT_EQ(element.camSet.kind, APICamSet_VRScene);
  // An empty index and one past the end answer differently: set 2 exists as null, while camera 3
  // lies beyond the two entries.
  element.header = {API_CamSetID, 2};
  EXPECT_EQ(s().elementGet(&element), static_cast<GSErrCode>(0x8106012e));
  element.header = {API_CameraID, 3};
  EXPECT_EQ(s().elementGet(&element), APIERR_BADINDEX);

  // Counted before the memo is made, so that the same count after its disposal proves that no
  // block of it is left.
  Int32 blocks = BMLiveBlockCount();
  API_ElementMemo memo{};
  ASSERT_EQ(s().elementGetMemo(API_CameraID, 1, &memo), NoError);
  ASSERT_NE(memo.linkData, nullptr);
  // Camera 1 has a single link, so the handle's 56 bytes are one record.
  ASSERT_EQ(BMGetHandleSize(memo.linkData), 56);
  // The link points into the memo's handle and must be read before the memo is disposed of.
  const API_CamLink* link = reinterpret_cast<const API_CamLink*>(*memo.linkData);
  EXPECT_EQ(link->targetCamera, 2);
  EXPECT_DOUBLE_EQ(link->y, 1.5);
  ASSERT_EQ(s().elementDisposeMemo(&memo), NoError);
  EXPECT_EQ(memo.linkData, nullptr);
  EXPECT_EQ(BMLiveBlockCount(), blocks);

  API_DatabaseInfo database{};
  database.typeID = APIWind_3D;
  s().environment(APIEnv_ChangeDatabaseID, &database, nullptr);
  // Camera set 1 was readable above; the same request is refused now only because the 3D database
  // is current.
  element.header = {API_CamSetID, 1};
  EXPECT_EQ(s().elementGet(&element), APIERR_BADDATABASE);
}

// Body 1 is empty, so everything is in body 2. Polygon 1 is a 4 by 4 square with a 2 by 2 hole
// that runs the other way round, polygon 2 a concave quadrilateral. Polygon 3 has a triangle of
// area 8 as its contour but given parts that cover 16, which tells given parts from computed ones.
const char* const kSquareWithHole = R"({"elements": [{"bodies": [null, {
    "matrix": [[1,0,0,10],[0,1,0,20],[0,0,1,30]],
    "vertices": [[0,0,0],[4,0,0],[4,4,0],[0,4,0],[1,1,0],[1,3,0],[3,3,0],[3,1,0],[6,0,0],[6,3,0],[5,1,0]],
    "polygons": [{"contours": [[0,1,2,3],[4,5,6,7]], "material": 2},
                 {"contours": [[1,8,9,10]], "status": 2},
                 {"contours": [[0,1,2]], "convexParts": [[0,1,2],[0,2,3]]}]}]}],
    "materials": [null, {"name": "Glass", "diffuse": 40, "surfaceColor": [0.5, 0.5, 1], "textureSize": [2, 3]}],
    "lamps": [{"kind": 2, "position": [1,2,3], "cosCone": 0.8, "falloff": 7}]})";

TEST_F(HostServices, ComponentsOfTheBodyReadLast) {
  use(kSquareWithHole);
  Int32 count = 0;
  ASSERT_EQ(s().get3DNum(API_BodyID, &count), NoError);
  EXPECT_EQ(count, 2);
  API_Component3D c{};
  c.header = {API_BodyID, 1};
  EXPECT_EQ(s().get3DComponent(&c), static_cast<GSErrCode>(0x8106012e));
  // Polygons, edges and vertices are numbered within the body read last, so this read must succeed
  // before the ones that follow.
  c.header = {API_BodyID, 2};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  EXPECT_EQ(c.body.nVert, 11);
  EXPECT_EQ(c.body.nPgon, 3);
  EXPECT_DOUBLE_EQ(c.body.tranmat[1][3], 20);

  c.header = {API_PgonID, 1};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  EXPECT_EQ(c.pgon.status, APIPgon_HasHoles);
  // The edge entries of all polygons form one list counted from 1: polygon 1 takes 1 to 9, so
  // polygon 2 begins at 10.
  EXPECT_EQ(c.pgon.fpedg, 1);
  EXPECT_EQ(c.pgon.lpedg, 9);  // 4 edges, the separator, 4 edges
  EXPECT_EQ(c.pgon.iumat, 2);
  c.header = {API_PgonID, 2};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  // The contour turns inward at (5,1), which makes the polygon concave.
  EXPECT_EQ(c.pgon.status, APIPgon_Concave | APIPgon_Invisible);
  EXPECT_EQ(c.pgon.fpedg, 10);
  // Entries 1 to 4 are the outer contour, so the fifth is the separator before the hole, marked by
  // 0.
  c.header = {API_PedgID, 5};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  EXPECT_EQ(c.pedg.pedg, 0);
  c.header = {API_PedgID, 10};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  API_Component3D edge{};
  // The sign of an entry is the direction in which the polygon runs along the edge: a positive one
  // starts at vert1, a negative one at vert2. The edge's index is the value without its sign.
  edge.header = {API_EdgeID, std::abs(c.pedg.pedg)};
  ASSERT_EQ(s().get3DComponent(&edge), NoError);
  EXPECT_EQ(c.pedg.pedg > 0 ? edge.edge.vert1 : edge.edge.vert2, 2);  // polygon 2 starts at vertex 2
  // Components count from 1 and the model's lists from 0, so vertex 9 is the entry 8, [6,0,0].
  // With the matrix applied x would be 16.
  c.header = {API_VertID, 9};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  EXPECT_DOUBLE_EQ(c.vert.x, 6);  // body coordinates; the matrix is the reader's

  c.header = {API_UmatID, 2};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  EXPECT_STREQ(c.umat.data.name, "Glass");
  EXPECT_EQ(c.umat.data.diffusePc, 40);
  EXPECT_DOUBLE_EQ(c.umat.data.textureSizeY, 3);
  c.header = {API_UmatID, 1};
  EXPECT_EQ(s().get3DComponent(&c), static_cast<GSErrCode>(0x8106012e));
  c.header = {API_LightID, 1};
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  EXPECT_EQ(c.light.type, APILight_Spot);
  EXPECT_DOUBLE_EQ(c.light.falloff, 7);

  Int32 access = 1;
  s().environment(APIEnv_3DAccessID, &access, nullptr);
  access = 0;
  s().environment(APIEnv_3DAccessID, &access, nullptr);
  EXPECT_EQ(host().accessChanges(), (std::vector<Int32>{1, 0}));
}

// The signed area by the shoelace sum, positive when the part runs counterclockwise; the indices
// count from 0. For the part 0, 1, 2 of the square, (0,0), (4,0), (4,4), the sum is 16 and the
// result 8.
double area2(const std::vector<std::array<double, 2>>& p, const std::vector<Int32>& part) {
  double a = 0;
  for (size_t i = 0; i < part.size(); ++i) {
    const auto& u = p[static_cast<size_t>(part[i])];
    // The remainder joins the last vertex to the first, which closes the outline.
    const auto& v = p[static_cast<size_t>(part[(i + 1) % part.size()])];
    a += u[0] * v[1] - v[0] * u[1];
  }
  return a / 2;
}

// Unpacks the flat list of the service: minus the number of parts, then for each part minus its
// vertex count and its vertices. Polygon 3 gives -2, -3, 0, 1, 2, -3, 0, 2, 3.
std::vector<std::vector<Int32>> decompose(API_HostServices& s, Int32 polygon) {
  Int32** handle = nullptr;
  // A fatal assertion cannot stand in a function that returns a value, so the check goes on and a
  // null handle ends in an empty result.
  EXPECT_EQ(s.decomposePolygon(polygon, &handle), NoError);
  std::vector<std::vector<Int32>> parts;
  if (handle == nullptr) return parts;
  const Int32* v = *handle;
  Int32 n = BMGetHandleSize(reinterpret_cast<GSHandle>(handle)) / 4;
  Int32 at = 1;
  for (Int32 k = 0; k < -v[0]; ++k) {
    Int32 m = -v[at++];
    parts.emplace_back(v + at, v + at + m);
    at += m;
  }
  // The walk must end exactly at the handle's end: 9 of 9 numbers for polygon 3.
  EXPECT_EQ(at, n);
  GSHandle h = reinterpret_cast<GSHandle>(handle);
  // The handle is the caller's to free; the parts are copies and outlive it.
  BMKillHandle(&h);
  return parts;
}

TEST_F(HostServices, ConvexDecompositionCoversThePolygonInItsOrientation) {
  use(kSquareWithHole);
  API_Component3D c{};
  c.header = {API_BodyID, 2};
  // The polygon numbers below belong to this body, so it is read first.
  ASSERT_EQ(s().get3DComponent(&c), NoError);
  std::vector<std::array<double, 2>> p = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 1}, {1, 3},
                                          {3, 3}, {3, 1}, {6, 0}, {6, 3}, {5, 1}};
  // A part count of 0 means that the number is not checked, as any convex split of the square with
  // its hole will do. Its area is 12, and a decomposition that filled the hole would give 16.
  struct Case {
    Int32 polygon;
    double area;
    size_t parts;
  } cases[] = {{1, 16 - 4, 0}, {2, 2.5, 2}, {3, 16, 2}};
  for (const Case& k : cases) {
    std::vector<std::vector<Int32>> parts = decompose(s(), k.polygon);
    double total = 0;
    for (const std::vector<Int32>& part : parts) {
      double a = area2(p, part);
      EXPECT_GT(a, 0) << "polygon " << k.polygon << " has a part turned the other way";
      total += a;
    }
    EXPECT_NEAR(total, k.area, 1e-9) << "polygon " << k.polygon;
    if (k.parts != 0) {
      EXPECT_EQ(parts.size(), k.parts);
    }
  }
  // The given parts come back as given, counted from 0.
  EXPECT_EQ(decompose(s(), 3), (std::vector<std::vector<Int32>>{{0, 1, 2}, {0, 2, 3}}));
}

TEST_F(HostServices, AlertsComeFromTheGivenModuleAndAreRecorded) {
  // The null pointer ends the list of buttons, so two are recorded.
  const RSAlertResource alerts[] = {{128, "Error!", "Message.", "More.", {"OK", "Cancel", nullptr}}};
  RSResourceTable table{};
  table.alerts = alerts;
  table.alertCount = 1;
  GSResModule module = RSOpenModule(&table);
  EXPECT_EQ(s().alert(module, 128), 1);
  // An alert the module does not have is refused and leaves no record, hence the single one below.
  EXPECT_EQ(s().alert(module, 129), APIERR_BADID);
  RSCloseModule(module);
  ASSERT_EQ(host().alerts().size(), 1u);
  EXPECT_EQ(host().alerts()[0].explanation, "More.");
  EXPECT_EQ(host().alerts()[0].buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

TEST_F(HostServices, InjectedFaultsAnswerTheirCode) {
  // A fault's key is the service and, after the colon, the argument it applies to, so handler 1
  // fails and handler 2 does not. JSON has no hexadecimal numbers, so such a code is given as a
  // string.
  use(R"({"faults": {"installFileTypeHandler:1": "0x81060001", "environment:GP3D": -9}})");
  auto handler = [](const HandlerParams*) -> GSErrCode { return NoError; };
  EXPECT_EQ(s().installFileTypeHandler(1, handler), APIERR_GENERAL);
  EXPECT_EQ(s().installFileTypeHandler(2, handler), NoError);
  API_3DProjectionInfo projection{};
  EXPECT_EQ(s().environment(APIEnv_3DProjectionID, &projection, nullptr), -9);
  // The failed call counts as an attempt but installs no handler.
  EXPECT_EQ(host().installAttempts(), (std::vector<Int16>{1, 2}));
  EXPECT_EQ(host().handlers().count(1), 0u);
}

} // namespace

namespace {

TEST_F(HostServices, AFaultCanFailOneChosenRecordOfAKind) {
  // The longer key adds the index to the kind: "get3DComponent:8:2" fails lamp 2 alone, and 7
  // stands for materials and 27 for camera sets in the same way.
  use(R"({"database": 1, "lamps": [{}, {}, {}], "materials": [{}, {}],
          "cameraSets": [{"name": "A"}, {"name": "B"}],
          "faults": {"get3DComponent:8:2": -5, "get3DComponent:7:1": "0x81060001", "elementGet:27:2": -7}})");
  struct Case {
    const char* what;
    API_3DTypeID type;
    Int32 index;
    GSErrCode result;
  } components[] = {
      {"lamp 1", API_LightID, 1, NoError},      {"lamp 2", API_LightID, 2, -5},
      {"lamp 3", API_LightID, 3, NoError},      {"material 1", API_UmatID, 1, APIERR_GENERAL},
      {"material 2", API_UmatID, 2, NoError},
  };
  // Lamps and materials belong to no body, so they are read here without reading one first.
  for (const Case& c : components) {
    API_Component3D component{};
    component.header.typeID = c.type;
    component.header.index = c.index;
    EXPECT_EQ(s().get3DComponent(&component), c.result) << c.what;
  }
  for (Int32 index : {1, 2}) {
    API_Element element{};
    element.header.typeID = API_CamSetID;
    element.header.index = index;
    EXPECT_EQ(s().elementGet(&element), index == 2 ? -7 : NoError) << index;
  }
}

} // namespace
