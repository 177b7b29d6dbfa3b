/*
 * Builds a complete scene document in memory and saves it to disk beside the small text files that
 * its materials name as textures. The settings go in one group after another, and the finished
 * document is streamed to the requested file, whose path is returned. The folder is made before
 * anything is written into it, because the texture files are written while the materials are being
 * filled in. A texture or scene that cannot be written ends the call with an exception, so a test
 * does not go on with a template that failed.
 */
#include "TemplateScene.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "COrvFileStream.h"
#include "COrvR.h"
#include "FileUrl.h"

namespace AddonTest {
namespace {

// One check after the output is enough for a failed open too, since a stream that did not open
// stays in the failed state. Binary mode keeps line ends as given.
void writeText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Blue and power follow from the type so that the lights can be told apart: type 2 gives blue 80
// and power 14.5, type 0 gives 0 and 12.5. The cast to eight bits holds for types up to 6 (240).
void addLight(TdOrv::COrvMgr& document, const char* name, int type, double x) {
  TdOrv::COrvLight* light = document.getLights()->newOrvObject(-1);
  light->setName(name);
  light->setType(type);
  light->setActive(true);
  light->setColor(TdOrv::COrvColor(200, 150, static_cast<std::uint8_t>(type * 40)));
  light->setPower(12.5 + type);
  light->setDistanceNear(1.0);
  light->setDistanceFar(900.0);
  light->setPosition(TdOrv::COrvVector{x, 50, 300});
  light->setTarget(TdOrv::COrvVector{0, 0, 0});
  light->setConeAngle(35.0);
  light->setSharpness(0.25);
  light->setShadowType(2);
  light->setShadowPower(0.6);
  light->setMapSize(9);
  light->setBias(0.125);
  light->setGlobalIllumination(true);
  light->setGlobalIlluminationPower(0.75);
  light->setGlobalIlluminationQuality(3);
}

} // namespace

std::string writeStudioTemplate(const std::string& folder, const std::string& name) {
  // The document is given up through release(), not delete; the deleter does so on a normal return
  // and when a write throws.
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> document(TdOrv::COrvMgr::createDocument(),
                                                                       [](TdOrv::COrvMgr* d) { d->release(); });
  std::filesystem::create_directories(folder);
  document->getAmbient()->setColor(TdOrv::COrvColor(10, 20, 30));
  TdOrv::COrvAtmosphere* fog = document->getAtmosphere();
  fog->setUsed(true);
  fog->setColor(TdOrv::COrvColor(1, 2, 3));
  fog->setHighDensity(0.4);
  fog->setMediumDensity(0.3);
  fog->setLowDensity(0.2);
  fog->setScale(2.0);
  fog->setDistanceMinimum(5.0);
  fog->setDistanceMaximum(500.0);
  fog->setNoise(0.25);
  TdOrv::COrvBackground* background = document->getBackground();
  background->setType(1);
  background->setColor(TdOrv::COrvColor(50, 60, 70));
  background->setSecondColor(TdOrv::COrvColor(80, 90, 100));
  background->setUpDirection(TdOrv::COrvVector{0, 1, 0});
  background->setLinePower(3.0);
  // Only the reference is stored: no sky.jpg is written here, unlike the material textures.
  background->setURL(VEL::pathToFileUrl((folder + "/sky.jpg").c_str()).c_str());

  const struct {
    const char* name;
    double x, roll, focal;
  } cameras[] = {{"Front", 100, 0.5, 45}, {"Side", -100, 0.0, 60}};
  for (const auto& c : cameras) {
    TdOrv::COrvCamera* camera = document->getCameras()->newOrvObject(-1);
    camera->setName(c.name);
    camera->setPosition(TdOrv::COrvVector{c.x, -500, 170});
    camera->setTarget(TdOrv::COrvVector{0, 0, 120});
    camera->setViewFlag2(true);
    camera->setRoll(c.roll);
    camera->setFocal(c.focal);
  }
  // Cameras are appended, so index 0 is Front.
  document->getCameras()->getOrvObject(0)->setCurrent();

  const char* materials[] = {"Glass", "Wall", "Wood"};
  // Red steps through 40, 100 and 160, which gives each material its own diffuse colour.
  int shade = 40;
  for (const char* m : materials) {
    TdOrv::COrvProperty* material = document->getProperties()->newOrvObject(-1);
    material->setName(m);
    material->setDiffuse(TdOrv::COrvColor(static_cast<std::uint8_t>(shade), 100, 200));
    shade += 60;
    const std::string texture = folder + "/" + m + ".jpg";
    writeText(texture, std::string(m) + " pixels");
    material->setTextureURL(VEL::pathToFileUrl(texture.c_str()).c_str());
    material->setMappingType(7);
  }

  addLight(*document, "Sun", 2, 1000);
  addLight(*document, "Key", 1, 200);
  addLight(*document, "Fill", 0, -200);

  const std::string path = folder + "/" + name;
  {
    // The block destroys the stream before the path is returned, so a caller does not open the
    // file while it is still being written.
    TdOrv::COrvFileStream stream(path.c_str(), 1);
    if (document->write(&stream) != 0) throw std::runtime_error("cannot write the template " + path);
  }
  return path;
}

} // namespace AddonTest
