// orvtool check: the library's format check, file by file.
#include <gtest/gtest.h>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Check : public OrvToolFixture {};

TEST_F(Check, ReadableFilesGiveTheCheckTextAndStatusZero) {
  std::string scene = writeScene("scene.orv");
  std::string v40 = path("v40.opt"), v35 = path("v35.opt"), eye = path("eye.opt");
  writeFile(v40, "opt db version 4 0\n-dbfile \"scene.db\"\n");
  writeFile(v35, "opt db version 3 5\n");
  writeFile(eye, "-eye 0 0 0\n");
  ToolResult result = runTool({"check", scene, v40, v35, eye});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, scene + ": native document, Velmorine (5.0)\n" + v40 + ": legacy document, Vel*morine (4.0)\n" +
                            v35 + ": legacy document, Vel*morine (3.5)\n" + eye +
                            ": legacy document, Vel*morine (ZANDEK)\n");
  EXPECT_EQ(result.err, "");
}

// The readable scene comes last, so its line proves that the earlier failures did not stop the
// run. A file that opens but is not recognised is a result and goes to standard output; one that
// cannot be opened is an error and goes to standard error.
TEST_F(Check, EveryFileIsCheckedAndAnyBadOneGivesStatusOne) {
  std::string scene = writeScene("scene.orv");
  std::string text = path("notes.txt"), empty = path("empty.orv"), v45 = path("v45.opt"), xml = path("other.xml");
  std::string missing = path("missing.orv");
  writeFile(text, "hello\n");
  writeFile(empty, "");
  // A well-formed version line is not enough: 4.5 is refused, although 4.0 and 3.5 are accepted in
  // the test above.
  writeFile(v45, "opt db version 4 5\n");
  writeFile(xml, "<?xml version=\"1.0\"?>\n<svg/>\n");
  ToolResult result = runTool({"check", text, missing, empty, v45, xml, scene});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, text + ": not a document the library can read\n" + empty +
                            ": not a document the library can read (empty file)\n" + v45 +
                            ": not a document the library can read\n" + xml +
                            ": not a document the library can read\n" + scene +
                            ": native document, Velmorine (5.0)\n");
  // Exact equality shows that only the missing file is reported here; the four unreadable ones
  // leave nothing on standard error.
  EXPECT_EQ(result.err, "orvtool: " + missing + ": cannot open: No such file or directory\n");
}

} // namespace
} // namespace OrvToolTest
