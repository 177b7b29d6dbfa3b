// The native export with a template scene: what each row of the options takes
// from the template, in which order it enters the document, and what a
// template that cannot be used leaves.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "COrvFileStream.h"
#include "ExportCheck.h"
#include "FileUrl.h"
#include "SceneSave.h"
#include "TemplateScene.h"

namespace {

using AddonTest::SceneSave;
using AddonTest::StoredOptions;

// These tests save one host scene, kHost plus the box elements, with differing template options
// and compare what reached the document. The NativeTemplate fixture writes the studio template
// before each test, withTemplate() points a set of options at it, and saveWith() joins everything
// into one save. Each source row holds 0 for off, 1 for the host, 2 for the template or 3 for
// both. Most checks read the `scene` snapshot that the next save replaces, so a test that compares
// two saves copies it first; others read the written file back.
const char* kHost = R"("photoRender": {"sun": true, "lamps": true, "fog": true},
  "sun": {"ambient": [1.5, 2.0, 0.5], "fogColor": [0.5, 0.25, 1], "fogLevel": 2},
  "lamps": [{"kind": 1, "position": [1, 2, 3], "direction": [0, 0, -1], "cosCone": 0.5, "radius": 0.1, "falloff": 8}],
  "projection": {"eye": [15, -11, 3.2], "target": [4, 3, 1.6], "viewAngle": 55}, )";

// Works for any list whose items have a name, so materials, cameras and lights share it. The order
// is kept, since the tests compare sequence as well as content.
template <typename List>
std::vector<std::string> names(const List& list) {
  std::vector<std::string> out;
  for (const auto& item : list) out.push_back(item.name);
  return out;
}

using Names = std::vector<std::string>;

class NativeTemplate : public SceneSave {
protected:
  // The base class is set up first. The template goes into a subfolder of its own, away from the
  // destination and its texture folder, so that copied images can be told from the originals.
  void SetUp() override {
    SceneSave::SetUp();
    studio = AddonTest::writeStudioTemplate(folder.file("studio"));
  }
  // The pieces are joined as members of one JSON object. kHost ends with a comma, so `extra` must
  // be empty or end with one too.
  GSErrCode saveWith(const StoredOptions& options, const std::string& extra = "") {
    return save(std::string(kHost) + extra + "\"preferences\": " + options.json() + ", " + AddonTest::boxElements());
  }
  // Rows not touched afterwards keep the StoredOptions defaults, which take everything from the
  // host. Naming a template therefore changes nothing until a row asks for it.
  StoredOptions withTemplate(const std::string& path) const {
    StoredOptions o;
    o.templatePath = path;
    return o;
  }
  // Full path of the template document itself, not of its folder.
  std::string studio;
};

