// For each format, the legacy pair written by velhost and read back by the
// library's legacy reader holds the same scene as the native document of the
// same model: points, the area each material covers (the legacy database
// holds triangles where the native document has polygons with holes),
// materials, lights, cameras and the heliodon.
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "COrvR.h"
#include "ExportCheck.h"
#include "HostModelLoader.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"
#include "TempFolder.h"

namespace {

using HostKitTest::TempFolder;
using namespace TdOrv;

// seen() fills this by position from a braced list, so a field added or moved here has to be added
// or moved there as well.
struct LightSeen {
  std::string name;
  int type;
  COrvVector position, target;
  COrvColor color;
  double cone, power;
  int shadow;
};

struct CameraSeen {
  std::string name;
  COrvVector position, target;
  double roll, focal;
};

// Holds plain copies, so two scenes can be compared after the documents they came from have been
// released.
struct Scene {
  int result = -1;
  std::vector<std::string> messages;
  std::vector<COrvVector> points;
  std::map<int, double> areaByMaterial;  // material index -> area covered
  std::vector<std::string> materialNames;
  std::vector<COrvColor> diffuse;
  std::vector<LightSeen> lights;
  std::vector<CameraSeen> cameras;
  // These stay zero when the document gives sun() no heliodon.
  int month = 0, day = 0, hour = 0, minute = 0, longitude = 0, latitude = 0, timeZone = 0;
  bool daylight = false;
  double north = 0;
};

// The area of a planar contour (its vector area's length).
double contourArea(const std::vector<COrvVector>& points, TOrvObjectMgr<COrvVertex>* vertices) {
  // Adds up the cross products of successive corners; half the length of the sum is the area. For
  // (0,0,0), (2,0,0), (2,0,3) only the middle pair contributes, with (0,-6,0), so the area is 3.
  // The contour need not lie in a coordinate plane.
  double x = 0, y = 0, z = 0;
  const int n = vertices->getNbObjects();
  for (int i = 0; i < n; ++i) {
    const COrvVector& a = points[static_cast<size_t>(vertices->getOrvObject(i)->point)];
    // The modulo pairs the last corner with the first, which closes the contour. With no vertices
    // the loop body never runs and the area is 0.
    const COrvVector& b = points[static_cast<size_t>(vertices->getOrvObject((i + 1) % n)->point)];
    x += a.y * b.z - a.z * b.y;
    y += a.z * b.x - a.x * b.z;
    z += a.x * b.y - a.y * b.x;
  }
  return 0.5 * std::sqrt(x * x + y * y + z * z);
}

// Copies what both kinds of document offer in the same way. The heliodon is left to the callers,
// which pick it differently. It has to run before the document is released.
Scene seen(COrvMgr* document, int result, const OrvTest::RecordingFeedback& feedback) {
  Scene s;
  s.result = result;
  s.messages = feedback.texts();
  TOrvObjectMgr<COrvVector>* points = document->getPoints();
  // Points come first because contourArea() looks the polygon corners up in s.points by index.
  for (int i = 0; i < points->getNbObjects(); ++i) s.points.push_back(*points->getOrvObject(i));
  TOrvObjectMgr<COrvPolygon>* polygons = document->getPolygons();
  for (int i = 0; i < polygons->getNbObjects(); ++i) {
    COrvPolygon* p = polygons->getOrvObject(i);
    double area = contourArea(s.points, p->getVertices());
    // contourArea() returns a length, never a negative number, so holes are subtracted whichever
    // way round their corners run.
    for (int h = 0; h < p->getHoles()->getNbObjects(); ++h)
      area -= contourArea(s.points, p->getHoles()->getOrvObject(h)->getVertices());
    // A material's first polygon creates its entry at 0, so the total does not depend on how many
    // pieces the surface is cut into. That is what makes triangles comparable with polygons that
    // have holes.
    s.areaByMaterial[p->getPropertyIndex()] += area;
  }
  TOrvObjectMgr<COrvProperty>* properties = document->getProperties();
  for (int i = 0; i < properties->getNbObjects(); ++i) {
    COrvProperty* p = properties->getOrvObject(i);
    s.materialNames.push_back(p->getName());
    COrvColor c;
    p->getDiffuse(&c);
    s.diffuse.push_back(c);
  }
  TOrvObjectMgr<COrvLight>* lights = document->getLights();
  for (int i = 0; i < lights->getNbObjects(); ++i) {
    COrvLight* l = lights->getOrvObject(i);
    s.lights.push_back({l->getName(), l->getType(), *l->getPosition(), *l->getTarget(), *l->getColor(),
                        l->getConeAngle(), l->getPower(), l->getShadowType()});
  }
  TOrvObjectMgr<COrvCamera>* cameras = document->getCameras();
  for (int i = 0; i < cameras->getNbObjects(); ++i) {
    COrvCamera* c = cameras->getOrvObject(i);
    s.cameras.push_back({c->getName(), *c->getPosition(), *c->getTarget(), c->getRoll(), c->getFocal()});
  }
  return s;
}

// A null heliodon is accepted and leaves the defaults of the scene.
void sun(Scene& s, const COrvHeliodon* h) {
  if (h == nullptr) return;
  s.month = h->getTime()->getMonth();
  s.day = h->getTime()->getDay();
  s.hour = h->getTime()->getHour();
  s.minute = h->getTime()->getMinute();
  s.longitude = h->getPlace()->getLongitude();
  s.latitude = h->getPlace()->getLatitude();
  s.timeZone = h->getPlace()->getTimeZone();
  s.daylight = h->getPlace()->getDaylight();
  s.north = h->getNorthAngle();
}

Scene readNative(const std::string& bytes) {
  OrvTest::RecordingFeedback feedback;
  OrvTest::MemoryStream stream(bytes);
  COrvMgr* document = COrvMgr::createDocument(&feedback);
  int result = document->read(&stream);
  Scene s = seen(document, result, feedback);
  // The export's heliodon is the one it appended.
  TOrvObjectMgr<COrvHeliodon>* heliodons = document->getHeliodons();
  // The count is tested first because an empty list would ask for index -1.
  if (heliodons->getNbObjects() > 0) sun(s, heliodons->getOrvObject(heliodons->getNbObjects() - 1));
  // Released only after seen() and sun() have copied everything out. The feedback object is
  // declared before the document, so it is still there during the release.
  document->release();
  return s;
}

Scene readLegacy(const std::string& options, const std::string& databaseName, const std::string& database) {
  OrvTest::RecordingFeedback feedback;
  OrvTest::MemoryStream* stream = new OrvTest::MemoryStream(options);
  // The reader is handed the options text as its main stream, so the database has to be registered
  // under its file name before read() is called.
  stream->secondaries[databaseName] = database;
  COrvMgr* document = COrvMgr::createDocument(&feedback);
  int result = document->read(stream);
  Scene s = seen(document, result, feedback);
  sun(s, document->getHeliodon());
  document->release();
  // The stream was created with new here, so it is given back by release(), after the document
  // that read from it.
  stream->release();
  return s;
}

// The tolerance is absolute and applies to each coordinate separately; the text passed in names
// the failing item.
void expectNear(const COrvVector& a, const COrvVector& b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 1e-4) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4) << what;
}

