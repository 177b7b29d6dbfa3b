// The loader's own parser and the portable one (nlohmann-json alone, the
// reader of builds without simdjson) load the same models and refuse the same
// texts with the same messages, in the cases where the two parsers differ:
// repeated members, member order, integers beyond 64 bits, numbers out of
// range, a byte order mark, text that is not UTF-8, deep nesting.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "HostModelCompare.h"
#include "HostModelLoader.h"

namespace {

using HostKit::HostModel;

// All that one reader gives for one text. The model is kept after a refusal too, because
// expectSameOutcome compares it even then.
struct Outcome {
  bool loaded = false;
  std::string error;
  HostModel model;
};

// Runs one of the two readers and asserts nothing, so a refusal is an ordinary result the caller
// can compare. The folder is the base for files named in the text; the empty default serves texts
// that name none.
Outcome loadWith(bool portable, const std::string& text, const std::string& folder = "") {
  Outcome out;
  out.loaded = portable ? HostKit::loadHostModelTextPortable(text, folder, out.model, out.error)
                        : HostKit::loadHostModelText(text, folder, out.model, out.error);
  return out;
}

// Holds the two readers against each other without knowing the right answer. Two readers wrong in
// the same way would pass, so the tests also check the fast result against expected values where
// they can. Failure output shows the first 200 characters, since some texts run to megabytes.
void expectSameOutcome(const std::string& text, const std::string& folder = "") {
  Outcome fast = loadWith(false, text, folder);
  Outcome portable = loadWith(true, text, folder);
  EXPECT_EQ(fast.loaded, portable.loaded) << text.substr(0, 200);
  EXPECT_EQ(fast.error, portable.error) << text.substr(0, 200);
  // Compared for refused texts as well: what a reader leaves in the model after a refusal has to
  // match too.
  EXPECT_EQ(HostKitTest::differenceOf(fast.model, portable.model), "") << text.substr(0, 200);
}

// Reads the bytes unchanged, as binary mode keeps line ends as they are. A file that cannot be
// opened gives an empty string, which the caller has to check.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Stops right before the value of status. A test appends the value and the five closing brackets
// of body, bodies, element, elements and model.
const char kBody[] = R"({"elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "polygons": [], "status": )";