TEST_F(NativeTemplate, EachRowTakesItsPartFromTheTemplateBeforeTheHost) {
  struct Case {
    const char* what;
    // A pointer to the one row that the case changes; null leaves the options as withTemplate()
    // returns them.
    int StoredOptions::*row;
    int value;
    Names materials, cameras, lights;
  };
  const Names hostMaterials{"Wall", "Roof"}, hostCameras{"ACCamera"}, hostLights{"Sun", "Light 1"};
  // One row changes per case, which shows the rows to be independent. Lights from the template
  // still end with "Sun", because the sun has its own row and that one stays with the host.
  // Materials give the same list for 2 and 3, as the host's materials enter either way.
  const Case cases[] = {
      {"no row from the template", nullptr, 0, hostMaterials, hostCameras, hostLights},
      // Template Wall takes the place of the host's Wall; Glass and Wood follow the host positions.
      {"materials from both", &StoredOptions::materials, 3, {"Wall", "Roof", "Glass", "Wood"}, hostCameras, hostLights},
      {"materials from the template", &StoredOptions::materials, 2, {"Wall", "Roof", "Glass", "Wood"}, hostCameras,
       hostLights},
      {"textures alone from the template", &StoredOptions::textures, 2, hostMaterials, hostCameras, hostLights},
      {"cameras from both", &StoredOptions::cameras, 3, hostMaterials, {"Front", "Side", "ACCamera"}, hostLights},
      {"cameras from the template", &StoredOptions::cameras, 2, hostMaterials, {"Front", "Side"}, hostLights},
      {"lights from both", &StoredOptions::lights, 3, hostMaterials, hostCameras, {"Key", "Fill", "Sun", "Light 1"}},
      {"lights from the template", &StoredOptions::lights, 2, hostMaterials, hostCameras, {"Key", "Fill", "Sun"}},
      {"sun from the template", &StoredOptions::sun, 2, hostMaterials, hostCameras, {"Sun", "Light 1"}},
      {"view objects and panoramas from the template", &StoredOptions::viewObjects, 2, hostMaterials, hostCameras,
       hostLights},
      {"textures from both, materials from the host", &StoredOptions::textures, 3, hostMaterials, hostCameras,
       hostLights},
      // A row off takes nothing from either side (the host's materials always enter).
      {"materials off", &StoredOptions::materials, 0, hostMaterials, hostCameras, hostLights},
      {"cameras off", &StoredOptions::cameras, 0, hostMaterials, {}, hostLights},
      {"lights off", &StoredOptions::lights, 0, hostMaterials, hostCameras, {"Sun"}},
      {"sun off", &StoredOptions::sun, 0, hostMaterials, hostCameras, {"Light 1"}},
  };
  for (const Case& c : cases) {
    StoredOptions options = withTemplate(studio);
    if (c.row != nullptr) options.*(c.row) = c.value;
    // A case can name only one row, so the panoramas that belong to this one are switched here.
    if (c.row == &StoredOptions::viewObjects) options.panoramas = 2;
    ASSERT_EQ(saveWith(options), NoError) << c.what;
    ASSERT_TRUE(hooked) << c.what;
    EXPECT_EQ(names(scene.materials), c.materials) << c.what;
    EXPECT_EQ(names(scene.cameras), c.cameras) << c.what;
    EXPECT_EQ(names(scene.lights), c.lights) << c.what;
    // Holds for every case, the one that asks for the template's view objects included.
    EXPECT_TRUE(scene.viewObjects.empty()) << c.what;
  }
}

// The host names the template in its code page ("Caf\xE9" for "Café"); the
// file has the file system's own form of that name.
TEST_F(NativeTemplate, ATemplateNamedOutsideAsciiIsRead) {
  const std::filesystem::path folderPath = std::filesystem::path(studio).parent_path();
#if defined(_WIN32)
  const std::filesystem::path onDisk = folderPath / std::filesystem::path(L"Caf\u00E9.orv");
  const std::string hostPath = folderPath.string() + "\\Caf\xE9.orv";
#else
  const std::filesystem::path onDisk = folderPath / "Caf\xC3\xA9.orv";
  const std::string hostPath = folderPath.string() + "/Caf\xE9.orv";
#endif
  // Copied beside the original, so only the name differs from the template of the other tests.
  std::filesystem::copy_file(studio, onDisk);
  StoredOptions options = withTemplate(hostPath);
  // Front and Side exist only in the template, so finding them proves that the file was opened
  // under its converted name.
  options.cameras = 2;
  ASSERT_EQ(saveWith(options), NoError);
  EXPECT_EQ(names(scene.cameras), (Names{"Front", "Side"}));
}

// A template in the legacy formats is read by the library like any scene.
TEST_F(NativeTemplate, ALegacyTemplatePair) {
  const std::string data = std::string(ORV_TEST_DATA) + "/legexp/";
  // The two files get the same base name and stand side by side; the options name only the .opt
  // file.
  folder.write("wall.opt", AddonTest::readFile(data + "wall-40.opt"));
  folder.write("wall.DB", AddonTest::readFile(data + "wall-40.DB"));
  StoredOptions options = withTemplate(folder.file("wall.opt"));
  options.cameras = 2;
  options.lights = 2;
  ASSERT_EQ(saveWith(options), NoError);
  // The host's camera has this name too, but with the row at 2 it stays out. A single entry is
  // therefore the pair's own, where both together would give two.
  EXPECT_EQ(names(scene.cameras), (Names{"ACCamera"}));
  // The pair's lamp and sun lights (its heliodon light goes to the heliodon); the sun row keeps the host's sun.
  EXPECT_EQ(names(scene.lights), (Names{"Light 1", "Sun"}));
}

