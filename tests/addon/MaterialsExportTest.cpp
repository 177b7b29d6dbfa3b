// The material steps of the native export: texture image files beside the
// document, the host materials converted to the document's, the material
// order that keeps each polygon's material, and one material per polygon
// with a texture of its own.
#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#ifdef _WIN32
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#else
#include <jpeglib.h>
#endif

#include "ExportCheck.h"
#include "FileUrl.h"
#include "Host.h"
#include "MaterialOrder.h"
#include "PlatformPaths.h"
#include "SceneSave.h"

namespace {

using AddonTest::SceneSave;
using HostKit::host;

// Each SceneSave test here describes a host scene as JSON members, passes it to save(), and checks
// what the export leaves: the returned code, the snapshot in `scene`, the files in the texture
// folder, and the document read back from disk. The helpers texture() and squares() build the
// fragments that the tests join into one member list, and decodeJpeg() turns a written image back
// into pixels. Host indices in that JSON count from 1, while positions in the document's material
// list count from 0. The merge test stands apart and calls mergeMaterialOrder directly, without a
// save.
const GSErrCode kFailed = static_cast<GSErrCode>(0x81060001);

// The pixels are packed three bytes each, row after row without padding, so pixel (x, y) starts at
// (y * width + x) * 3. The other fields count only when `ok` is true, which the decoders set as
// their last step.
struct Decoded {
  bool ok = false;
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
};

#ifdef _WIN32
// The file decoded by stb_image, or not ok.
Decoded decodeJpeg(const std::string& path) {
  Decoded out;
  int channels = 0;
  // The final 3 makes stb_image deliver RGB whatever the file stores; `channels` receives the
  // file's own count and is not used.
  unsigned char* rgb = stbi_load(path.c_str(), &out.width, &out.height, &channels, 3);
  if (rgb == nullptr) return out;
  // The pixels are copied because the buffer belongs to stb_image and is freed on the next line.
  // Widening the width first keeps the product out of int arithmetic.
  out.rgb.assign(rgb, rgb + static_cast<size_t>(out.width) * out.height * 3);
  stbi_image_free(rgb);
  out.ok = true;
  return out;
}
#else
// `base` has to stay the first member: libjpeg hands its error handler a pointer to the
// jpeg_error_mgr, and the handler casts that same address back to JpegErrors to reach `jump`.
struct JpegErrors {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

// The file decoded by libjpeg, or not ok.
Decoded decodeJpeg(const std::string& path) {
  Decoded out;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return out;
  jpeg_decompress_struct info;
  JpegErrors errors;
  // jpeg_std_error fills in the default handlers, so the replacement of error_exit has to follow
  // it. The default error_exit ends the process, which would stop the whole test run on one
  // damaged image; the jump turns it into a failed Decoded.
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = [](j_common_ptr common) { std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->jump, 1); };
  // setjmp returns 0 when first called and 1 when the error handler jumps back. It has to stand
  // before the decoding calls, since a jump needs a filled buffer, and the branch releases both
  // the decoder and the file.
  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    out.ok = false;
    return out;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // The colour space is chosen between reading the header, which sets the defaults, and starting
  // the decoder, which fixes the output format. Three bytes per pixel in the buffer below depend
  // on it.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgb.resize(static_cast<size_t>(out.width) * out.height * 3);
  // jpeg_read_scanlines advances output_scanline itself, which is what ends the loop. Each pass
  // offers one row pointer, placed at that row's offset in the packed buffer.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgb.data() + static_cast<size_t>(info.output_scanline) * out.width * 3;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  out.ok = true;
  return out;
}
#endif

// A texture of width x height pixels of one colour.
std::string texture(const std::string& name, int width, int height, const std::string& pixel, bool valid = true) {
  // The pixel list holds width * height copies of the same hex string, so 2 x 2 of "ff0000" gives
  // four entries. Neither name nor pixel is escaped, so they must not hold quotes or backslashes.
  std::string pixels;
  for (int i = 0; i < width * height; ++i) pixels += (i ? ", \"" : "\"") + pixel + "\"";
  return "{\"name\": \"" + name + "\", \"valid\": " + (valid ? "true" : "false") + ", \"width\": " +
         std::to_string(width) + ", \"height\": " + std::to_string(height) + ", \"pixels\": [" + pixels + "]}";
}

// Stands in the first texture slot, so that the first texture a test really means has index 2.
const char* kNoTexture = R"x({"name": "(none)", "valid": false})x";

// One square per material, material m (1-based) on square m; squares
// listed in ownTextures carry that texture of their own.
std::string squares(int materialCount, const std::vector<int>& ownTextures = {}) {
  // Each square brings four vertices of its own, even along an edge shared with its neighbour, so
  // square i uses vertices 4i to 4i + 3. With squares(1, {2, 1}) there are three squares: the
  // first has material 1 alone, the second uses vertices 4 to 7 with material 1 and texture 2, the
  // third the same material with texture 1.
  std::string vertices, polygons;
  int n = materialCount + static_cast<int>(ownTextures.size());
  for (int i = 0; i < n; ++i) {
    std::string x0 = std::to_string(i), x1 = std::to_string(i + 1);
    vertices += (i ? "," : "") + ("[" + x0 + ",0,0],[" + x1 + ",0,0],[" + x1 + ",1,0],[" + x0 + ",1,0]");
    int material = i < materialCount ? i + 1 : 1;
    std::string own = i < materialCount ? "" : ", \"texture\": " + std::to_string(ownTextures[static_cast<size_t>(i - materialCount)]);
    polygons += (i ? "," : "") + ("{\"contours\": [[" + std::to_string(4 * i) + "," + std::to_string(4 * i + 1) + "," +
                                  std::to_string(4 * i + 2) + "," + std::to_string(4 * i + 3) + "]], \"material\": " +
                                  std::to_string(material) + own + "}");
  }
  return "\"elements\": [{\"bodies\": [{\"vertices\": [" + vertices + "], \"polygons\": [" + polygons + "]}]}]";
}

TEST_F(SceneSave, HostMaterialsTakeTheirNamesColoursAndTextures) {
  const std::string members = std::string(R"("materials": [
      {"name": "Brick", "diffuse": 90, "specular": 10, "shininess": 5, "surfaceColor": [0.6, 0.25, 0.15],
       "specularColor": [1, 1, 1], "texture": 2, "textureRotation": 1.5},
      {"name": "Oak \"A\"", "diffuse": 100, "specular": 100, "shininess": 100, "surfaceColor": [1, 1, 1],
       "specularColor": [0.5, 0.5, 0.5]},
      {"name": "A \"very\" long material name of forty", "diffuse": 50, "surfaceColor": [1, 0, 0]},
      {"name": "Caf\u00e9", "diffuse": 150, "specular": -20, "surfaceColor": [1, 1, 1], "specularColor": [1, 1, 1],
       "texture": 1},
      {"name": "Glass", "diffuse": 0, "surfaceColor": [0, 0, 0], "texture": 3}],
    "textures": [)") + kNoTexture + ", " + texture("bricks.png", 2, 2, "ff0000") + ", " +
                              texture("gone.png", 1, 1, "00ff00", false) + "], " + squares(5);
  ASSERT_EQ(save(members), NoError);
  ASSERT_EQ(scene.materials.size(), 5u);
  const std::string bricks = AddonTest::fileUrlOf(AddonTest::pathIn(textureFolder(), "bricks.jpg"));
  // Colours are the surface or specular colour times its percentage, scaled to 255 and rounded:
  // Brick's red is 0.6 * 0.90 * 255 = 137.7, so 138, and its specular 0.10 * 255 = 25.5, so 26.
  // Shininess 5 becomes glossy 0.05. A name that had to be cleaned gains the byte sum of the
  // original: the bytes of Oak "A", quotes included, add up to 448.
  struct Expected {
    const char* name;
    int diffuse[3], specular[3];
    double glossy;
    const char* url;
  } expected[] = {
      {"Brick", {138, 57, 34}, {26, 26, 26}, 0.05, bricks.c_str()},
      {"Oak _A_448", {255, 255, 255}, {128, 128, 128}, 1.0, ""},
      // The first 27 characters cleaned, then the byte sum of the whole name.
      {"A _very_ long material name3252", {128, 0, 0}, {0, 0, 0}, 0.0, ""},
      // Percentages beyond 0 to 100 are held within the colour's bytes.
      {"Caf\xc3\xa9", {255, 255, 255}, {0, 0, 0}, 0.0, ""},
      {"Glass", {0, 0, 0}, {0, 0, 0}, 0.0, ""},
  };
  for (size_t i = 0; i < 5; ++i) {
    const AddonTest::MaterialSnapshot& m = scene.materials[i];
    const Expected& e = expected[i];
    EXPECT_EQ(m.name, e.name);
    EXPECT_EQ(std::vector<int>(m.diffuse, m.diffuse + 3), std::vector<int>(e.diffuse, e.diffuse + 3)) << e.name;
    EXPECT_EQ(std::vector<int>(m.specular, m.specular + 3), std::vector<int>(e.specular, e.specular + 3)) << e.name;
    EXPECT_DOUBLE_EQ(m.glossy, e.glossy) << e.name;
    EXPECT_EQ(m.smooth, 1.0) << e.name;
    EXPECT_EQ(m.url, e.url) << e.name;
  }
  const AddonTest::MaterialSnapshot& brick = scene.materials[0];
  EXPECT_EQ(brick.mapping, 7);
  EXPECT_DOUBLE_EQ(brick.angle, 1.5);
  EXPECT_TRUE(brick.repeatX && brick.repeatY);
  EXPECT_FALSE(brick.invertX);
  EXPECT_TRUE(brick.invertY);
  EXPECT_EQ(brick.mapHeight, 1.0);
  EXPECT_EQ(brick.mapWidth, 1.0);
  // Texture index 1 and a texture without a file give no mapping.
  const AddonTest::SceneSnapshot fresh = [] {
    // The expected mapping is taken from a newly added material in an empty document, so the
    // comparison follows the library's default instead of a number written here. The snapshot is
    // taken before the document is released.
    TdOrv::COrvMgr* document = TdOrv::COrvMgr::createDocument();
    document->getProperties()->newOrvObject(-1);
    AddonTest::SceneSnapshot s = AddonTest::snapshot(*document);
    document->release();
    return s;
  }();
  EXPECT_EQ(scene.materials[3].mapping, fresh.materials[0].mapping);
  EXPECT_EQ(scene.materials[4].mapping, fresh.materials[0].mapping);
  EXPECT_FALSE(folder.exists("house_Textures/gone.jpg"));
}

TEST_F(SceneSave, TexturesAreDecodableJpegFilesNamedAfterTheirHostNames) {
  // The last extension gives way to .jpg and characters unfit for a file name become underscores.
  // An empty name and "../up" fall back to "Texture" with the texture's index, here 3 and 6.
  // "BRICKS.jpeg" differs from the first case only in letter case once its extension is gone, so
  // its index 5 is appended to keep the two files apart.
  struct Case {
    std::string name;
    std::string file;
  } cases[] = {
      {"bricks.png", "bricks.jpg"},
      {"", "Texture3.jpg"},
      {"a:b*c?.d.png", "a_b_c_.d.jpg"},
      {"BRICKS.jpeg", "BRICKS_5.jpg"},
      {"../up", "Texture6.jpg"},
      {"plain", "plain.jpg"},
  };
  // This texture is valid and has pixels, yet it sits at index 1, so a first.jpg in the listing
  // would be an error.
  std::string textures = texture("first", 2, 2, "ffffff");
  std::vector<int> own;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Each image has a different width, 3 for the first case up to 8 for the last, so the size
    // read back shows that a file holds the texture its name promises.
    textures += ", " + texture(cases[i].name, 3 + static_cast<int>(i), 2, "0000ff");
    own.push_back(static_cast<int>(i) + 2);
  }
  own.push_back(1);
  const std::string members = "\"materials\": [{\"name\": \"Paint\"}], \"textures\": [" + textures + "], " +
                              squares(1, own);
  ASSERT_EQ(save(members), NoError);
  // Texture 1 is never written: one file per texture from 2 on.
  const std::string listing = AddonTest::listing(textureFolder());
  std::string expectedListing;
  std::vector<std::string> sorted;
  for (const Case& c : cases) sorted.push_back(c.file);
  // Byte order puts capitals first: BRICKS_5.jpg, Texture3.jpg and Texture6.jpg come before
  // a_b_c_.d.jpg. Comparing the whole listing also catches any file too many.
  std::sort(sorted.begin(), sorted.end());
  for (const std::string& file : sorted) expectedListing += file + "\n";
  EXPECT_EQ(listing, expectedListing);
  // One material per polygon with a texture of its own, after the host's,
  // pointing at that texture's file; texture 1 gives a mapping without a file.
  ASSERT_EQ(scene.materials.size(), 1 + own.size());
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string path = textureFolder() + "/" + cases[i].file;
    Decoded image = decodeJpeg(path);
    ASSERT_TRUE(image.ok) << path;
    EXPECT_EQ(image.width, 3 + static_cast<int>(i)) << path;
    EXPECT_EQ(image.height, 2) << path;
    // JPEG is lossy, so pure blue is checked with a margin instead of as exact bytes.
    EXPECT_LT(image.rgb[0], 16) << path;
    EXPECT_GT(image.rgb[2], 239) << path;
    // Position 0 is the host's Paint, so the material of case i stands at 1 + i.
    const AddonTest::MaterialSnapshot& m = scene.materials[1 + i];
    EXPECT_EQ(m.url, VEL::pathToFileUrl(path.c_str())) << path;
    EXPECT_EQ(m.mapping, 7);
    EXPECT_EQ(m.angle, 0.0);
    EXPECT_TRUE(m.invertY);
  }
  EXPECT_EQ(scene.materials.back().url, "");
  EXPECT_EQ(scene.materials.back().mapping, 7);

  // The polygons point at them after the host's materials, read back from the file.
  AddonTest::ReadBack back = AddonTest::readBack(AddonTest::readFile(destination()));
  ASSERT_EQ(back.result, 0);
  ASSERT_EQ(back.geometry.polygons.size(), 1 + own.size());
  for (size_t p = 0; p < back.geometry.polygons.size(); ++p)
    EXPECT_EQ(back.geometry.polygons[p].material, static_cast<int>(p)) << p;
}

