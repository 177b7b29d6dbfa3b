// orvtool validate: a complete read of each file, every problem placed.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

// Checks what orvtool validate prints and returns for good, damaged and foreign files. The tests
// take the text of a valid scene, damage one spot in memory, write the result to a file and run
// the tool on it. The expected place is worked out from the damaged text itself through placeOf(),
// so the checks don't depend on how long the scene is. The last test puts a plain text file
// through the info command.
class Validate : public OrvToolFixture {
protected:
  std::string sceneText() {
    // Binary mode keeps the line ends as they are in the file, so an offset in the string is also
    // the byte offset in the file.
    std::ifstream in(writeScene("good.orv"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

// "LINE:COLUMN" of a byte offset of `text`.
std::string placeOf(const std::string& text, std::size_t offset) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i)
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  return std::to_string(line) + ":" + std::to_string(offset - lineStart + 1);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  std::size_t at = text.find(from);
  // A text that isn't found fails the test but comes back unchanged; ASSERT_NE can't be used here,
  // since it needs a function that returns void.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST_F(Validate, AGoodDocumentIsValid) {
  std::string good = writeScene("scene.orv");
  ToolResult result = runTool({"validate", good});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, good + ": valid\n");
}

TEST_F(Validate, DamagedDocumentsArePlacedWithTheirSeverity) {
  const std::string good = sceneText();
  struct Case {
    const char* name;
    std::string text;
    std::size_t where;     // offset the problem is placed at
    const char* message;
    const char* context;   // the "(in ...)" part, or "" for none
    const char* hint;      // "" for none
  };
  // Cuts out the whole <?Orv ...?> instruction. The search for "?>" starts at "<?Orv", so the end
  // of an earlier instruction, such as the XML declaration, isn't taken by mistake; the + 2
  // includes the "?>" itself.
  std::string noFormat = replaced(good, good.substr(good.find("<?Orv"), good.find("?>", good.find("<?Orv")) + 2 - good.find("<?Orv")), "");
  std::string badAttribute = replaced(good, "<Orv.File>", "<Orv.File broken>");
  // Ends just before the "]]>" of the points, so the CDATA section stays open up to the end of the
  // file.
  std::string truncated = good.substr(0, good.find("]]>", good.find("<Points")));
  std::string unknownBlock = replaced(good, "<Polygons>", "<Polygonz>");
  // The end tag is renamed too: the XML stays well formed and the unknown block name is the only
  // damage.
  unknownBlock = replaced(unknownBlock, "</Polygons>", "</Polygonz>");
  std::string badNumber = replaced(good, "<Points><![CDATA[", "<Points><![CDATA[x");
  // Each offset is searched in the damaged text, because a replacement shifts what follows it. For
  // the truncated file it is the text's size, one past the last byte.
  const Case cases[] = {
      {"noformat.orv", noFormat, noFormat.find("<Orv.File"), "XML mais pas ORV", " (in /Orv.File)",
       "  hint: XML, but not a scene document: an element starts before the <?Orv library=... file=...?> "
       "instruction\n"},
      {"attribute.orv", badAttribute, badAttribute.find(">", badAttribute.find("<Orv.File")),
       "Attribute name must be followed by '='.", " (in /Orv.File)", ""},
      {"truncated.orv", truncated, truncated.size(), "Error while reading <[CDATA[...]]>", " (in /Orv.File/Points)",
       ""},
      {"unknown.orv", unknownBlock, unknownBlock.find("<Polygonz"),
       "Error \"CData block unknow\" while parsing 'Polygonz' data block", " (in /Orv.File/Polygonz)",
       "  hint: a data block in an element that holds no data\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string file = path(c.name);
    writeFile(file, c.text);
    ToolResult result = runTool({"validate", file});
    EXPECT_EQ(result.status, 1);
    // Comparing the complete output also proves that one damage gives exactly one error and no
    // follow-up messages.
    EXPECT_EQ(result.out, file + ":" + placeOf(c.text, c.where) + ": error: " + c.message + c.context + "\n" + c.hint +
                              file + ": invalid, 1 error, 0 warnings\n");
  }
  // A bad number inside a data block is placed at its element.
  std::string file = path("number.orv");
  writeFile(file, badNumber);
  ToolResult result = runTool({"validate", file});
  EXPECT_EQ(result.status, 1);
  // Only the start of the message and its place are fixed here; the next check looks for the
  // block's name separately, leaving the wording between them open.
  EXPECT_NE(result.out.find(file + ":" + placeOf(badNumber, badNumber.find("<Points")) + ": error: Error \""),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("while parsing 'Points' data block"), std::string::npos) << result.out;
}

TEST_F(Validate, EveryFileIsReportedAndJsonCarriesThePlace) {
  std::string good = writeScene("scene.orv");
  std::string text = path("notes.txt"), broken = path("broken.orv");
  writeFile(text, "some notes\n");
  writeFile(broken, "<?xml version=\"1.0\"?>\n<?Orv library=\"2.01\" file=\"5.0\"?>\n<Orv.File>\n  <Points a></Points>\n</Orv.File>\n");
  // One invalid file is enough for status 1, yet the valid file after it is still reported, in the
  // order of the arguments. The text file's error carries no line and column.
  ToolResult plain = runTool({"validate", text, good});
  EXPECT_EQ(plain.status, 1);
  EXPECT_EQ(plain.out, text + ": error: not a document the library can read\n" + text +
                           ": invalid, 1 error, 0 warnings\n" + good + ": valid\n");

  ToolResult json = runTool({"validate", "--json", broken, good});
  EXPECT_EQ(json.status, 1);
  nlohmann::json parsed = nlohmann::json::parse(json.out);
  ASSERT_EQ(parsed.size(), 2u);
  EXPECT_EQ(parsed[0]["valid"], false);
  EXPECT_EQ(parsed[0]["errorCount"], 1);
  const nlohmann::json& problem = parsed[0]["problems"][0];
  EXPECT_EQ(problem["severity"], "error");
  EXPECT_EQ(problem["message"], "Attribute name must be followed by '='.");
  EXPECT_EQ(problem["path"], "/Orv.File/Points");
  EXPECT_EQ(problem["line"], 4);
  // Two blanks, then "<Points" in columns 3 to 9, a blank, "a" in 11 and ">" in 12.
  EXPECT_EQ(problem["column"], 12);  // the ">" where "=" should stand
  EXPECT_EQ(parsed[1]["valid"], true);
  EXPECT_TRUE(parsed[1]["problems"].empty());
}

TEST_F(Validate, InfoSaysThatATextFileIsNotADocument) {
  std::string text = path("notes.txt");
  writeFile(text, "some notes here\n");
  ToolResult result = runTool({"info", text});
  EXPECT_EQ(result.status, 1);
  // The info command gives this message on standard error with the program's name in front, while
  // validate prints it on standard output.
  EXPECT_EQ(result.err, "orvtool: " + text + ": not a document the library can read\n");
}

} // namespace
} // namespace OrvToolTest