TEST_F(NativeTemplate, TemplateMaterialsKeepTheirTexturesOnlyWithTheTextureRow) {
  StoredOptions options = withTemplate(studio);
  options.materials = 3;
  ASSERT_EQ(saveWith(options), NoError);
  ASSERT_EQ(scene.materials.size(), 4u);
  // The template's Wall (diffuse red 100) stands in for the host's.
  EXPECT_EQ(scene.materials[0].diffuse[0], 100);
  // Without the texture row they keep no reference to the template's images.
  for (size_t i : {0u, 2u, 3u}) EXPECT_EQ(scene.materials[i].url, "") << scene.materials[i].name;
  EXPECT_FALSE(AddonTest::fileExists(textureFolder() + "/Glass.jpg"));

  options.textures = 3;
  ASSERT_EQ(saveWith(options), NoError);
  ASSERT_EQ(scene.materials.size(), 4u);
  for (size_t i : {0u, 2u, 3u}) {
    const AddonTest::MaterialSnapshot& m = scene.materials[i];
    EXPECT_EQ(m.mapping, 7) << m.name;
    const std::string copy = textureFolder() + "/" + m.name + ".jpg";
    EXPECT_EQ(m.url, VEL::pathToFileUrl(copy.c_str())) << m.name;
    // The template's images hold plain text such as "Glass pixels", which no JPEG decoder would
    // accept. Equal contents show that the files are copied byte for byte and not encoded again.
    EXPECT_EQ(AddonTest::readFile(copy), m.name + " pixels");
  }
  EXPECT_EQ(scene.materials[1].url, "");
}

TEST_F(NativeTemplate, PolygonsStillFindTheirHostMaterialAfterTheMerge) {
  StoredOptions options = withTemplate(studio);
  options.materials = 3;
  options.textures = 3;
  ASSERT_EQ(saveWith(options), NoError);
  AddonTest::ReadBack back = AddonTest::readBack(AddonTest::readFile(destination()));
  ASSERT_EQ(back.result, 0);
  ASSERT_EQ(back.geometry.polygons.size(), 2u);
  // Two host and three template materials make four entries, because the Wall they share counts
  // once.
  ASSERT_EQ(back.materials, 4);
  // Host material 1 (Wall) and 2 (Roof): document positions 0 and 1.
  EXPECT_EQ(scene.materials[static_cast<size_t>(back.geometry.polygons[0].material)].name, "Wall");
  EXPECT_EQ(scene.materials[static_cast<size_t>(back.geometry.polygons[1].material)].name, "Roof");
}