// Each text goes through the fast reader against a fixed message, then through both readers. The
// number cases turn on where a value stops being an integer: 18446744073709551615 still fits 64
// unsigned bits and is out of range, while 100000000000000000000 does not and counts as a floating
// number. So status refuses it as no integer, but azimuth takes it. 1e-400 loads, whereas 1e400 is
// refused by the parser itself.
TEST(HostModelReaders, DifferencesBetweenTheParsersGiveTheSameModelOrMessage) {
  const std::string body(kBody);
  // The parser messages are compared letter for letter, so they are tied to the wording of
  // nlohmann-json. Columns count from 1: in the text ending in x, the object takes 15 characters
  // and the space one, which puts x at column 17.
  struct Case {
    std::string text;
    const char* message;  // empty: loaded
  } cases[] = {
      // A repeated member holds its last value; an earlier one is not looked at.
      {R"({"database": 9, "database": 2})", ""},
      {R"({"database": 2, "database": 9})", "host model.database: out of range 1 to 4"},
      {R"({"sun": {"azimuth": "east", "azimuth": 1.5}})", ""},
      {R"({"faults": {"a": "x", "a": "0x81060001"}})", ""},
      // Members are checked in key order, whatever their order in the file.
      {R"({"zeta": 1, "alpha": 2, "sun": {}})", "host model: unknown member \"alpha\""},
      {R"({"faults": {"b": "zz", "a": "yy"}})", "host model.faults.a: an integer is expected"},
      // Integers beyond 64 bits are numbers, not integers; above Int64 they are out of range.
      {body + "100000000000000000000}]}]}", "host model.elements[0].bodies[0].status: an integer is expected"},
      {body + "-9223372036854775809}]}]}", "host model.elements[0].bodies[0].status: an integer is expected"},
      {body + "18446744073709551615}]}]}",
       "host model.elements[0].bodies[0].status: out of range -2147483648 to 2147483647"},
      {R"({"frontWindow": 9223372036854775808})", "host model.frontWindow: out of range -2147483648 to 2147483647"},
      {R"({"sun": {"azimuth": 100000000000000000000}})", ""},
      {R"({"sun": {"azimuth": 1e-400}, "frontWindow": -0})", ""},
      {R"({"frontWindow": 1.0})", "host model.frontWindow: an integer is expected"},
      {R"({"sun": {"azimuth": 1e400}})", "[json.exception.out_of_range.406] number overflow parsing '1e400'"},
      // A byte order mark is skipped.
      {"\xEF\xBB\xBF{\"database\": 2}", ""},
      // Bad text is refused with the parser's message.
      {"{\"materials\": [{\"name\": \"\xff\"}]}",
       "[json.exception.parse_error.101] parse error at line 1, column 26: syntax error while parsing value - "
       "invalid string: ill-formed UTF-8 byte; last read: '\"\xff'"},
      {R"({"materials": [{"name": "\ud800"}]})",
       "[json.exception.parse_error.101] parse error at line 1, column 32: syntax error while parsing value - "
       "invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '\"\\ud800\"'"},
      {"{\"database\": 2} x",
       "[json.exception.parse_error.101] parse error at line 1, column 17: syntax error while parsing value - "
       "invalid literal; last read: '2} x'; expected end of input"},
      {"", "[json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing value - "
           "unexpected end of input; expected '[', '{', or a literal"},
      // Nesting deeper than simdjson goes.
      {"{\"lamps\": [" + std::string(3000, '[') + std::string(3000, ']') + "]}",
       "host model.lamps[0]: an object is expected"},
      {R"({"materials": [{"name": "\u00e9t\u00e9"}, null], "emptySlots": ["a", "a"]})", ""},
  };
  for (const Case& c : cases) {
    Outcome fast = loadWith(false, c.text);
    EXPECT_EQ(fast.loaded, *c.message == '\0') << c.text.substr(0, 200) << "\n" << fast.error;
    // For a text that loads this also asks that the error stays empty.
    EXPECT_EQ(fast.error, c.message) << c.text.substr(0, 200);
    expectSameOutcome(c.text);
  }
  // The table shows only that these texts load. Here the value is checked: the last database, 2,
  // is the one kept, and the 9 before it, out of range by itself, does no harm.
  Outcome last = loadWith(false, R"({"database": 9, "database": 2})");
  EXPECT_EQ(last.model.database, 2);
  Outcome code = loadWith(false, R"({"faults": {"a": "x", "a": "0x81060001"}})");
  EXPECT_EQ(code.model.faults.at("a"), static_cast<GSErrCode>(0x81060001));
}