TEST_F(SceneSave, EachPolygonKeepsItsHostMaterial) {
  const std::string members = R"("materials": [{"name": "Wall"}, {"name": "Roof"}, {"name": "Floor"}],
    "elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0]],
      "polygons": [{"contours": [[0,1,2,3]], "material": 3}, {"contours": [[0,1,2]], "material": 1},
                   {"contours": [[1,2,3]], "material": 2}]}]}])";
  ASSERT_EQ(save(members), NoError);
  AddonTest::ReadBack back = AddonTest::readBack(AddonTest::readFile(destination()));
  ASSERT_EQ(back.result, 0);
  ASSERT_EQ(back.geometry.polygons.size(), 3u);
  const char* names[] = {"Floor", "Wall", "Roof"};
  for (size_t p = 0; p < 3; ++p) {
    // The material is looked up by name, so the test holds whatever order the document uses. A
    // negative index turns into a huge unsigned one in the cast and stops at the check below.
    int material = back.geometry.polygons[p].material;
    ASSERT_LT(static_cast<size_t>(material), scene.materials.size());
    EXPECT_EQ(scene.materials[static_cast<size_t>(material)].name, names[p]);
  }
}

TEST(MaterialOrder, HostMaterialsLandAtTheirPositionsOrTheirTemplateNamesakes) {
  // Host material i keeps position i, or the template's material of the same name takes that
  // position; template materials left over follow in their own order. For hosts Brick, Glass and
  // template Glass, Wood this gives host 0, template 0, template 1. A polygon's host index
  // therefore stays valid after the merge.
  struct Case {
    const char* what;
    std::vector<std::string> templateNames, hostNames;
    std::vector<std::pair<bool, int>> order;
  } cases[] = {
      {"no template", {}, {"Brick", "Glass"}, {{false, 0}, {false, 1}}},
      {"namesake further back", {"Glass", "Wood"}, {"Brick", "Glass"}, {{false, 0}, {true, 0}, {true, 1}}},
      {"namesake in place", {"Brick", "Wood"}, {"Brick", "Glass"}, {{true, 0}, {false, 1}, {true, 1}}},
      {"swapped", {"Glass", "Brick"}, {"Brick", "Glass"}, {{true, 1}, {true, 0}}},
      {"template only", {"Wood"}, {}, {{true, 0}}},
  };
  for (const Case& c : cases) {
    std::vector<std::pair<bool, int>> order;
    for (const VEL::MaterialOrderEntry& entry : VEL::mergeMaterialOrder(c.templateNames, c.hostNames))
      order.push_back({entry.fromTemplate, entry.index});
    EXPECT_EQ(order, c.order) << c.what;
  }
}