TEST_F(NativeTemplate, CamerasAndLightsAreCopiedWithTheirSettings) {
  StoredOptions options = withTemplate(studio);
  options.cameras = 2;
  options.lights = 2;
  options.sun = 2;
  ASSERT_EQ(saveWith(options), NoError);
  ASSERT_EQ(scene.cameras.size(), 2u);
  const AddonTest::CameraSnapshot& front = scene.cameras[0];
  // Just one camera is current. The host's camera is not in the document here, so the template's
  // own choice stands.
  EXPECT_TRUE(front.current);
  EXPECT_FALSE(scene.cameras[1].current);
  EXPECT_TRUE(front.flag2);
  EXPECT_DOUBLE_EQ(front.roll, 0.5);
  EXPECT_DOUBLE_EQ(front.focal, 45);
  EXPECT_DOUBLE_EQ(front.position.x, 100);
  EXPECT_DOUBLE_EQ(front.target.z, 120);
  // With the sun row at 2 as well, the sun comes ahead of the other template lights, whereas a
  // host sun follows them.
  EXPECT_EQ(names(scene.lights), (Names{"Sun", "Key", "Fill"}));

  // Every property of a light, read back from the written file.
  std::unique_ptr<TdOrv::COrvMgr, void (*)(TdOrv::COrvMgr*)> written(TdOrv::COrvMgr::createDocument(),
                                                                      [](TdOrv::COrvMgr* d) { d->release(); });
  // The document in `written` is freed through release(), which is why its pointer has a deleter
  // of its own.
  TdOrv::COrvFileStream stream(destination().c_str(), 0);
  ASSERT_EQ(written->read(&stream), 0);
  ASSERT_EQ(written->getLights()->getNbObjects(), 3);
  // Index 1, because the sun stands at 0. The reference points into the document, so it is valid
  // only while `written` lives.
  const TdOrv::COrvLight& key = *written->getLights()->getOrvObject(1);
  EXPECT_STREQ(key.getName(), "Key");
  EXPECT_EQ(key.getType(), 1);
  EXPECT_TRUE(key.getActive());
  EXPECT_EQ(key.getColor()->red, 200);
  EXPECT_EQ(key.getColor()->green, 150);
  EXPECT_EQ(key.getColor()->blue, 40);
  EXPECT_DOUBLE_EQ(key.getPower(), 13.5);
  EXPECT_DOUBLE_EQ(key.getDistanceNear(), 1.0);
  EXPECT_DOUBLE_EQ(key.getDistanceFar(), 900.0);
  EXPECT_DOUBLE_EQ(key.getPosition()->x, 200);
  EXPECT_DOUBLE_EQ(key.getPosition()->z, 300);
  EXPECT_DOUBLE_EQ(key.getConeAngle(), 35.0);
  EXPECT_DOUBLE_EQ(key.getSharpness(), 0.25);
  EXPECT_EQ(key.getShadowType(), 2);
  EXPECT_DOUBLE_EQ(key.getShadowPower(), 0.6);
  EXPECT_EQ(key.getMapSize(), 9);
  EXPECT_DOUBLE_EQ(key.getBias(), 0.125);
  EXPECT_TRUE(key.getGlobalIllumination());
  EXPECT_DOUBLE_EQ(key.getGlobalIlluminationPower(), 0.75);
  EXPECT_EQ(key.getGlobalIlluminationQuality(), 3);
}

TEST_F(NativeTemplate, SceneSettingsComeFromTheTemplateWithAdditionalInfo) {
  StoredOptions options = withTemplate(studio);
  options.additionalInfo = 1;
  ASSERT_EQ(saveWith(options), NoError);
  EXPECT_EQ((std::vector<int>(scene.ambient, scene.ambient + 3)), (std::vector<int>{10, 20, 30}));
  EXPECT_TRUE(scene.fogUsed);
  EXPECT_EQ((std::vector<int>(scene.fogColor, scene.fogColor + 3)), (std::vector<int>{1, 2, 3}));
  EXPECT_DOUBLE_EQ(scene.fogHigh, 0.4);
  EXPECT_DOUBLE_EQ(scene.fogMedium, 0.3);
  EXPECT_DOUBLE_EQ(scene.fogLow, 0.2);
  EXPECT_DOUBLE_EQ(scene.fogScale, 2.0);
  EXPECT_EQ((std::vector<int>(scene.backgroundColor, scene.backgroundColor + 3)), (std::vector<int>{50, 60, 70}));
  EXPECT_EQ((std::vector<int>(scene.backgroundSecondColor, scene.backgroundSecondColor + 3)),
            (std::vector<int>{80, 90, 100}));
  EXPECT_DOUBLE_EQ(scene.backgroundUp.y, 1.0);
  // The background keeps pointing at the image in the template's folder, unlike the material
  // textures, which are copied and get a new address.
  EXPECT_EQ(scene.backgroundUrl, VEL::pathToFileUrl(folder.file("studio/sky.jpg").c_str()));

  // Without it the host's settings stand (the host's ambient 27, 57, 223).
  options.additionalInfo = 0;
  ASSERT_EQ(saveWith(options), NoError);
  EXPECT_EQ((std::vector<int>(scene.ambient, scene.ambient + 3)), (std::vector<int>{27, 57, 223}));
  EXPECT_DOUBLE_EQ(scene.fogScale, 5.0);
}