// The elements of a model are parsed one at a time when the text is laid out
// plainly; every other layout is read whole, with the same result.
TEST(HostModelReaders, ElementsReadOneAtATimeGiveTheResultOfTheWholeText) {
  const std::string square = R"({"bodies": [{"vertices": [[0,0,0],[1,0,0],[1,1,0]], "polygons": [{"contours": [[0,1,2]]}]}]})";
  // Three kinds of expectation share one field, so the null test has to come before the message is
  // dereferenced. The count is looked at only for texts that load.
  struct Case {
    std::string text;
    const char* message;  // null: loaded; empty: refused by the parser (as the portable reader does)
    size_t elements;
  } cases[] = {
      {" \n{ \"materials\" : [ ] ,\r\n \"elements\"\t:\t[ " + square + " ,\n " + square + " ] , \"lamps\": [] }\n", nullptr, 2},
      {R"({"elements": []})", nullptr, 0},
      {R"({"elements": [{}], "elements": [{"bodies": [null]}, {}]})", nullptr, 2},
      {R"({"\u0065lements": [{}], "elements": [{"bodies": [null]}]})", nullptr, 1},
      {R"({"elements": [{"bodies": [null]}], "\u0065lements": [{}, {}, {}]})", nullptr, 3},
      {R"({"elements": [{"bodies": [null]}], "\u0065lements": []})", nullptr, 0},
      {R"({"elements": [{"bodies": [], "x]\"}[": 1}]})", "host model.elements[0]: unknown member \"x]\"}[\"", 0},
      {R"({"elements": {"bodies": []}})", "host model.elements: an array is expected", 0},
      {R"({"elements": [{}, 1]})", "host model.elements[1]: an object is expected", 0},
      {R"({"elements": [{}, {"bodies": [{}]}]})", "host model.elements[1].bodies[0]: member \"vertices\" is missing", 0},
      {R"({"x": {"elements": [1]}})", "host model: unknown member \"x\"", 0},
      {R"({"elements": [{},]})",
       "[json.exception.parse_error.101] parse error at line 1, column 18: syntax error while parsing value - "
       "unexpected ']'; expected '[', '{', or a literal", 0},
      {R"({"elements": [{}, {]})", "", 0},
      {R"({"elements": [{}]} {})", "", 0},
      {R"({"elements": [{} {}]})", "", 0},
      {R"({"elements": [{"bodies": [{"vertices": [[0,0,0]], "polygons": [}]}]})", "", 0},
      {R"({"elements": [{}], "lamps": [)", "", 0},
  };
  for (const Case& c : cases) {
    Outcome fast = loadWith(false, c.text);
    EXPECT_EQ(fast.loaded, c.message == nullptr) << c.text << "\n" << fast.error;
    if (fast.loaded) {
      // The last list counts, and the escaped spelling is the same key. With a plain list of one
      // followed by an escaped list of three the model has 3 elements; the other way round the
      // later plain list wins with 1.
      EXPECT_EQ(fast.model.elements.size(), c.elements) << c.text;
    } else if (*c.message != '\0') {
      EXPECT_EQ(fast.error, c.message) << c.text;
    } else {
      // For broken text only the kind of error is fixed here; that the wording is the same in both
      // readers is left to expectSameOutcome.
      EXPECT_NE(fast.error.find("[json.exception.parse_error.101]"), std::string::npos) << c.text << "\n" << fast.error;
    }
    expectSameOutcome(c.text);
  }
  // The first of the two lists in this text has an element without bodies, so a body at this place
  // shows that the second list was taken. A null body keeps its place and is marked as not
  // present. The case is picked by its index, so keep it third in the table.
  EXPECT_FALSE(loadWith(false, cases[2].text).model.elements[0].bodies[0].present);
}

TEST(HostModelReaders, SampleModelsLoadTheSameThroughBothParsers) {
  // The folder of each sample is also passed as the base, so files a model names are looked up
  // beside it.
  for (const char* folder : {ORV_TEST_DATA "/../../samples", ORV_TEST_DATA "/../../fuzz/seeds/export"}) {
    std::string text = readText(std::string(folder) + "/house.json");
    // readText returns an empty string for a missing file, and both readers would then agree in
    // refusing it. This stops the test with the folder's name instead.
    ASSERT_FALSE(text.empty()) << folder;
    Outcome fast = loadWith(false, text, folder);
    ASSERT_TRUE(fast.loaded) << folder << ": " << fast.error;
    EXPECT_FALSE(fast.model.elements.empty());
    expectSameOutcome(text, folder);
  }
}

