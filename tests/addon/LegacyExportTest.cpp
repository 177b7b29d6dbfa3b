// The legacy export as the host runs it, through velhost as a process: the
// options file and the database of a small model byte for byte against
// fixtures worked out by hand, for each format chosen in the options dialog.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "ExportCheck.h"
#include "IOFile.h"
#include "TempFolder.h"

namespace {

using HostKitTest::TempFolder;

const std::string kData = std::string(ORV_TEST_DATA) + "/legexp";

class LegacyVelhost : public ::testing::Test {
protected:
  // Writes the dialog script, runs velhost with export type 2 and returns its exit code. Extra is
  // added to the end of the command line and can hold further switches.
  int save(const std::string& model, const std::string& script, const std::string& extra = "") {
    folder.write("actions.txt", script);
    return HostKitTest::runCommand(std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" +
                                       model + "' --type 2 --out '" + folder.file("wall.opt") +
                                       "' --dialog-script '" + folder.file("actions.txt") + "' " + extra,
                                   output);
  }

  TempFolder folder;
  std::string output;
};

struct Version {
  const char* name;
  // Entry to choose in popup item 5 of the options dialog, which sets the file format.
  int popupEntry;
};

// GoogleTest finds this through the namespace of Version, so a failing case is printed by its name
// and not as raw bytes.
void PrintTo(const Version& v, std::ostream* os) { *os << v.name; }

class LegacyVersions : public LegacyVelhost, public ::testing::WithParamInterface<Version> {};

TEST_P(LegacyVersions, OptionsFileAndDatabaseAreTheHandDerivedBytes) {
  const Version& v = GetParam();
  // The script picks the format and then clicks item 1, which accepts the dialog.
  ASSERT_EQ(save(kData + "/wall.json", "popup 5 " + std::to_string(v.popupEntry) + "\nclick 1\n"), 0) << output;
  EXPECT_NE(output.find("velhost: result 0x00000000 (written)"), std::string::npos) << output;
  // For the second case this gives wall-35, with one fixture for each of the two files.
  const std::string stem = kData + "/wall-" + v.name;
  EXPECT_EQ(folder.read("wall.opt"), AddonTest::readFile(stem + ".opt"));
  EXPECT_EQ(folder.read("wall.DB"), AddonTest::readFile(stem + ".DB"));
  for (const char* file : {"wall.opt", "wall.DB"}) {
    GSType type = 0, creator = 0;
    ASSERT_EQ(IO::GetFileTypeAndCreator(IO::Location(folder.file(file).c_str()), &type, &creator), NoError) << file;
    EXPECT_EQ(type, GSTypeCode("TEXT")) << file;
    EXPECT_EQ(creator, GSTypeCode("ORV2")) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, LegacyVersions,
                         ::testing::Values(Version{"30", 1}, Version{"35", 2}, Version{"40", 3}),
                         [](const ::testing::TestParamInfo<Version>& info) {
                           // The test name ends in Version30, Version35 or Version40; GoogleTest
                           // allows just letters, digits and underscores in this suffix.
                           return std::string("Version") + info.param.name;
                         });

TEST_F(LegacyVelhost, ACancelledDialogWritesNothingAndCancelsTheSave) {
  // The second script changes the format but runs out without clicking a button, which has to
  // count as a cancel too.
  for (const char* script : {"click 2\n", "popup 5 1\n"}) {
    ASSERT_EQ(save(kData + "/wall.json", script), 1) << output;
    // The code for cancelled differs from 0x81060001 for failed, though velhost exits with 1 here
    // as well.
    EXPECT_NE(output.find("velhost: result 0x81060003"), std::string::npos) << output;
    EXPECT_FALSE(folder.exists("wall.opt"));
    EXPECT_FALSE(folder.exists("wall.DB"));
  }
}

TEST_F(LegacyVelhost, NoDialogTakesTheDefaultsFromTheHost) {
  ASSERT_EQ(save(kData + "/wall.json", "", "--no-dialog"), 0) << output;
  EXPECT_EQ(output.find("velhost: dialog open"), std::string::npos) << output;
  // The default format equals popup entry 3, hence the fixture of version 40.
  EXPECT_EQ(folder.read("wall.opt"), AddonTest::readFile(kData + "/wall-40.opt"));
}

} // namespace