// The name does more than label the test: the test body compares it with "40" and "30" to decide
// whether light power and the heliodon are checked.
struct Version {
  const char* name;
  int popupEntry;
};
// GoogleTest finds this function through the namespace of Version, so it has to stay beside the
// struct. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Version& v, std::ostream* os) { *os << v.name; }

class LegacyReadBack : public ::testing::TestWithParam<Version> {
protected:
  // Runs velhost on the sample house and captures what it prints in output. The extra text is
  // appended unquoted, so callers quote their own paths. Type 1 gives the native document and type
  // 2 the legacy pair.
  int save(int type, const std::string& out, const std::string& extra) {
    return HostKitTest::runCommand(std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" +
                                       std::string(SAMPLES_DIR) + "/house.json' --type " + std::to_string(type) +
                                       " --out '" + folder.file(out) + "' " + extra,
                                   output);
  }
  // GoogleTest builds a new fixture for each test, so the three formats do not share a folder
  // object or captured output.
  TempFolder folder;
  std::string output;
};

TEST_P(LegacyReadBack, TheLegacyPairHoldsTheSceneOfTheNativeDocument) {
  const Version& v = GetParam();
  ASSERT_EQ(save(1, "house.orv", ""), 0) << output;
  // The script selects the format in the dialog, so it has to exist before the second save starts.
  // For 3.5 its first line is "popup 5 2".
  folder.write("actions.txt", "popup 5 " + std::to_string(v.popupEntry) + "\nclick 1\n");
  ASSERT_EQ(save(2, "house.opt", "--dialog-script '" + folder.file("actions.txt") + "'"), 0) << output;
  const Scene native = readNative(folder.read("house.orv"));
  // Only the options file was named on the command line; the database is expected beside it with
  // the same base name and the ending .DB.
  const Scene legacy = readLegacy(folder.read("house.opt"), "house.DB", folder.read("house.DB"));
  ASSERT_EQ(native.result, 0) << ::testing::PrintToString(native.messages);
  ASSERT_EQ(legacy.result, 0) << ::testing::PrintToString(legacy.messages);

  // Points are compared index by index, so the two documents must agree on their order as well as
  // their number. The size is asserted first because the loop indexes both lists.
  ASSERT_EQ(legacy.points.size(), native.points.size());
  for (size_t i = 0; i < native.points.size(); ++i) expectNear(legacy.points[i], native.points[i], "point");
  // A polygon with a texture of its own has a material of its own in the
  // native document; in the legacy database it keeps its host material.
  HostKit::HostModel model;
  std::string error;
  ASSERT_TRUE(HostKit::loadHostModel(std::string(SAMPLES_DIR) + "/house.json", model, error)) << error;
  std::map<int, int> hostMaterialOf;
  int own = static_cast<int>(model.materials.size());
  // Gives each own-texture polygon the next index after the host materials, in the order element,
  // body, polygon. With 4 host materials, the first such polygon, of material 2, yields
  // hostMaterialOf[4] = 1. Material and texture numbers count from 1 in the model, with texture 0
  // meaning none. An export that walked the model in another order would have its areas credited
  // to the wrong material.
  for (const HostKit::HostElement& element : model.elements)
    for (const HostKit::HostBody& body : element.bodies)
      for (const HostKit::HostPolygon& polygon : body.polygons)
        if (body.present && polygon.texture != 0 && model.textures[static_cast<size_t>(polygon.texture - 1)].valid)
          hostMaterialOf[own++] = polygon.material - 1;
  std::map<int, double> nativeArea;
  for (const auto& area : native.areaByMaterial)
    nativeArea[hostMaterialOf.count(area.first) ? hostMaterialOf[area.first] : area.first] += area.second;
  ASSERT_FALSE(nativeArea.empty());
  // The loop below visits only the native materials, so this size check is what catches a surplus
  // material in the legacy database.
  EXPECT_EQ(legacy.areaByMaterial.size(), nativeArea.size());
  for (const auto& area : nativeArea) {
    const double legacyArea = legacy.areaByMaterial.count(area.first) ? legacy.areaByMaterial.at(area.first) : 0;
    // The tolerance grows with the area: an area of 6 may differ by 0.000006.
    EXPECT_NEAR(legacyArea, area.second, 1e-6 * area.second) << "material " << area.first;
  }

  // The host's materials (the native document adds one per own-texture polygon after them).
  ASSERT_LE(legacy.materialNames.size(), native.materialNames.size());
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_FALSE(legacy.materialNames.empty());
  for (size_t i = 0; i < legacy.materialNames.size(); ++i) {
    EXPECT_EQ(legacy.materialNames[i], native.materialNames[i]);
    EXPECT_EQ(legacy.diffuse[i].red, native.diffuse[i].red) << native.materialNames[i];
    EXPECT_EQ(legacy.diffuse[i].green, native.diffuse[i].green) << native.materialNames[i];
    EXPECT_EQ(legacy.diffuse[i].blue, native.diffuse[i].blue) << native.materialNames[i];
  }

  ASSERT_EQ(legacy.lights.size(), native.lights.size());
  for (size_t i = 0; i < native.lights.size(); ++i) {
    const LightSeen &l = legacy.lights[i], &n = native.lights[i];
    EXPECT_EQ(l.name, n.name);
    EXPECT_EQ(l.type, n.type) << n.name;
    expectNear(l.position, n.position, n.name);
    // A point light has no target in the legacy database.
    if (n.type != 0) {
      expectNear(l.target, n.target, n.name);
    }
    EXPECT_EQ(l.color.red, n.color.red) << n.name;
    EXPECT_EQ(l.color.green, n.color.green) << n.name;
    EXPECT_EQ(l.color.blue, n.color.blue) << n.name;
    EXPECT_EQ(l.shadow, n.shadow) << n.name;
    // The cone angle is compared for type 1 only; other types may differ here without failing.
    if (n.type == 1) {
      EXPECT_NEAR(l.cone, n.cone, 1e-4) << n.name;
    }
    // Lights of 3.0 and 3.5 have the power 0.9 of those formats; 3.0 writes none.
    if (std::string(v.name) == "40") {
      EXPECT_DOUBLE_EQ(l.power, n.power) << n.name;
    }
  }

  ASSERT_EQ(legacy.cameras.size(), native.cameras.size());
  for (size_t i = 0; i < native.cameras.size(); ++i) {
    EXPECT_EQ(legacy.cameras[i].name, native.cameras[i].name);
    expectNear(legacy.cameras[i].position, native.cameras[i].position, native.cameras[i].name);
    expectNear(legacy.cameras[i].target, native.cameras[i].target, native.cameras[i].name);
    EXPECT_NEAR(legacy.cameras[i].roll, native.cameras[i].roll, 1e-6);
    EXPECT_NEAR(legacy.cameras[i].focal, native.cameras[i].focal, 1e-6);
  }

  // 3.0 has no heliodon.
  if (std::string(v.name) != "30") {
    EXPECT_EQ(legacy.month, native.month);
    EXPECT_EQ(legacy.day, native.day);
    EXPECT_EQ(legacy.hour, native.hour);
    EXPECT_EQ(legacy.minute, native.minute);
    EXPECT_EQ(legacy.longitude, native.longitude);
    EXPECT_EQ(legacy.latitude, native.latitude);
    EXPECT_EQ(legacy.timeZone, native.timeZone);
    EXPECT_EQ(legacy.daylight, native.daylight);
    EXPECT_NEAR(legacy.north, native.north, 1e-4);
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, LegacyReadBack,
                         ::testing::Values(Version{"30", 1}, Version{"35", 2}, Version{"40", 3}),
                         [](const ::testing::TestParamInfo<Version>& info) {
                           // Gives test names such as Version35. GoogleTest accepts only letters,
                           // digits and underscores in this suffix.
                           return std::string("Version") + info.param.name;
                         });

} // namespace
