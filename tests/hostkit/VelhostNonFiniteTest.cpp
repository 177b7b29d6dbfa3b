// velhost saving a host model whose body matrix takes a vertex beyond the
// doubles, run as a process: both exports fail, name the vertex and leave no
// file behind.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"

namespace {

using HostKitTest::runCommand;
using HostKitTest::TempFolder;

const char* const kModel = R"({"materials": [{"name": "Brick"}],
  "lamps": [{"kind": 2, "position": [1, -2, 2.5], "direction": [0, 1, 0], "falloff": 5, "cosCone": 0.5,
             "radius": 0.1, "color": [1, 0.5, 0.25]}],
  "elements": [{"bodies": [{"matrix": [[1e308, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0]],
                            "vertices": [[0, 0, 0], [2, 0, 0], [2, 0, 3]],
                            "polygons": [{"contours": [[0, 1, 2]], "material": 1}]}]}]})";

TEST(VelhostNonFinite, BothExportsFailNamingTheVertex) {
  for (const char* type : {"1", "2"}) {
    TempFolder folder;
    folder.write("model.json", kModel);
    std::string output;
    const std::string out = std::string("house.") + (type[0] == '1' ? "orv" : "opt");
    int status = runCommand("cd '" + folder.path() + "' && '" + VELHOST_PATH + "' save --addon '" + ADDON_PATH +
                                "' --model model.json --no-dialog --type " + type + " --out " + out,
                            output);
    EXPECT_EQ(status, 1) << type << "\n" << output;
    EXPECT_NE(output.find("save failed: vertex 2 of 3D body 1 has a coordinate that is not finite"), std::string::npos)
        << type << "\n" << output;
    EXPECT_EQ(folder.listing(), "model.json\n") << type;
  }
}

} // namespace
