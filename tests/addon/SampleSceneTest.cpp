// The sample house saved through velhost as a process: the texture folder
// beside the document holds the textures as JPEG files, and the document read
// back through the library holds the scene's materials, lights, heliodons,
// camera and view object; the same save in this process shows their values.
#include <string>

#include <gtest/gtest.h>

#include "ExportCheck.h"
#include "FileUrl.h"
#include "HostModelLoader.h"
#include "MemoryStream.h"
#include "PlatformPaths.h"
#include "RecordingFeedback.h"
#include "SceneSave.h"

namespace {

struct Counts {
  int result = -1, materials = 0, lights = 0, heliodons = 0, cameras = 0, viewObjects = 0;
};

Counts countsOf(const std::string& bytes) {
  Counts counts;
  OrvTest::RecordingFeedback feedback;
  OrvTest::MemoryStream stream(bytes);
  TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument(&feedback);
  counts.result = document->read(&stream);
  counts.materials = document->getProperties()->getNbObjects();
  counts.lights = document->getLights()->getNbObjects();
  counts.heliodons = document->getHeliodons()->getNbObjects();
  counts.cameras = document->getCameras()->getNbObjects();
  counts.viewObjects = document->getViewObjects()->getNbObjects();
  document->release();
  return counts;
}

bool isJpeg(const std::string& bytes) {
  return bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
         static_cast<unsigned char>(bytes[bytes.size() - 2]) == 0xFF && static_cast<unsigned char>(bytes.back()) == 0xD9;
}

class SampleScene : public AddonTest::SceneSave {};

TEST_F(SampleScene, TheSampleHouseCarriesItsWholeScene) {
  const std::string sample = std::string(SAMPLES_DIR) + "/house.json";
  std::string output;
  ASSERT_EQ(HostKitTest::runCommand(std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" + sample +
                                        "' --type 1 --out '" + destination() + "'",
                                    output),
            0)
      << output;
  for (const char* file : {"bricks.jpg", "planks.jpg"})
    EXPECT_TRUE(isJpeg(AddonTest::readFile(textureFolder() + "/" + file))) << file;
  Counts counts = countsOf(AddonTest::readFile(destination()));
  ASSERT_EQ(counts.result, 0);
  // Six host materials and the door's own texture; the sun and two lamps; the
  // document's heliodon and the host's; the view as a camera; the VR object set.
  EXPECT_EQ(counts.materials, 7);
  EXPECT_EQ(counts.lights, 3);
  EXPECT_EQ(counts.heliodons, 2);
  EXPECT_EQ(counts.cameras, 1);
  EXPECT_EQ(counts.viewObjects, 1);

  // In this process: the values against the host model.
  HostKit::HostModel model;
  std::string error;
  ASSERT_TRUE(HostKit::loadHostModel(sample, model, error)) << error;
  std::string text = AddonTest::readFile(sample);
  text = text.substr(text.find('{') + 1);
  text = text.substr(0, text.rfind('}'));
  // Relative file names are taken from the sample's folder.
  for (const std::string name : {"\"bricks.png\"", "\"sky.png\""}) {
    std::string::size_type at = text.find("\"file\": " + name);
    if (at == std::string::npos) at = text.find("\"backgroundPicture\": " + name);
    ASSERT_NE(at, std::string::npos) << name;
    std::string::size_type quote = text.find(name, at);
    text.replace(quote, name.size(),
                 "\"" + AddonTest::jsonText(AddonTest::pathIn(AddonTest::hostPath(SAMPLES_DIR), "")) + name.substr(1));
  }
  ASSERT_EQ(save(text), NoError);
  ASSERT_EQ(scene.materials.size(), 7u);
  for (size_t m = 0; m < model.materials.size(); ++m)
    EXPECT_EQ(scene.materials[m].name, std::string(model.materials[m].data.name)) << m;
  EXPECT_EQ(scene.materials[0].url, VEL::pathToFileUrl((textureFolder() + "/bricks.jpg").c_str()));
  EXPECT_EQ(scene.materials[6].url, VEL::pathToFileUrl((textureFolder() + "/planks.jpg").c_str()));
  EXPECT_EQ(scene.backgroundUrl,
            VEL::pathToFileUrl(AddonTest::pathIn(AddonTest::hostPath(SAMPLES_DIR), "sky.png").c_str()));
  EXPECT_TRUE(scene.fogUsed);
  ASSERT_EQ(scene.lights.size(), 3u);
  EXPECT_EQ(scene.lights[0].name, "Sun");
  EXPECT_EQ(scene.lights[1].type, 0);
  EXPECT_EQ(scene.lights[2].type, 1);
  EXPECT_NEAR(scene.lights[2].position.x, model.lamps[1].position.x * 100, 1e-9);
  ASSERT_EQ(scene.heliodons.size(), 2u);
  EXPECT_EQ(scene.heliodons[1].latitude, 47);
  EXPECT_EQ(scene.heliodons[1].longitude, 19);
  EXPECT_EQ(scene.heliodons[1].month, 6);
  EXPECT_EQ(scene.heliodons[1].day, 22);
  EXPECT_EQ(scene.heliodons[1].hour, 15);
  ASSERT_EQ(scene.cameras.size(), 1u);
  EXPECT_EQ(scene.cameras[0].name, "ACCamera");
  ASSERT_EQ(scene.viewObjects.size(), 1u);
  EXPECT_EQ(scene.viewObjects[0].name, "Turntable");
}

} // namespace
