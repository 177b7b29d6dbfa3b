// Texture files of a template's materials copied into the export's texture
// folder, as the texture step does when the options take textures from the
// template: the step run directly over the export's state, with template
// materials made here.
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "AddonHost.h"
#include "AddonResources.h"
#include "COrvR.h"
#include "ExportCheck.h"
#include "FileUrl.h"
#include "GSModelerExport.h"
#include "MaterialsExport.h"
#include "TempFolder.h"

namespace {

class TemplateTextures : public AddonTest::AddonHost {
protected:
  void TearDown() override {
    if (state.templateMaterials != nullptr) state.templateMaterials->release();
    if (state.model != nullptr) EXPDestroyModel(state.model);
    AddonHost::TearDown();
  }
  TdOrv::COrvProperty& templateMaterial(const std::string& url, int mapping) {
    TdOrv::COrvProperty* material = state.templateMaterials->getProperties()->newOrvObject(-1);
    if (!url.empty()) material->setTextureURL(url.c_str());
    material->setMappingType(mapping);
    return *material;
  }

  HostKitTest::TempFolder folder;
  IO::Location destination;
  VEL::OrvExportState state;
};

TEST_F(TemplateTextures, AreCopiedBesideTheHostTexturesOrDroppedWhenMissing) {
  use(R"x({"textures": [{"name": "(none)", "valid": false},
                       {"name": "bricks.png", "width": 1, "height": 1, "pixels": ["ff0000"]}]})x");
  folder.write("wood.jpg", "wood pixels");
  folder.write("bricks.jpg", "template bricks");
  destination = IO::Location(folder.file("out/house.orv").c_str());
  std::string ignored;
  HostKitTest::runCommand("mkdir '" + folder.file("out") + "'", ignored);
  state.params.destination = &destination;
  ASSERT_EQ(state.texts.load(VEL::kExportTexts), NoError);
  state.model = EXPCreateModel(EXPGetCurrentSight());
  ASSERT_NE(state.model, nullptr);
  state.options.textures = 2;
  state.templateMaterials = TdOrv::COrvMgr::createDocument();
  TdOrv::COrvProperty& wood = templateMaterial(VEL::pathToFileUrl(folder.file("wood.jpg").c_str()), 7);
  TdOrv::COrvProperty& missing = templateMaterial(VEL::pathToFileUrl(folder.file("gone.jpg").c_str()), 7);
  TdOrv::COrvProperty& plain = *state.templateMaterials->getProperties()->newOrvObject(-1);
  TdOrv::COrvProperty& procedural = templateMaterial("", 0);
  TdOrv::COrvProperty& sameName = templateMaterial(VEL::pathToFileUrl(folder.file("bricks.jpg").c_str()), 7);
  TdOrv::COrvProperty& woodAgain = templateMaterial(VEL::pathToFileUrl(folder.file("wood.jpg").c_str()), 3);

  VEL::MaterialsExport(state).writeTextures();

  const std::string textures = folder.file("out/house_Textures");
  EXPECT_EQ(std::string(wood.getTextureURL()), VEL::pathToFileUrl((textures + "/wood.jpg").c_str()));
  EXPECT_EQ(AddonTest::readFile(textures + "/wood.jpg"), "wood pixels");
  EXPECT_EQ(wood.getMappingType(), 7);
  // A file that is not there: the material loses its image (the library's
  // setMappingType(-1) leaves the mapping node as it is).
  EXPECT_EQ(std::string(missing.getTextureURL()), "");
  EXPECT_EQ(plain.getMappingType(), -1);
  // A mapping without an image has nothing to copy and stays.
  EXPECT_EQ(procedural.getMappingType(), 0);
  EXPECT_EQ(std::string(procedural.getTextureURL()), "");
  // A template file named like a host texture's file does not overwrite it.
  EXPECT_EQ(std::string(sameName.getTextureURL()), VEL::pathToFileUrl((textures + "/bricks_5.jpg").c_str()));
  EXPECT_EQ(AddonTest::readFile(textures + "/bricks_5.jpg"), "template bricks");
  EXPECT_NE(AddonTest::readFile(textures + "/bricks.jpg"), "template bricks");
  // The same source file is copied once.
  EXPECT_EQ(std::string(woodAgain.getTextureURL()), std::string(wood.getTextureURL()));
  EXPECT_EQ(state.writtenFiles.size(), 3u);

  // A failed export takes the files and the folder it made away again.
  VEL::MaterialsExport::removeWrittenFiles(state);
  EXPECT_FALSE(folder.exists("out/house_Textures"));
  EXPECT_TRUE(folder.exists("wood.jpg"));
}

TEST_F(TemplateTextures, AUrlThatIsNoFileUrlFailsTheStep) {
  use(R"x({"textures": [{"name": "(none)", "valid": false}]})x");
  destination = IO::Location(folder.file("house.orv").c_str());
  state.params.destination = &destination;
  ASSERT_EQ(state.texts.load(VEL::kExportTexts), NoError);
  state.model = EXPCreateModel(EXPGetCurrentSight());
  state.options.textures = 2;
  state.templateMaterials = TdOrv::COrvMgr::createDocument();
  templateMaterial("http://example.org/wood.jpg", 7);
  try {
    VEL::MaterialsExport(state).writeTextures();
    ADD_FAILURE() << "no failure";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "URL invalid");
  }
}

} // namespace
