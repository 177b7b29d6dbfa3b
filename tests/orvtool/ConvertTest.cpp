// orvtool convert: legacy scenes and native documents in, current native documents out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#if !defined(_WIN32)
#include <unistd.h>
#endif

#include <nlohmann/json.hpp>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

using namespace OrvToolTest;
using Json = nlohmann::json;

namespace {

// ORV_TEST_DATA is the test data directory, supplied as a string by the build.
std::string legacyData(const std::string& name) { return fileBytes(std::string(ORV_TEST_DATA) + "/legacy/" + name); }

class Convert : public OrvToolFixture {};

TEST_F(Convert, LegacySceneBecomesANativeDocument) {
  writeFile(path("house.opt"), legacyData("house40.opt"));
  // The copy has a lower-case name, so on a case-sensitive file system the conversion succeeds
  // only if the lookup does not insist on the case given in the options.
  writeFile(path("house40.db"), legacyData("house40.db"));  // named HOUSE40.DB in the options
  ToolResult result = runTool({"convert", path("house.opt"), path("house.orv")});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  // The library's messages reach standard error under the input's name.
  EXPECT_EQ(result.err, "orvtool: " + path("house.opt") + ": Warning, presuming Plexora wrong view flag spacing (300.0)\n");
  EXPECT_EQ(fileBytes(path("house.orv")).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"2.01\" file=\"5.0\"?>", 0), 0u);

  // Reads the result back through a second run, so the counts describe what was written and not
  // what the converter held in memory.
  ToolResult info = runTool({"info", "--json", path("house.orv")});
  ASSERT_EQ(info.status, 0) << info.err;
  Json json = Json::parse(info.out);
  EXPECT_EQ(json["format"], "native");
  EXPECT_EQ(json["counts"]["points"], 4);
  EXPECT_EQ(json["counts"]["polygons"], 3);
  EXPECT_EQ(json["counts"]["holes"], 1);
  // The extra parentheses are needed: the preprocessor would otherwise split the braced list into
  // several macro arguments at its commas.
  EXPECT_EQ(json["boundingBox"], (Json{{"min", {0.0, 0.0, 0.0}}, {"max", {100.0, 50.5, 200.0}}}));
}

TEST_F(Convert, EarlyNativeDocumentIsWrittenAsACurrentOne) {
  writeFile(path("early.orv"), legacyData("early10.orv"));
  // A dash as the output name sends the document to standard output.
  ToolResult result = runTool({"convert", path("early.orv"), "-"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?Orv library=\"2.01\" file=\"5.0\"?>", 0), 0u);
  // Read in the older axis order, written in the current one.
  EXPECT_NE(result.out.find("<Points><![CDATA[3 \n0.0 0.0 0.0 \n100.0 0.0 0.0 \n0.0 50.0 100.0 \n]]>"), std::string::npos);
}

TEST_F(Convert, AFailedReadLeavesTheOutputAlone) {
  // The earlier content must survive, so the output may not be emptied or replaced before the
  // input has been read successfully.
  writeFile(path("out.orv"), "previous");
  writeFile(path("bad.opt"), "opt db version 9 9\n");
  ToolResult result = runTool({"convert", path("bad.opt"), path("out.orv")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "orvtool: " + path("bad.opt") + ": not a document the library can read\n");
  EXPECT_EQ(fileBytes(path("out.orv")), "previous");
}

#if !defined(_WIN32)
// Symbolic links are a POSIX matter here.
TEST_F(Convert, ALinkedOutputReplacesItsTarget) {
  writeFile(path("early.orv"), legacyData("early10.orv"));
  writeFile(path("target.orv"), "previous");
  ASSERT_EQ(symlink(path("target.orv").c_str(), path("link.orv").c_str()), 0);
  ToolResult result = runTool({"convert", path("early.orv"), path("link.orv")});
  ASSERT_EQ(result.status, 0) << result.err;
  // The keyword is required, because stat is also the name of a function.
  struct stat info;
  // lstat looks at the link itself, where stat would follow it and report the target. The link
  // must still be one, not a regular file put in its place.
  ASSERT_EQ(lstat(path("link.orv").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(fileBytes(path("target.orv")).rfind("<?xml", 0), 0u);
}
#endif

TEST_F(Convert, AnUnwritableOutputIsReported) {
  writeFile(path("early.orv"), legacyData("early10.orv"));
  // Missing directories are not created, and the message names the output, not the input that was
  // read without trouble.
  ToolResult result = runTool({"convert", path("early.orv"), path("no/such/dir/out.orv")});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "orvtool: " + path("no/such/dir/out.orv") + ": cannot write: No such file or directory\n");
}

} // namespace
