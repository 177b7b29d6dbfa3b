// The sample studio template: the committed document holds what its maker
// wrote, and the sample house saved through velhost with a freshly made
// studio template takes its cameras, lights, materials and texture images.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "COrvFileStream.h"
#include "COrvR.h"
#include "ExportCheck.h"
#include "FileUrl.h"
#include "TempFolder.h"

namespace {

using Names = std::vector<std::string>;

struct Content {
  int result = -1;
  Names materials, urls, lights, cameras;
  std::string current;
};

Content read(const std::string& path) {
  Content c;
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> doc(TdOrv::COrvMgr::createDocument(),
                                                                  [](TdOrv::COrvMgr* d) { d->release(); });
  TdOrv::COrvFileStream stream(path.c_str(), 0);
  c.result = doc->read(&stream);
  for (int i = 0; i < doc->getProperties()->getNbObjects(); ++i) {
    const TdOrv::COrvProperty* m = doc->getProperties()->getOrvObject(i);
    c.materials.push_back(m->getName());
    c.urls.push_back(m->getTextureURL() != nullptr ? m->getTextureURL() : "");
  }
  for (int i = 0; i < doc->getLights()->getNbObjects(); ++i) c.lights.push_back(doc->getLights()->getOrvObject(i)->getName());
  for (int i = 0; i < doc->getCameras()->getNbObjects(); ++i) {
    const TdOrv::COrvCamera* camera = doc->getCameras()->getOrvObject(i);
    c.cameras.push_back(camera->getName());
    if (camera->isCurrent()) c.current = camera->getName();
  }
  return c;
}

TEST(SampleTemplate, TheCommittedStudioScene) {
  const Content c = read(std::string(SAMPLES_DIR) + "/studio.orv");
  ASSERT_EQ(c.result, 0);
  EXPECT_EQ(c.lights, (Names{"Key", "Fill", "Rim", "Sun"}));
  EXPECT_EQ(c.cameras, (Names{"Front", "Corner"}));
  EXPECT_EQ(c.current, "Front");
  EXPECT_EQ(c.materials, (Names{"Brick", "Glass", "Tiles"}));
  EXPECT_EQ(c.urls, (Names{"file:///tmp/velmorine-studio/studio_Textures/bricks.png",
                           "file:///tmp/velmorine-studio/studio_Textures/sky.png",
                           "file:///tmp/velmorine-studio/studio_Textures/tiles.png"}));
}

TEST(SampleTemplate, TheSampleHouseWithTheStudio) {
  HostKitTest::TempFolder folder;
  std::string output;
  const std::string samples = SAMPLES_DIR;
  ASSERT_EQ(HostKitTest::runCommand(std::string(STUDIO_TEMPLATE_PATH) + " '" + folder.file("studio") + "' '" + samples +
                                        "/bricks.png' '" + samples + "/sky.png' '" + samples + "/tiles.png'",
                                    output),
            0)
      << output;
  const std::string destination = folder.file("house.orv");
  ASSERT_EQ(HostKitTest::runCommand(std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" + samples +
                                        "/house.json' --type 1 --out '" + destination + "' --template '" +
                                        folder.file("studio/studio.orv") + "'",
                                    output),
            0)
      << output;
  const Content c = read(destination);
  ASSERT_EQ(c.result, 0);
  // The studio's Brick and Glass stand at the places of the host's namesakes;
  // Tiles follows the host's materials; the door's own texture comes last.
  ASSERT_EQ(c.materials.size(), 8u);
  EXPECT_EQ(Names(c.materials.begin(), c.materials.begin() + 7),
            (Names{"Brick", "Roof Tile", "Floor", "Lawn", "Door Paint", "Glass", "Tiles"}));
  const std::string textures = folder.file("house_Textures");
  EXPECT_EQ(c.urls[0], VEL::pathToFileUrl((textures + "/bricks.png").c_str()));
  EXPECT_EQ(c.urls[5], VEL::pathToFileUrl((textures + "/sky.png").c_str()));
  EXPECT_EQ(c.urls[6], VEL::pathToFileUrl((textures + "/tiles.png").c_str()));
  EXPECT_EQ(AddonTest::readFile(textures + "/tiles.png"), AddonTest::readFile(samples + "/tiles.png"));
  // The studio's lamps before the host's sun and lamps (the sun row takes the host's sun).
  EXPECT_EQ(c.lights, (Names{"Key", "Fill", "Rim", "Sun", "Light 1", "Light 2"}));
  EXPECT_EQ(c.cameras, (Names{"Front", "Corner", "ACCamera"}));
  EXPECT_EQ(c.current, "ACCamera");
}

} // namespace