TEST_F(NativeTemplate, ATemplateThatCannotBeUsedLeavesTheExportAsWithoutOne) {
  // The baseline asks for template parts in every row it sets but names no template. The later
  // saves differ from it in the path alone, so any difference in the result comes from the
  // unusable file.
  StoredOptions plain;
  plain.materials = plain.textures = plain.cameras = plain.lights = 3;
  plain.sun = 2;
  plain.additionalInfo = 1;
  ASSERT_EQ(saveWith(plain), NoError);
  const std::string expected = AddonTest::readFile(destination());
  // A copy, since each save in the loop below replaces `scene`.
  const AddonTest::SceneSnapshot without = scene;
  ASSERT_FALSE(expected.empty());

  folder.write("notes.orv", "these are not the scene settings\n");
  // The first 400 bytes of a real template: it begins like a valid document and breaks off, so the
  // failure comes while reading and not at opening.
  folder.write("damaged.orv", AddonTest::readFile(studio).substr(0, 400));
  // Four ways to fail: no such file, text under the right extension, a document cut short, and a
  // folder where a file is expected. In each case the save still has to succeed.
  const std::string templates[] = {folder.file("missing.orv"), folder.file("notes.orv"), folder.file("damaged.orv"),
                                   folder.file("")};
  for (const std::string& path : templates) {
    StoredOptions options = plain;
    options.templatePath = path;
    ASSERT_EQ(saveWith(options), NoError) << path;
    EXPECT_EQ(names(scene.materials), names(without.materials)) << path;
    EXPECT_EQ(names(scene.cameras), names(without.cameras)) << path;
    EXPECT_EQ(names(scene.lights), names(without.lights)) << path;
    EXPECT_EQ((std::vector<int>(scene.ambient, scene.ambient + 3)),
              (std::vector<int>(without.ambient, without.ambient + 3)))
        << path;
  }
}

} // namespace

namespace {

// An export that names its own destination as the template reads the
// document as it was before this save and keeps its copied textures.
TEST_F(NativeTemplate, TheDestinationItselfAsTemplate) {
  StoredOptions options = withTemplate(studio);
  // The sun row keeps its default, the host, in both saves. That is what keeps the second export
  // from having two suns.
  options.materials = options.textures = options.cameras = options.lights = 3;
  ASSERT_EQ(saveWith(options), NoError);
  const AddonTest::SceneSnapshot first = scene;

  // From here on the save reads its template from the file it is about to replace, and that
  // template's images lie in the folder it writes to.
  options.templatePath = destination();
  ASSERT_EQ(saveWith(options), NoError);
  // The first export's items before the host's; its sun light is the host's
  // sun, which the sun row takes from the host alone.
  EXPECT_EQ(names(scene.cameras), (Names{"Front", "Side", "ACCamera", "ACCamera"}));
  // The first export held Key, Fill, Sun, Light 1. Its lights without the sun come first, then the
  // host's Sun and Light 1 again. Lights and cameras are not matched by name, so each such export
  // adds the host's once more.
  EXPECT_EQ(names(scene.lights), (Names{"Key", "Fill", "Light 1", "Sun", "Light 1"}));
  // Materials are matched by name, so the list does not grow: Wall and Roof take the host's
  // positions, Glass and Wood follow as before.
  EXPECT_EQ(names(scene.materials), names(first.materials));
  for (size_t i : {0u, 2u, 3u}) {
    const AddonTest::MaterialSnapshot& m = scene.materials[i];
    EXPECT_EQ(m.url, first.materials[i].url) << m.name;
    EXPECT_EQ(m.mapping, 7) << m.name;
    // Source and destination of each image copy are the same file here, so its contents have to
    // survive the save.
    EXPECT_EQ(AddonTest::readFile(textureFolder() + "/" + m.name + ".jpg"), m.name + " pixels");
  }
  AddonTest::ReadBack back = AddonTest::readBack(AddonTest::readFile(destination()));
  EXPECT_EQ(back.result, 0);
}

} // namespace
