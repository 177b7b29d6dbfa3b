// velhost saving onto every kind of destination, run as a process: regular
// files are replaced only by a complete document, links are followed, devices
// and pipes are written in place and never removed, and every failure names
// its cause.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "TempFolder.h"

namespace {

using HostKitTest::runCommand;
using HostKitTest::TempFolder;

// The sample house ("": the model is not written into the folder).
const char* const kModel = "";
// Refused by the host's modeler before anything is written.
const char* const kRefusedModel = R"({"modeler": {"model": false}})";

struct DestinationCase {
  const char* label;
  const char* setup;   // shell commands run in the folder first
  const char* out;     // the destination, relative to the folder
  const char* model;
  const char* prefix;  // before velhost (a limit, a reader)
  int status;
  const char* printed;  // a line velhost prints
  const char* check;    // shell test run in the folder afterwards
};

const DestinationCase kCases[] = {
    {"NewFile", "", "house.orv", kModel, "", 0, "velhost: result 0x00000000 (written)",
     "head -c 5 house.orv | grep -q '<?xml' && [ \"$(ls -A | tr '\\n' ' ')\" = '._house.orv house.orv house_Textures ' ]"},
    {"LinkToAnOlderFile", "echo older > real.orv && ln -s real.orv house.orv", "house.orv", kModel, "", 0,
     "velhost: result 0x00000000 (written)", "[ -L house.orv ] && head -c 5 real.orv | grep -q '<?xml'"},
    {"LinkWhenTheSaveFails", "echo older > real.orv && ln -s real.orv house.orv", "house.orv", kRefusedModel, "", 1,
     "Velmorine_Out:: save failed: the host could not build the 3D model",
     "[ -L house.orv ] && [ \"$(cat real.orv)\" = older ] && [ $(ls -A | wc -l) = 3 ]"},
    {"DeviceThatTakesAll", "ln -s /dev/null house.orv", "house.orv", kModel, "", 0,
     "velhost: result 0x00000000 (written)", "[ -c /dev/null ] && [ -L house.orv ]"},
    {"DeviceThatIsFull", "", "/dev/full", kModel, "", 1,
     "Velmorine_Out:: save failed: cannot write \"/dev/full\": No space left on device", "[ -c /dev/full ]"},
    {"Pipe", "mkfifo house.orv && (cat house.orv > received 2>/dev/null </dev/null &)", "house.orv", kModel, "", 0,
     "velhost: result 0x00000000 (written)",
     "[ -p house.orv ] && sleep 0.2 && head -c 5 received | grep -q '<?xml'"},
    {"FileSizeLimit", "echo older > house.orv", "house.orv", kModel, "ulimit -f 1;", 1, "save failed: cannot write",
     "[ \"$(cat house.orv)\" = older ] && [ \"$(ls -A)\" = house.orv ]"},
    {"MissingFolder", "", "no/house.orv", kModel, "", 1,
     "Velmorine_Out:: save failed: cannot write \"", "[ ! -e no ]"},
};

void PrintTo(const DestinationCase& c, std::ostream* out) { *out << c.label; }

class VelhostDestination : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(VelhostDestination, SavesSafelyOrNamesTheCause) {
  const DestinationCase& c = GetParam();
  TempFolder folder;
  std::string output;
  std::string model = std::string(ORV_TEST_DATA) + "/../../samples/house.json";
  if (*c.model) {
    folder.write("model.json", c.model);
    model = folder.file("model.json");
  }
  const std::string in = "cd '" + folder.path() + "' && ";
  ASSERT_EQ(runCommand(in + "true " + (*c.setup ? std::string("&& ") + c.setup : std::string()), output), 0)
      << output;
  std::string out = c.out[0] == '/' ? std::string(c.out) : folder.file(c.out);
  int status = runCommand(in + c.prefix + " '" + VELHOST_PATH + "' save --addon '" + ADDON_PATH +
                              "' --model '" + model + "' --type 1 --out '" + out + "'",
                          output);
  EXPECT_EQ(status, c.status) << output;
  EXPECT_NE(output.find(c.printed), std::string::npos) << output;
  std::string checked;
  EXPECT_EQ(runCommand(in + c.check, checked), 0) << c.check << "\n" << checked << output;
}

INSTANTIATE_TEST_SUITE_P(Kinds, VelhostDestination, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DestinationCase>& info) { return info.param.label; });

} // namespace
