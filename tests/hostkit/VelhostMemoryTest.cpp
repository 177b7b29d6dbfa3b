// velhost under an address-space limit, run as a process: running out of
// memory while loading the model, exporting or cleaning up ends with a
// message and status 2, never with an abort or a half-written document.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace {

using HostKitTest::runCommand;
using HostKitTest::TempFolder;

// One body of `count` triangles over a strip of points.
[[maybe_unused]] std::string stripModel(int count) {
  std::string vertices, polygons;
  for (int i = 0; i < count + 2; ++i)
    vertices += (i ? ",[" : "[") + std::to_string(i % 1000) + "," + std::to_string(i / 1000) + ",0]";
  for (int i = 0; i < count; ++i)
    polygons += (i ? ",{\"contours\": [[" : "{\"contours\": [[") + std::to_string(i) + "," + std::to_string(i + 1) +
                "," + std::to_string(i + 2) + "]], \"material\": 1}";
  return R"({"materials": [{"name": "A"}], "elements": [{"bodies": [{"vertices": [)" + vertices +
         "], \"polygons\": [" + polygons + "]}]}]}";
}

TEST(VelhostMemory, OutOfMemoryEndsWithAMessageAndStatusTwo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than any limit allows";
#else
  TempFolder folder;
  folder.write("model.json", stripModel(200000));
  const std::string save = "cd '" + folder.path() + "' && '" + VELHOST_PATH + "' save --addon '" + ADDON_PATH +
                           "' --model model.json --type 1 --out house.orv";
  // From a limit the model text alone exceeds to one the whole save fits in
  // on this machine; the phase in which memory runs out varies with the limit.
  int failed = 0;
  for (int kib = 60000; kib <= 450000; kib += 30000) {
    std::string output;
    int status = runCommand("ulimit -v " + std::to_string(kib) + "; " + save, output);
    if (status == 0) {
      EXPECT_TRUE(folder.exists("house.orv")) << kib;
      std::string removed;
      runCommand("rm -rf '" + folder.file("house.orv") + "' '" + folder.file("._house.orv") + "' '" +
                     folder.file("house_Textures") + "'",
                 removed);
      continue;
    }
    ++failed;
    EXPECT_EQ(status, 2) << kib << "\n" << output;
    EXPECT_NE(output.find("out of memory"), std::string::npos) << kib << "\n" << output;
    EXPECT_FALSE(folder.exists("house.orv")) << kib << "\n" << output;
  }
  EXPECT_GT(failed, 0) << "no limit was low enough";
#endif
}

} // namespace
