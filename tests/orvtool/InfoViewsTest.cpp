// orvtool info: panoramas with their nodes, view objects, parallel views and
// object instances, as text and as JSON.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "COrvR.h"
#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

using Json = nlohmann::json;

// Builds one document holding several kinds of views and checks that the info command lists them
// alike as text and as JSON. writeViews extends the fixture's scene, saves it in the test's folder
// and returns the path, which each test hands straight to the tool. The expected strings repeat
// the names and numbers set in writeViews, so the two have to be changed together. Some values are
// left unset on purpose of the defaults: they show up in the expected output too.
class InfoViews : public OrvToolFixture {
protected:
  // A panorama of two linked nodes, a view object, a parallel view, a view
  // of the working window and a plant.
  std::string writeViews() {
    TdOrv::COrvMgr* doc = buildScene();
    // The scene already contains a panorama, so this one is renamed and filled; it is listed with
    // index 0.
    TdOrv::IOrvPanorama* hall = doc->getPanoramas()->getOrvObject(0);
    hall->setName("Hall");
    const char* names[] = {"Door", "Stairs"};
    for (int i = 0; i < 2; ++i) {
      TdOrv::IOrvPanoNode* node = hall->getPanoNodes()->newOrvObject(-1);
      node->setName(names[i]);
      // Gives "Door" the position (0, 50, 160) and focal 40, and "Stairs" (100, 50, 160) and focal
      // 41, so swapped nodes would be noticed.
      node->setPosition({i * 100.0, 50, 160});
      node->setFocal(40 + i);
    }
    hall->getPanoLinks()->newOrvObject(-1)->setIndex2(1);
    // Node indices start at 0, so the current node is "Stairs".
    hall->setCurrentNode(1);
    TdOrv::COrvViewObject* turn = doc->getViewObjects()->newOrvObject(-1);
    turn->setName("Turntable");
    turn->setCenter({1, 2, 3});
    turn->setRadius(250);
    // No type is set here, and "plan" is expected as the default. The working window's view below
    // sets type 0, which is reported as "front", and leaves its size at 0.
    TdOrv::IOrvParallelView* plan = doc->getParallelViews()->newOrvObject(-1);
    plan->setName("Ground floor");
    plan->setSize(500);
    // The working window's views are a list of their own, reached through the extended manager,
    // and are reported apart from the parallel views.
    TdOrv::IOrvParallelView* front = doc->getMgrEx(TdOrv::ORV_EXTENDED_VERSION_CURRENT)->getWorkingWindow()->newOrvObject(-1);
    front->setName("Front");
    front->setPVType(0);
    TdOrv::IOrvObjectInstance* plant = doc->getObjectInstances()->newOrvObject(-1);
    plant->setName("Oak");
    plant->setClassName("3DPlant");
    plant->setTranslation({5, 6, 0});
    std::string file = path("views.orv");
    // EXPECT, because an ASSERT cannot return from a function with a string result. The document
    // is released either way.
    EXPECT_EQ(writeDocument(doc, file), 0);
    doc->release();
    return file;
  }
};

TEST_F(InfoViews, TextListsPanoramasViewsAndInstances) {
  ToolResult result = runTool({"info", writeViews()});
  ASSERT_EQ(result.status, 0) << result.err;
  // Searched for as one block, so these lines must follow one another in this order with values
  // starting at column 22. A label such as "Panorama node 0.1" gives the panorama first and the
  // node second.
  const std::string expected =
      "Panorama 0            \"Hall\"  2 nodes, 1 links, current node 1\n"
      "Panorama node 0.0     \"Door\"  at (0, 50, 160), focal 40\n"
      "Panorama node 0.1     \"Stairs\"  at (100, 50, 160), focal 41\n"
      "View object 0         \"Turntable\"  centre (1, 2, 3), radius 250\n"
      "Parallel view 0       \"Ground floor\"  plan, size 500\n"
      "Working view 0        \"Front\"  front, size 0\n";
  EXPECT_NE(result.out.find(expected), std::string::npos) << result.out;
  // Looked for separately, so the instances may be listed anywhere after the first line.
  EXPECT_NE(result.out.find("\nObject instance 0     \"Oak\"  3DPlant, at (5, 6, 0)\n"), std::string::npos)
      << result.out;
}

TEST_F(InfoViews, JsonListsPanoramasViewsAndInstances) {
  ToolResult result = runTool({"info", "--json", writeViews()});
  ASSERT_EQ(result.status, 0) << result.err;
  Json json = Json::parse(result.out);
  // Nodes are nested inside their panorama here, while the text form lists them on lines of their
  // own.
  EXPECT_EQ(json["panoramas"], Json::parse(R"([{"name": "Hall", "links": 1, "current": 1, "nodes": [
      {"name": "Door", "position": [0.0, 50.0, 160.0], "focal": 40.0},
      {"name": "Stairs", "position": [100.0, 50.0, 160.0], "focal": 41.0}]}])"));
  EXPECT_EQ(json["viewObjects"], Json::parse(R"([{"name": "Turntable", "center": [1.0, 2.0, 3.0], "radius": 250.0}])"));
  EXPECT_EQ(json["parallelViews"], Json::parse(R"([{"name": "Ground floor", "type": "plan", "size": 500.0}])"));
  EXPECT_EQ(json["workingWindowViews"], Json::parse(R"([{"name": "Front", "type": "front", "size": 0.0}])"));
  // Whole arrays are compared, so one extra instance would fail the test.
  EXPECT_EQ(json["objectInstances"],
            Json::parse(R"([{"name": "Oak", "class": "3DPlant", "translation": [5.0, 6.0, 0.0]}])"));
}

} // namespace
} // namespace OrvToolTest