// The first text mixes the forms a body can take with most other records, so one comparison covers
// many fields. The second names vertex 2 of two, and the third names edge 2 where there is one
// edge; for these the test asks just that both readers agree.
TEST(HostModelReaders, GeometryOfEveryKindAgrees) {
  const char* texts[] = {
      // Contours with a hole, given normals and convex parts, raw edges.
      R"({"materials": [{"name": "a", "diffuse": 80, "surfaceColor": [0.5, 0.25, 1]}],
          "elements": [{"bodies": [
            {"vertices": [[0,0,0],[4,0,0],[4,4,0],[0,4,0],[1,1,0],[2,1,0],[2,2,0]],
             "matrix": [[1,0,0,1],[0,1,0,2],[0,0,1,3]], "status": 4,
             "polygons": [{"contours": [[0,1,2,3],[4,6,5]], "material": 1, "normal": [0,0,1],
                           "convexParts": [[0,1,2],[0,2,3]]}, {"contours": [[0,1,2]], "texture": 1}]},
            null,
            {"vertices": [[0,0,0],[1,0,0],[1,1,0]], "edges": [[1,2],[2,3],[3,1]],
             "polygons": [{"edges": [1,2,3]}, {"edges": [-3,-2,-1], "status": 2}]}]}],
          "textures": [{"name": "t", "width": 1, "height": 2, "pixels": ["ff0000", "00ff0080"]}],
          "lamps": [{"kind": 2, "position": [1,2,3], "falloff": 3}],
          "cameraSets": [{"name": "path", "firstCamera": 1}, null],
          "cameras": [{"name": "c", "eye": [0,0,1], "target": [1,1,1], "links": [{"target": 2, "place": [0.5, 1]}]}, null],
          "places": [{"code": 3, "name": "Wien", "latitude": 48}],
          "preferences": {"version": 2, "data": "00 ff 10"},
          "modeler": {"sight": false, "version": 3}, "emptySlots": ["convert"],
          "faults": {"alert": -5, "installFileTypeHandler:1": "0x81060001"}})",
      R"({"elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0]], "polygons": [{"contours": [[0,1,2]]}]}]}]})",
      R"({"elements": [{"bodies": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "edges": [[1,2]],
          "polygons": [{"edges": [2]}]}]}]})",
  };
  for (const char* text : texts) expectSameOutcome(text);
  // Without this the first text could be refused by both readers in the same way and compare no
  // geometry at all.
  EXPECT_TRUE(loadWith(false, texts[0]).loaded) << loadWith(false, texts[0]).error;
}

} // namespace