TEST_F(SceneSave, TextureFailuresFailTheExportAndLeaveNoFiles) {
  const std::string members = std::string("\"materials\": [{\"name\": \"Brick\", \"texture\": 2}], \"textures\": [") +
                              kNoTexture + ", " + texture("bricks", 2, 2, "ff0000") + ", " +
                              texture("stone", 2, 2, "808080") + "], " + squares(1);
  struct Case {
    const char* what;
    std::string fault;
  } cases[] = {
      {"the image cannot be encoded", "\"writePixMap\": -7200"},
      {"no pixmap", "\"createPixMap\": 1"},
      {"no pixel memory", "\"pixMapBaseAddr\": 1"},
  };
  for (const Case& c : cases) {
    // The older document is written anew in each round, so every fault is tested against an intact
    // file.
    folder.write("house.orv", "an older file");
    EXPECT_EQ(save("\"faults\": {" + c.fault + "}, " + members), kFailed) << c.what;
    EXPECT_FALSE(hooked) << c.what;
    // A failed save leaves the older document as it was.
    EXPECT_EQ(folder.read("house.orv"), "an older file") << c.what;
    EXPECT_FALSE(folder.exists("house_Textures")) << c.what;
    EXPECT_FALSE(host().processWindowOpen()) << c.what;
  }
  // A later failure removes the images already written, and keeps a folder that was there.
  std::filesystem::create_directory(textureFolder());
  // The component query fails after the images exist, so this run tests the clean-up and not the
  // writing. The folder was made before the save and therefore has to survive it.
  EXPECT_EQ(save("\"faults\": {\"get3DComponent:7:1\": -1}, " + members), kFailed);
  EXPECT_TRUE(folder.exists("house_Textures"));
  EXPECT_FALSE(folder.exists("house_Textures/bricks.jpg"));
  EXPECT_FALSE(folder.exists("house_Textures/stone.jpg"));

  // A texture folder that cannot be created: a file stands in its place.
  std::filesystem::remove(textureFolder());
  // The folder could be removed just above only because it was empty again:
  // std::filesystem::remove refuses a directory with contents.
  folder.write("house_Textures", "not a folder");
  EXPECT_EQ(save(members), kFailed);
  EXPECT_EQ(folder.read("house.orv"), "an older file");
  EXPECT_EQ(folder.read("house_Textures"), "not a folder");

  // One texture only: the folder is made, and no image written.
  std::filesystem::remove(textureFolder());
  ASSERT_EQ(save(std::string("\"textures\": [") + kNoTexture + "], " + "\"materials\": [{}], " + squares(1)),
            NoError);
  EXPECT_TRUE(folder.exists("house_Textures"));
  EXPECT_EQ(AddonTest::listing(textureFolder()), "");
}

} // namespace
