// orvtool's materials: the listing of "info" (text and JSON) and the shader
// command writing one material's shader file.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "COrvR.h"
#include "MemoryStream.h"
#include "OrvToolFixture.h"
#include "ToolProcess.h"

namespace OrvToolTest {
namespace {

using namespace TdOrv;
using Json = nlohmann::json;

// Each test has the library write one two-material document in this process, then checks what an
// orvtool run says about that file. brickShader is empty until writeMaterials has run, so a test
// must call it before comparing against the shader.
class Materials : public OrvToolFixture {
protected:
  // Two materials: "Brick" (mapping with two maps over a leaf) and one
  // without shader; the shader file of the first is kept for comparison.
  std::string writeMaterials(const std::string& name) {
    COrvMgr* document = COrvMgr::createDocument(nullptr);
    COrvProperty* brick = document->getProperties()->newOrvObject(-1);
    brick->setName("Brick");
    COrvUUID id{};
    // The expected listing is in memory order: on a little-endian machine 0x04030201 is stored as
    // the bytes 01 02 03 04, so the tests look for 01020304 followed by 24 zeros. Four different
    // bytes make a swapped order visible.
    id.data1 = 0x04030201;
    brick->setId(id);
    brick->setTextureURL("file:///tex/brick.jpg");
    // This chain needs a shader whose root node has a mapping node as its first child; no step
    // checks for null. The URL set here is the one listed as "Bump", while setTextureURL above
    // gives the "Diffuse" one.
    brick->getTCE()->getRootNode()->getTCENode()->getChild(0)->asMappingNode()->setURL("file:///tex/bump.jpg", 7);
    document->getProperties()->newOrvObject(-1)->setName("Plain");
    OrvTest::MemoryStream shader;
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. The
    // bytes are taken before release() below, as brick belongs to the document.
    EXPECT_EQ(document->getMgrEx(ORV_EXTENDED_VERSION_CURRENT)->writeShader(brick, &shader), 0);
    brickShader = shader.bytes();
    const std::string file = path(name);
    EXPECT_EQ(writeDocument(document, file), 0);
    document->release();
    return file;
  }
  std::string brickShader;
};

TEST_F(Materials, InfoListsNameIdentifierNodesAndTextures) {
  const std::string file = writeMaterials("m.orv");
  ToolResult result = runTool({"info", file});
  ASSERT_EQ(result.status, 0) << result.err;
  // "Material 0" has 10 characters and is padded by 12 spaces, so the continuation lines start at
  // column 22.
  const std::string indent(22, ' ');
  // A single search for the whole block also pins the order of the lines. It runs into "Material
  // 1", so an extra line after the bump map would fail too.
  EXPECT_NE(result.out.find("Material 0            01020304000000000000000000000000  Brick\n" + indent +
                            "nodes: Mapping Leaf\n" + indent + "Diffuse: file:///tex/brick.jpg\n" + indent +
                            "Bump: file:///tex/bump.jpg\nMaterial 1            "),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("  Plain\n" + indent + "nodes: Leaf\n"), std::string::npos)
      << "a material written without shader reads back with a leaf\n"
      << result.out;
}

// A crafted file can put escape sequences in a name or a URL; the text
// listing shows control characters as \xNN, the JSON keeps them escaped.
TEST_F(Materials, ControlCharactersReachNoTerminal) {
  const std::string file = writeMaterials("m.orv");
  std::string bytes = fileBytes(file);
  for (auto [what, by] : {std::pair<std::string, std::string>{"en=\"Brick\"", "en=\"Br\x1b[2Jick\""},
                          {"file:///tex/brick.jpg", "file:///tex/\x1b[31mbr\x07ick.jpg"}}) {
    // The control bytes are put straight into the written file's text, so the reader meets them
    // raw. If the file no longer spells the name or URL this way, the assertion stops the test
    // before replace() would throw for a position past the end.
    const std::size_t at = bytes.find(what);
    ASSERT_NE(at, std::string::npos) << what;
    bytes.replace(at, what.size(), by);
  }
  const std::string crafted = path("crafted.orv");
  writeFile(crafted, bytes);

  ToolResult text = runTool({"info", crafted});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
  // Only the escape byte itself is spelled out, as the four characters \x1B with upper-case
  // digits; the "[2J" behind it is ordinary text and stays.
  EXPECT_NE(text.out.find("  Br\\x1B[2Jick\n"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("Diffuse: file:///tex/\\x1B[31mbr\\x07ick.jpg\n"), std::string::npos) << text.out;

  ToolResult json = runTool({"info", "--json", crafted});
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.find('\x1b'), std::string::npos);
  // Parsing undoes the JSON escapes, so the URL must come back with its original control bytes
  // although the raw output held no escape byte.
  EXPECT_EQ(Json::parse(json.out)["materials"][0]["textures"][0]["url"], "file:///tex/\x1b[31mbr\x07ick.jpg");
}

TEST_F(Materials, InfoJsonListsTheSame) {
  const std::string file = writeMaterials("m.orv");
  ToolResult result = runTool({"info", "--json", file});
  ASSERT_EQ(result.status, 0) << result.err;
  Json json = Json::parse(result.out);
  ASSERT_EQ(json["materials"].size(), 2u);
  // The whole object is compared, so a missing or additional key fails as well. In nlohmann's
  // brace lists, pairs that start with a string form an object, while {"Mapping", "Leaf"} becomes
  // an array of two strings.
  EXPECT_EQ(json["materials"][0],
            (Json{{"index", 0},
                  {"name", "Brick"},
                  {"uuid", "01020304000000000000000000000000"},
                  {"nodes", {"Mapping", "Leaf"}},
                  {"nodesTruncated", false},
                  {"textures",
                   {{{"type", "Diffuse"}, {"url", "file:///tex/brick.jpg"}}, {{"type", "Bump"}, {"url", "file:///tex/bump.jpg"}}}}}));
  EXPECT_EQ(json["materials"][1]["nodes"], (Json{"Leaf"}));
  EXPECT_EQ(json["materials"][1]["textures"], Json::array());
}

TEST_F(Materials, ShaderWritesTheLibrarysShaderFile) {
  const std::string file = writeMaterials("m.orv");
  const std::string out = path("brick.xml");
  ToolResult result = runTool({"shader", file, "0", out});
  ASSERT_EQ(result.status, 0) << result.err;
  // The tool worked from the saved document and brickShader from the one in memory, so equal bytes
  // also show that the shader survives writing and reading.
  EXPECT_EQ(fileBytes(out), brickShader);
  ToolResult toStandardOutput = runTool({"shader", file, "0", "-"});
  ASSERT_EQ(toStandardOutput.status, 0) << toStandardOutput.err;
  EXPECT_EQ(toStandardOutput.out, brickShader);
}

// The name becomes part of the test's name, so it must be unique and may hold only letters and
// digits. Status 2 is expected for a malformed command line, 1 for a well-formed one that cannot
// be carried out.
struct BadShaderCase {
  const char* name;
  std::vector<std::string> args;  // "DOC" and "OUT" stand for the paths
  int status;
  const char* errorPart;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in ::testing::Test a
// second time beside the fixture.
class ShaderFailures : public Materials, public ::testing::WithParamInterface<BadShaderCase> {};

TEST_P(ShaderFailures, ClearMessageAndStatus) {
  const std::string file = writeMaterials("m.orv");
  std::vector<std::string> args;
  // The cases are built before a test has its directory, so they carry placeholders that are
  // replaced here. MISSING becomes a path at which no file was written.
  for (const std::string& arg : GetParam().args)
    args.push_back(arg == "DOC" ? file : arg == "OUT" ? path("out.xml") : arg == "MISSING" ? path("none.orv") : arg);
  ToolResult result = runTool(args);
  EXPECT_EQ(result.status, GetParam().status);
  EXPECT_NE(result.err.find(GetParam().errorPart), std::string::npos) << result.err;
  EXPECT_EQ(fileBytes(path("out.xml")), "") << "nothing is written";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShaderFailures,
    ::testing::Values(BadShaderCase{"IndexBeyondTheMaterials", {"shader", "DOC", "2", "OUT"}, 1, "no material 2 (the document has 2)"},
                      BadShaderCase{"IndexNotANumber", {"shader", "DOC", "first", "OUT"}, 2, "INDEX must be a material number"},
                      BadShaderCase{"MissingOperand", {"shader", "DOC", "0"}, 2, "FILE, INDEX and OUT"},
                      BadShaderCase{"MissingDocument", {"shader", "MISSING", "0", "OUT"}, 1, "none.orv"}),
    [](const ::testing::TestParamInfo<BadShaderCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace OrvToolTest