namespace {

// Bodies of vertices and polygons given by contours are read by a faster path
// than the other forms; each near variant of that form gives what the
// portable reader gives, a plain element beside it or not.
TEST(HostModelReaders, PlainBodiesAndTheirVariantsLoadAsThePortableReaderLoadsThem) {
  // Stands as element 0 in every model of this test, so the fast path is in use beside each
  // variant. Its material 2 loads although the models built in the loop have one material: the
  // number is not checked against the list.
  const std::string plain = R"({"bodies": [{"vertices": [[0,0,0],[1,0,0],[1,1,0],[0,1,0]],
      "polygons": [{"contours": [[0,1,2,3]]}, {"contours": [[0,2,3]], "material": 2}]}]})";
  const std::string triangle = R"("vertices": [[0,0,0],[1,0,0],[0,1,0]])";
  // Puts members after the three vertices, so vertex indices run from 0 to 2. Cases that need the
  // vertices last, repeated or absent write the body out themselves.
  auto element = [&](const std::string& body) { return R"({"bodies": [{)" + triangle + ", " + body + "}]}"; };
  const std::string where = "host model.elements[1].bodies[0]";
  // The message is compared as a prefix, so a parser error can be given by its bracketed name
  // alone. Cases 1, 2 and 4 are read again by index after the loop; new cases belong behind them.
  struct Case {
    std::string element;  // the second element of the model
    std::string message;  // empty: loaded
  } cases[] = {
      {plain, ""},
      {R"({"bodies": [{"matrix": [[1,0,0,5],[0,1,0,6],[0,0,-1,7]], "status": -3, "vertices": [[0.5,-0,-0.0],
          [9223372036854775808,18446744073709551615,1e-400],[2.5e-3,1E2,-7]],
          "polygons": [{"contours": [[0,1,2],[2,1]], "material": -1, "texture": 2, "status": 16, "normal": [0,0,-1]},
                       {"texture": 0, "contours": [[-0,1]]}]}, null, {"vertices": []}]})", ""},
      {element(R"("polygons": [{"contours": [[0,1,2]], "material": 2, "material": 3}])"), ""},
      {R"({"bodies": [{"vertices": [[100000000000000000000,0,0]]}]})", ""},
      {R"({"bodies": [{"polygons": [{"contours": [[0,1,2]]}], "vertices": [[0,0,0],[1,0,0],[0,1,0]],
          "vertices": [[0,0,0],[1,0,0],[0,1,0],[1,1,0]]}], "bodies": [null]})", ""},
      {element(R"("polygons": [{"contours": [[0,1,2]], "convexParts": [[0,1,2]]}])"), ""},
      {element(R"("edges": [[1,2],[2,3],[3,1]], "polygons": [{"edges": [1,2,3]}])"), ""},
      {element(R"("polygons": [{"\u0063ontours": [[0,1,2]]}])"), ""},
      {R"({"bodies": [{"polygons": [{"contours": [[0,1,3]]}], )" + triangle + "}]}",
       where + ".polygons[0].contours[0][2]: out of range 0 to 2"},
      {element(R"("polygons": [{"contours": [[0,1e0,2]]}])"), where + ".polygons[0].contours[0][1]: an integer is expected"},
      {element(R"("polygons": [{"contours": [[0,1.0,2]]}])"), where + ".polygons[0].contours[0][1]: an integer is expected"},
      {element(R"("polygons": [{"contours": [[0,1,2]], "material": 1.5}])"),
       where + ".polygons[0].material: an integer is expected"},
      {element(R"("status": 2147483648)"), where + ".status: out of range -2147483648 to 2147483647"},
      {element(R"("polygons": [{"contours": [[0,1,2]], "texture": -2147483649}])"),
       where + ".polygons[0].texture: out of range -2147483648 to 2147483647"},
      {element(R"("polygons": [{"contours": [[0,1,2],[1]]}])"),
       where + ".polygons[0].contours[1]: a contour needs at least 2 vertices"},
      {element(R"("polygons": [{"contours": []}])"), where + ".polygons[0].contours: a polygon needs a contour"},
      {element(R"("polygons": [{"material": 1}])"), where + ".polygons[0]: member \"contours\" is missing"},
      {element(R"("polygons": [{"contours": [[0,1,2]], "colour": 1}])"), where + ".polygons[0]: unknown member \"colour\""},
      {element(R"("polygons": [{"contours": [[0,1,2]], "normal": [0,1]}])"),
       where + ".polygons[0].normal: 3 numbers are expected"},
      {element(R"("matrix": [[1,0,0,0],[0,1,0,0]])"), where + ".matrix: 3 rows of 4 numbers are expected"},
      {element(R"("matrix": [[1,0,0,0],[0,1,0,0],[0,0,1,0,0]])"), where + ".matrix[2]: 4 numbers are expected"},
      {element(R"("polygons": {})"), where + ".polygons: an array is expected"},
      {R"({"bodies": [{"vertices": [[0,0,0],[1,0]]}]})", where + ".vertices[1]: 3 numbers are expected"},
      {R"({"bodies": [{"vertices": [[0,0,"0"]]}]})", where + ".vertices[0][2]: a number is expected"},
      {R"({"bodies": [{"vertices": [[0,0,true]]}]})", where + ".vertices[0][2]: a number is expected"},
      {R"({"bodies": [{"polygons": []}]})", where + ": member \"vertices\" is missing"},
      {R"({"bodies": [true]})", where + ": an object is expected"},
      {R"({"bodies": {}})", "host model.elements[1].bodies: an array is expected"},
      {R"({"bodies": [], "body": []})", "host model.elements[1]: unknown member \"body\""},
      {R"({"bodies": [{"vertices": [[0,0,1e400]]}]})",
       "[json.exception.out_of_range.406] number overflow parsing '1e400'"},
      {element(R"("polygons": [{"contours": [[0,1 2]]}])"), "[json.exception.parse_error.101]"},
      {element(R"("polygons": [{"contours": [[0,1,2]]},])"), "[json.exception.parse_error.101]"},
  };
  for (const Case& c : cases) {
    const std::string text = R"({"materials": [{"name": "a"}], "elements": [)" + plain + ",\n" + c.element + "]}";
    Outcome fast = loadWith(false, text);
    EXPECT_EQ(fast.loaded, c.message.empty()) << c.element << "\n" << fast.error;
    // With an empty message this compares two empty strings and says nothing, so for loaded cases
    // the check on loaded and the comparison of both readers carry the weight.
    EXPECT_EQ(fast.error.substr(0, c.message.size()), c.message) << c.element;
    expectSameOutcome(text);
  }
  // What the variants read, seen through the model.
  const std::string second = R"({"elements": [)" + plain + ",\n";
  HostModel numbers = loadWith(false, second + cases[1].element + "]}").model;
  const HostKit::HostBody& body = numbers.elements.at(1).bodies.at(0);
  EXPECT_FALSE(std::signbit(body.vertices[0].y));  // -0 is the integer 0
  // Written as -0.0 it is a floating number and keeps its sign. The sign bit is tested because 0.0
  // == -0.0 is true and would hide a difference.
  EXPECT_TRUE(std::signbit(body.vertices[0].z));
  // This is 2 to the power 63, one more than a signed 64-bit integer holds, so it must not pass
  // through one on its way to a coordinate.
  EXPECT_EQ(body.vertices[1].x, 9223372036854775808.0);
  // The nearest double is 2 to the power 64, for the literal here as well as for the value read.
  EXPECT_EQ(body.vertices[1].y, 18446744073709551615.0);
  EXPECT_EQ(body.vertices[2].y, 100.0);
  // The matrix is written as three rows of four, so index 3 of a row is its last number.
  EXPECT_EQ(body.matrix[2][3], 7.0);
  EXPECT_EQ(body.status, -3);
  ASSERT_EQ(body.polygons.size(), 2u);
  EXPECT_EQ(body.polygons[0].contourCount, 2);
  EXPECT_EQ(body.polygons[0].material, -1);
  EXPECT_EQ(body.polygons[0].texture, 2);
  EXPECT_EQ(body.polygons[0].statusFlags, 16);
  EXPECT_TRUE(body.polygons[0].normalGiven);
  EXPECT_EQ(body.polygons[0].normal.z, -1.0);
  // The outline 0, 1, 2 makes edges 1 to 3. After the separator the contour 2, 1 goes along edge 2
  // backwards and closes along it forwards, giving -2 and 2 without a new edge.
  EXPECT_EQ(body.edgeList(0).toVector(), (std::vector<Int32>{1, 2, 3, 0, -2, 2}));
  // The index was written as -0, which is the integer 0 and thus a valid vertex.
  EXPECT_EQ(body.contour(1, 0).toVector(), (std::vector<Int32>{0, 1}));
  EXPECT_FALSE(numbers.elements[1].bodies[1].present);
  // An empty vertex list is accepted, and polygons may be left out. The body is third because the
  // null before it keeps its place.
  EXPECT_TRUE(numbers.elements[1].bodies[2].vertices.empty());
  HostModel repeated = loadWith(false, second + cases[2].element + "]}").model;
  EXPECT_EQ(repeated.elements.at(1).bodies.at(0).polygons.at(0).material, 3);
  // The bodies member is repeated here: the earlier list holds a full body, the last one just
  // null, and the last one counts.
  HostModel last = loadWith(false, second + cases[4].element + "]}").model;
  EXPECT_FALSE(last.elements.at(1).bodies.at(0).present);
}

} // namespace

