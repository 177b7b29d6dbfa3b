// Documents for the orvtool tests, built through the library's public
// interfaces and written to files with orvtool's own file stream.
#pragma once
#include <string>
#include <vector>

#include "COrvR.h"

namespace OrvToolTest {

struct TestImage {
  TdOrv::COrvUUID uuid;
  int width;
  int height;
  std::vector<unsigned int> pixels;  // 0xAARRGGBB, rows from the top
};

// The scene the tests inspect: nine points, a wall with a door hole and a
// roof triangle, two materials, two images, a preview image, two comments,
// a URL and an application.
struct SceneContent {
  std::string applicationName = "orvtest";
  std::string applicationVersion = "1.5";
  std::vector<std::string> comments = {"first comment", "second comment"};
  std::string url = "file:///scenes/house.orv";
  bool withPreview = true;
  TestImage preview = {{}, 3, 2, {0xFF102030u, 0xFF405060u, 0xFF708090u, 0xFFA0B0C0u, 0xFFD0E0F0u, 0xFF000000u}};
  std::vector<TestImage> images = {
      {{0x01234567u, 0x89AB, 0xCDEF, {1, 2, 3, 4, 5, 6, 7, 8}}, 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}},
      {{0x76543210u, 0xBA98, 0xFEDC, {8, 7, 6, 5, 4, 3, 2, 1}}, 1, 3, {0xFF112233u, 0xFF445566u, 0xFF778899u}},
  };
};

// Builds the scene into a new document; null when the library refuses one.
TdOrv::COrvMgr* buildScene(const SceneContent& content = SceneContent());
// Adds `count` points on a line (for reads long enough to report progress).
void addPoints(TdOrv::COrvMgr* document, int count);
// Writes the document to `path`; the library's result (0 on success), or -1
// when the file cannot be opened or written.
int writeDocument(TdOrv::COrvMgr* document, const std::string& path);
// The bytes of a file.
std::string fileBytes(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);

} // namespace OrvToolTest
