// Saves through velhost whose files may not grow past a size limit, as on a
// full disk: a file the export cannot write whole fails the save, and no file
// of the save is left behind, neither the one that failed nor those written
// before it.
#include <string>

#include <gtest/gtest.h>

#include "ExportCheck.h"
#include "TempFolder.h"

namespace {

using HostKitTest::TempFolder;

// Separate unit squares, so that the geometry database grows with `bodies`.
std::string squares(int bodies) {
  std::string list;
  for (int i = 0; i < bodies; ++i) {
    const std::string x0 = std::to_string(i), x1 = std::to_string(i + 1);
    list += (i ? "," : "") + ("{\"vertices\": [[" + x0 + ",0,0],[" + x1 + ",0,0],[" + x1 + ",1,0],[" + x0 +
                              ",1,0]], \"polygons\": [{\"contours\": [[0,1,2,3]], \"material\": 1}]}");
  }
  return "{\"materials\": [{\"name\": \"Paint\"}], \"elements\": [{\"bodies\": [" + list + "]}]}";
}

struct Case {
  const char* what;
  const char* model;      // a file under samples/ or tests/data/, or empty for the squares
  int type;
  const char* out;
  int limitKilobytes;
  const char* failing;    // the file that outgrows the limit
  const char* before;     // a file of the save written whole before it, or null
  const char* leftOut[3]; // files and folders that must not exist afterwards
};

TEST(FullDisk, AFileThatCannotBeWrittenWholeFailsTheSaveAndLeavesNoFile) {
  const Case cases[] = {
      {"legacy options file", "legexp/wall.json", 2, "wall.opt", 1, "wall.opt", nullptr, {"wall.opt", "wall.DB", nullptr}},
      {"legacy database after its options file", "", 2, "squares.opt", 4, "squares.DB", "squares.opt",
       {"squares.opt", "squares.DB", nullptr}},
      {"native document after its textures", "house.json", 1, "house.orv", 8, "house.orv", "house_Textures/bricks.jpg",
       {"house.orv", "house_Textures", nullptr}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    std::string model = c.model;
    if (model.empty()) {
      folder.write("squares.json", squares(60));
      model = folder.file("squares.json");
    } else if (model == "house.json") {
      model = std::string(SAMPLES_DIR) + "/" + model;
    } else {
      model = std::string(ORV_TEST_DATA) + "/" + model;
    }
    // Without the limit the same save succeeds, with the failing file past the limit.
    std::string output;
    const std::string save = std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" + model +
                             "' --type " + std::to_string(c.type) + " --no-dialog --out '" + folder.file(c.out) + "'";
    ASSERT_EQ(HostKitTest::runCommand(save, output), 0) << output;
    const size_t limit = static_cast<size_t>(c.limitKilobytes) * 1024;
    ASSERT_GT(folder.read(c.failing).size(), limit);
    if (c.before != nullptr) {
      ASSERT_LT(folder.read(c.before).size(), limit);
    }

    TempFolder limited;
    const std::string again = std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" + model +
                              "' --type " + std::to_string(c.type) + " --no-dialog --out '" + limited.file(c.out) + "'";
    EXPECT_EQ(HostKitTest::runCommand("(trap '' XFSZ; ulimit -f " + std::to_string(c.limitKilobytes) + "; exec " +
                                          again + ")",
                                      output),
              1)
        << output;
    EXPECT_NE(output.find("velhost: result 0x81060001 (failed)"), std::string::npos) << output;
    for (const char* name : c.leftOut) {
      if (name != nullptr) {
        EXPECT_FALSE(limited.exists(name)) << name;
      }
    }
  }
}

} // namespace