namespace {

// A grid body of n x n squares, as most large models are written.
std::string gridElement(int n, int shift) {
  std::string vertices, polygons;
  for (int v = 0; v < (n + 1) * (n + 1); ++v)
    vertices += (v ? ",[" : "[") + std::to_string(v % (n + 1) + shift) + ".25," + std::to_string(v / (n + 1)) + ",0.5]";
  for (int q = 0; q < n * n; ++q) {
    // Row times n + 1 plus column, because a row has one vertex more than it has squares. For n =
    // 60, square 61 is row 1, column 1: base 62, with the corners 62, 63, 124 and 123 in
    // counter-clockwise order.
    int base = q / n * (n + 1) + q % n;
    polygons += std::string(q ? "," : "") + "{\"contours\": [[" + std::to_string(base) + "," + std::to_string(base + 1) +
                "," + std::to_string(base + n + 2) + "," + std::to_string(base + n + 1) + "]], \"material\": " +
                std::to_string(1 + q % 3) + "}";
  }
  return "{\"bodies\": [{\"vertices\": [" + vertices + "], \"polygons\": [" + polygons + "]}]}";
}

// A model of megabytes is read by several readers at once, in no fixed order:
// the model and the messages are those of the one reader.
TEST(HostModelReaders, ALargeModelReadInPiecesGivesTheModelAndMessagesOfTheWholeText) {
  std::vector<std::string> elements;
  // A shift of 70 per element is wider than a grid of 60, so x values tell the elements apart and
  // one read into the wrong place shows up.
  for (int e = 0; e < 12; ++e) elements.push_back(gridElement(60, e * 70));
  // A body with raw edges and a null body amid the grids, so the large text also holds forms the
  // faster path does not cover.
  elements[5] = R"({"bodies": [{"vertices": [[0,0,0],[1,0,0],[0,1,0]], "edges": [[1,2],[2,3],[3,1]],
                    "polygons": [{"edges": [1,2,3]}]}, null]})";
  auto model = [&](const std::vector<std::string>& list) {
    std::string text = R"({"materials": [{"name": "a"}, {"name": "b"}, {"name": "c"}], "elements": [)";
    for (size_t i = 0; i < list.size(); ++i) text += (i ? ",\n" : "") + list[i];
    return text + "]}";
  };
  const std::string text = model(elements);
  // Guards the purpose of the test: a smaller text might not be read in pieces, and the checks
  // below would then show nothing about it.
  ASSERT_GT(text.size(), size_t(2) << 20);
  Outcome fast = loadWith(false, text);
  ASSERT_TRUE(fast.loaded) << fast.error;
  ASSERT_EQ(fast.model.elements.size(), 12u);
  EXPECT_EQ(fast.model.elements[11].bodies.at(0).polygons.size(), 3600u);
  // Vertex 1 is column 1 of the grid shifted by 11 x 70: 1 + 770 + 0.25.
  EXPECT_EQ(fast.model.elements[11].bodies[0].vertices.at(1).x, 771.25);
  EXPECT_EQ(fast.model.elements[5].bodies.at(0).contour(0, 0).toVector(), (std::vector<Int32>{0, 1, 2}));
  EXPECT_FALSE(fast.model.elements[5].bodies.at(1).present);
  expectSameOutcome(text);

  // A copy, so the good elements stay as they are. In element 9 the vertices begin with [[630.25,
  // so the first [[0, found is the contour of square 0; its index becomes 99999, far beyond the
  // 3721 vertices.
  std::vector<std::string> faulty = elements;
  // Two faults: the first in the file is named, whichever is read first.
  faulty[9].replace(faulty[9].find("[[0,"), 4, "[[99999,");
  // The contour 0, 0 is within range and has the two vertices required, so the status 1.5 is what
  // gets this element refused.
  faulty[3] = R"({"bodies": [{"vertices": [[0,0,0]], "polygons": [{"contours": [[0,0]], "status": 1.5}]}]})";
  Outcome refused = loadWith(false, model(faulty));
  EXPECT_FALSE(refused.loaded);
  EXPECT_EQ(refused.error, "host model.elements[3].bodies[0].polygons[0].status: an integer is expected");
  // Here the portable reader meets the same two faults and has to name the same one, and what is
  // left in both models must agree.
  expectSameOutcome(model(faulty));
}

} // namespace
