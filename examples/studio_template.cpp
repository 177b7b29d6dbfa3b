// Writes a studio template scene for the add-on's template merge: a light set
// (key, fill and rim lamps and the sun), two cameras and three materials whose
// texture images are copied into FOLDER/studio_Textures. Native documents name
// their images by absolute file URLs, so the template is made where its
// images are to stay.
//
//   studio_template FOLDER BRICKS.png SKY.png TILES.png
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "COrvDocument.h"
#include "COrvR.h"

using namespace TdOrv;

namespace {

// "file:///" and the absolute path without its leading slash; spaces and
// percent signs escaped.
std::string fileUrl(const std::string& path) {
  std::string url = "file:///";
  for (std::size_t i = path[0] == '/' ? 1 : 0; i < path.size(); ++i) {
    if (path[i] == ' ') url += "%20";
    else if (path[i] == '%') url += "%25";
    else url += path[i];
  }
  return url;
}

bool copyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary);
  // Inserting no characters sets the fail bit of out, so an empty source file counts as a failed
  // copy. A source that did not open is caught by in.good() below.
  out << in.rdbuf();
  return in.good() && out.good();
}

std::string lastName(const std::string& path) {
  // "/a/b.png" gives "b.png"; a path without a slash comes back whole.
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void addLight(COrvMgr* doc, const char* name, int type, COrvVector at, COrvVector target, COrvColor color,
              double power, double cone) {
  COrvLight* light = doc->getLights()->newOrvObject(-1);
  light->setName(name);
  light->setType(type);
  light->setActive(true);
  light->setColor(color);
  light->setPower(power);
  light->setPosition(at);
  light->setTarget(target);
  light->setConeAngle(cone);
  light->setSharpness(0.5);
  // Of the four lamps made below, Key and Rim have type 1 and get shadow type 1; Fill (0) and Sun
  // (2) get 0.
  light->setShadowType(type == 1 ? 1 : 0);
  light->setShadowPower(0.7);
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: studio_template FOLDER BRICKS.png SKY.png TILES.png\n");
    return 2;
  }
  std::string folder = argv[1];
  if (folder.empty() || folder[0] != '/') {
    std::fprintf(stderr, "studio_template: FOLDER must be an absolute path\n");
    return 2;
  }
  // The mkdir results are ignored so that folders which already exist are no error; one that could
  // not be made shows up later as a failed image copy. FOLDER comes first because mkdir makes a
  // single level.
  const std::string textures = folder + "/studio_Textures";
  ::mkdir(folder.c_str(), 0777);
  ::mkdir(textures.c_str(), 0777);

  // From here on each way out of main must release the document.
  COrvMgr* doc = COrvMgr::createDocument();
  if (doc == nullptr) return 1;
  doc->setApplication("studio_template", "1.0");
  doc->getAmbient()->setColor(COrvColor(40, 40, 48));
  doc->getBackground()->setColor(COrvColor(200, 210, 225));
  doc->getBackground()->setSecondColor(COrvColor(90, 90, 96));
  doc->getBackground()->setUpDirection(COrvVector{0, 0, 1});

  // Key, fill and rim light around the origin, the sun high in the south-west.
  addLight(doc, "Key", 1, COrvVector{600, -600, 500}, COrvVector{0, 0, 100}, COrvColor(255, 244, 229), 60, 40);
  addLight(doc, "Fill", 0, COrvVector{-700, -300, 300}, COrvVector{0, 0, 100}, COrvColor(200, 215, 255), 25, 0);
  // At y = 800 this lamp stands on the other side of the origin from the Front camera at y =
  // -1800.
  addLight(doc, "Rim", 1, COrvVector{-200, 800, 450}, COrvVector{0, 0, 150}, COrvColor(255, 255, 255), 40, 30);
  // Aimed at the origin from about 4243 units away on the ground and 4000 up, so the light falls
  // at roughly 43 degrees.
  addLight(doc, "Sun", 2, COrvVector{-3000, -3000, 4000}, COrvVector{0, 0, 0}, COrvColor(255, 250, 240), 40, 0);

  const struct {
    const char* name;
    COrvVector eye, target;
    double focal;
  } cameras[] = {{"Front", {0, -1800, 170}, {0, 0, 150}, 50}, {"Corner", {1400, -1400, 900}, {0, 0, 100}, 60}};
  for (const auto& c : cameras) {
    COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
    camera->setName(c.name);
    camera->setPosition(c.eye);
    camera->setTarget(c.target);
    camera->setViewFlag2(true);
    camera->setFocal(c.focal);
  }
  // Has to follow the loop, which makes sure that there is a camera at index 0.
  doc->getCameras()->getOrvObject(0)->setCurrent();

  const struct {
    const char* name;
    const char* image;
    COrvColor diffuse;
    double glossy;
  } materials[] = {{"Brick", argv[2], COrvColor(170, 80, 60), 0.1},
                   {"Glass", argv[3], COrvColor(180, 200, 215), 0.9},
                   {"Tiles", argv[4], COrvColor(225, 225, 220), 0.4}};
  for (const auto& m : materials) {
    const std::string copy = textures + "/" + lastName(m.image);
    // The image is copied before its material is made. A failed copy ends the run before
    // studio.orv is opened, though images copied in earlier rounds stay in the folder.
    if (!copyFile(m.image, copy)) {
      std::fprintf(stderr, "studio_template: cannot copy %s to %s\n", m.image, copy.c_str());
      doc->release();
      return 1;
    }
    COrvProperty* material = doc->getProperties()->newOrvObject(-1);
    material->setName(m.name);
    material->setDiffuse(m.diffuse);
    material->setGlossy(m.glossy);
    // The URL names the copy in studio_Textures, not the image given on the command line, so the
    // template does not depend on where the originals are.
    material->setTextureURL(fileUrl(copy).c_str());
    material->setRepeat(true, true);
    material->setMapSize(1.0, 1.0);
    material->setMappingType(7);
  }

  const std::string path = folder + "/studio.orv";
  std::string error;
  COrvDiskStream* stream = COrvDiskStream::create(path, true, &error);
  if (stream == nullptr) {
    std::fprintf(stderr, "studio_template: %s\n", error.c_str());
    doc->release();
    return 1;
  }
  // The results of the write and the close are kept apart because the stream must be closed and
  // deleted in either case; the exit code is 0 only when both succeeded.
  const int written = doc->write(stream);
  const bool closed = stream->close();
  delete stream;
  // The counts come from the document, so this has to run before its release.
  std::printf("studio_template: %s with %d lights, %d cameras, %d materials\n", path.c_str(),
              doc->getLights()->getNbObjects(), doc->getCameras()->getNbObjects(), doc->getProperties()->getNbObjects());
  doc->release();
  return written == 0 && closed ? 0 : 1;
}
