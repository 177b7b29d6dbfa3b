// The value encodings of the cursor: the bytes written for every kind, the
// round trip through the tree, the older forms and the failures of readers.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>
#include <vector>

#include "COrvString.h"
#include "CPlace.h"
#include "CTime.h"
#include "CXMLCursor.h"
#include "NativeTestSupport.h"

namespace {

using namespace TdOrv;
using OrvTest::raisedText;
using TandrelXML::XIXMLElement;

// Drives CXMLCursor over a small in-memory tree and checks the exact text its put methods produce,
// the values its get and find methods return, and the messages raised on bad input. The fixture
// joins a revision 20 document, a tree and a cursor on the tree's top element. writeAll feeds both
// the byte comparison and the round trip, so those two tests work on the same data. Tests of older
// or broken forms build their elements by hand. For an absent item a get method raises, while a
// find method returns false and leaves its argument alone.
const char* const kNullPointer = "exception (pointer is NULL)";
// Expected when text is there but no number can be scanned from it; an absent item or absent text
// gives the null pointer message instead.
const char* const kPlain = "exception";
// Expected for a matrix line that holds fewer than four numbers.
const char* const kAssertion = "exception (assertion failed)";

// The sixteen bytes all differ, so a swapped or dropped one shows in the digits. The text form
// puts the low byte of the integer fields first: data1 0x12345678 becomes 78563412 and data2
// 0x9ABC becomes BC9A, while data4 keeps its order.
COrvUUID sampleId() {
  COrvUUID id;
  id.data1 = 0x12345678;
  id.data2 = 0x9ABC;
  id.data3 = 0xDEF0;
  const std::uint8_t tail[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  std::memcpy(id.data4, tail, sizeof tail);
  return id;
}

// Compares raw memory, which is right only as long as the structure has no padding bytes.
bool sameBytes(const COrvUUID& a, const COrvUUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Each test gets its own document and an empty top element T, so an expected text lists just what
// that test put there.
class CursorTest : public ::testing::Test {
protected:
  // Revision 20 writes vectors in plain x, y, z order; the exchanged order has its own test with a
  // revision 7 document.
  CursorTest() : mgr(OrvTest::newDocument(20)), document(OrvTest::internal(mgr)), cursor(document, tree.top) {}

  // Writes one value of every kind under "T".
  void writeAll() {
    COrvString names;
    names.setText(COrvString::languageCode("en"), "Hello");
    names.setText(COrvString::languageCode("fr"), "Bonjour");
    // The 0.5 in the last point makes the z column non-zero, so a lost z would be noticed.
    const COrvVector triangle[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0.5}};
    COrvMatrix matrix{};
    for (int i = 0; i < 4; ++i) matrix.m[5 * i] = 1;
    matrix.m[3] = 5;
    matrix.m[7] = -0.25;
    // 0.1f has no exact binary form. It is written as 0.100000 and must still scan back to the
    // same float, since the round trip compares with ==.
    const float table[2] = {0.5f, 0.1f};

    cursor.putBool("On", true);
    // False is stored as absence: Off leaves no element, and the expected text goes from On
    // straight to Count.
    cursor.putBool("Off", false);
    cursor.putInt("Count", -1);
    cursor.putDouble("Half", 0.5);
    cursor.putDouble("Minus", -2);
    // An empty text is still a text. It is written as an opening and a closing tag, unlike On,
    // which has no text and closes itself.
    cursor.putText("Empty", "");
    cursor.putText("URL", "a<b&c");
    // putString writes a single en attribute; putStrings, on the next line, writes one attribute
    // for each language.
    cursor.putString("Name", "Sun \"A\"");
    cursor.putStrings("Names", names);
    // Labels and identifiers become attributes of the cursor's own element, so Type and UUID
    // appear in the opening tag of T although they are put after several children. The value 4 is
    // written as the word Reflection.
    cursor.putLabel("Type", 4, Labels::kMapType);
    cursor.putUUID("UUID", sampleId());
    // Only R, G and B are written. The fourth component, 7, is lost, and the colour reads back
    // with a pad of 0.
    cursor.putColor("Color", COrvColor(255, 128, 0, 7));
    cursor.putVector("Position", COrvVector{1, 2, 3});
    cursor.putVector2D("Hotspot", COrvVector2D{0.25, -1});
    cursor.putTriangle("Triangle.Coord", triangle);
    cursor.putMatrix("Matrix", matrix);
    // The arguments are month, day, hour, minute and year, the order in which the child elements
    // appear.
    cursor.putTime("Time", CTime(7, 14, 10, 0, 2004));
    // Longitude, latitude, time zone and the daylight flag, in that order; the flag becomes an
    // element without text.
    cursor.putPlace("Place", CPlace(140, 2932, 60, true));
    cursor.putFloats("Table", table, 2);
  }

  // The order of these members matters because they are constructed in it: document is taken from
  // mgr, and cursor needs both document and tree.top. Moving cursor or document up would build it
  // from members not yet set. Destruction runs backwards, so the cursor goes before the tree and
  // the manager.
  OrvTest::DocumentPtr mgr;
  CORV* document;
  OrvTest::TestTree tree;
  CXMLCursor cursor;
};

TEST_F(CursorTest, WritesEveryEncodingByteForByte) {
  writeAll();
  // The layout is part of what is checked. A single attribute stays on the tag's line, as in Name,
  // Line and Table, while two or more each get a line of their own, one level deeper and after a
  // space. Markup characters are escaped in text and in attributes.
  const std::string expected =
      "<T\n\t Type=\"Reflection\"\n\t UUID=\"78563412BC9AF0DE0123456789ABCDEF\">"
      "\n\t<On/>"
      "\n\t<Count>-1</Count>"
      "\n\t<Half>0.500000</Half>"
      "\n\t<Minus>-2.000000</Minus>"
      "\n\t<Empty></Empty>"
      "\n\t<URL>a&lt;b&amp;c</URL>"
      "\n\t<Name en=\"Sun &quot;A&quot;\"/>"
      "\n\t<Names\n\t\t en=\"Hello\"\n\t\t fr=\"Bonjour\"/>"
      "\n\t<Color\n\t\t R=\"255\"\n\t\t G=\"128\"\n\t\t B=\"0\"/>"
      "\n\t<Position\n\t\t X=\"1.000000\"\n\t\t Y=\"2.000000\"\n\t\t Z=\"3.000000\"/>"
      "\n\t<Hotspot\n\t\t X=\"0.250000\"\n\t\t Y=\"-1.000000\"/>"
      "\n\t<Triangle.Coord>"
      "\n\t\t<Pt.0\n\t\t\t X=\"0.000000\"\n\t\t\t Y=\"0.000000\"\n\t\t\t Z=\"0.000000\"/>"
      "\n\t\t<Pt.1\n\t\t\t X=\"1.000000\"\n\t\t\t Y=\"0.000000\"\n\t\t\t Z=\"0.000000\"/>"
      "\n\t\t<Pt.2\n\t\t\t X=\"0.000000\"\n\t\t\t Y=\"1.000000\"\n\t\t\t Z=\"0.500000\"/>"
      "\n\t</Triangle.Coord>"
      "\n\t<Matrix>"
      "\n\t\t<Line Index=\"0\">1.000000, 0.000000, 0.000000, 5.000000</Line>"
      "\n\t\t<Line Index=\"1\">0.000000, 1.000000, 0.000000, -0.250000</Line>"
      "\n\t\t<Line Index=\"2\">0.000000, 0.000000, 1.000000, 0.000000</Line>"
      "\n\t\t<Line Index=\"3\">0.000000, 0.000000, 0.000000, 1.000000</Line>"
      "\n\t</Matrix>"
      "\n\t<Time>"
      "\n\t\t<Month>7</Month>\n\t\t<Day>14</Day>\n\t\t<Hour>10</Hour>\n\t\t<Minute>0</Minute>"
      "\n\t\t<Year>2004</Year>"
      "\n\t</Time>"
      "\n\t<Place>"
      "\n\t\t<Longitude>140</Longitude>\n\t\t<Latitude>2932</Latitude>\n\t\t<TimeZone>60</TimeZone>"
      "\n\t\t<Daylight/>"
      "\n\t</Place>"
      "\n\t<Table Length=\"2\">\n\t\t<Float>0.500000</Float>\n\t\t<Float>0.100000</Float>\n\t</Table>"
      "\n</T>\n";
  EXPECT_EQ(tree.written(), expected);
}

TEST_F(CursorTest, EveryEncodingReadsBackWhatWasWritten) {
  writeAll();
  EXPECT_TRUE(cursor.getBool("On"));
  EXPECT_FALSE(cursor.getBool("Off"));
  EXPECT_EQ(cursor.getInt("Count"), -1);
  EXPECT_EQ(cursor.getDouble("Half"), 0.5);
  EXPECT_EQ(cursor.getDouble("Minus"), -2.0);
  // The empty text comes back as an empty string, not as the null pointer failure that an element
  // without text gives.
  EXPECT_STREQ(cursor.getText("Empty"), "");
  EXPECT_STREQ(cursor.getText("URL"), "a<b&c");
  EXPECT_STREQ(cursor.getString("Name"), "Sun \"A\"");

  COrvString names;
  cursor.getStrings("Names", names);
  ASSERT_EQ(names.getNbLanguages(), 2);
  // A language code packs the two letters with the first in the high byte: e is 0x65 and n is
  // 0x6E, which gives 0x656E.
  EXPECT_EQ(names.getLanguage(0), 0x656E);
  EXPECT_EQ(names.getLanguage(1), COrvString::languageCode("fr"));
  EXPECT_STREQ(names.getText(0x656E), "Hello");
  EXPECT_STREQ(names.getText(COrvString::languageCode("fr")), "Bonjour");

  EXPECT_EQ(cursor.getLabel("Type", Labels::kMapType), 4);
  EXPECT_TRUE(sameBytes(cursor.getUUID("UUID"), sampleId()));

  COrvColor color = cursor.getColor("Color");
  EXPECT_EQ(color.pad, 0);
  EXPECT_EQ(color.red, 255);
  EXPECT_EQ(color.green, 128);
  EXPECT_EQ(color.blue, 0);

  COrvVector position = cursor.getVector("Position");
  EXPECT_EQ(position.x, 1);
  EXPECT_EQ(position.y, 2);
  EXPECT_EQ(position.z, 3);
  COrvVector2D hotspot = cursor.getVector2D("Hotspot");
  EXPECT_EQ(hotspot.x, 0.25);
  EXPECT_EQ(hotspot.y, -1);

  COrvVector triangle[3];
  cursor.getTriangle("Triangle.Coord", triangle);
  // The three coordinates checked are the non-zero ones of the triangle, so values left at zero
  // would not pass.
  EXPECT_EQ(triangle[1].x, 1);
  EXPECT_EQ(triangle[2].y, 1);
  EXPECT_EQ(triangle[2].z, 0.5);

  COrvMatrix matrix = cursor.getMatrix("Matrix");
  // The entries cover both ends of the diagonal, the two values off it and a zero in the last row,
  // so a matrix read column by column would fail.
  EXPECT_EQ(matrix.m[0], 1);
  EXPECT_EQ(matrix.m[3], 5);
  EXPECT_EQ(matrix.m[7], -0.25);
  EXPECT_EQ(matrix.m[15], 1);
  EXPECT_EQ(matrix.m[12], 0);

  // The starting date differs from the stored one in month, day, hour and year, so a field that
  // was not read would keep a visibly wrong value.
  CTime time(1, 1, 0, 0, 1990);
  cursor.getTime("Time", time);
  EXPECT_EQ(time.getMonth(), 7);
  EXPECT_EQ(time.getDay(), 14);
  EXPECT_EQ(time.getHour(), 10);
  EXPECT_EQ(time.getMinute(), 0);
  EXPECT_EQ(time.getYear(), 2004);

  CPlace place;
  cursor.getPlace("Place", place);
  EXPECT_EQ(place.getLongitude(), 140);
  EXPECT_EQ(place.getLatitude(), 2932);
  EXPECT_EQ(place.getTimeZone(), 60);
  EXPECT_TRUE(place.getDaylight());

  EXPECT_EQ(cursor.getFloats("Table"), (std::vector<float>{0.5f, 0.1f}));
}

// The axis rule on writing and the document's conversion on reading.
TEST_F(CursorTest, LegacyAxesExchangeYAndZBothWays) {
  OrvTest::DocumentPtr legacyMgr = OrvTest::newDocument(7);
  ASSERT_TRUE(OrvTest::internal(legacyMgr)->legacyAxes());
  // This cursor hides the fixture's own but writes into the same tree. Only the document behind
  // it, and with it the axis rule, is different.
  CXMLCursor cursor(OrvTest::internal(legacyMgr), tree.top);
  cursor.putVector("V", COrvVector{1, 2, 3});
  const COrvVector triangle[3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
  cursor.putTriangle("Tri", triangle);
  EXPECT_EQ(tree.written(),
            "<T>"
            "\n\t<V\n\t\t X=\"1.000000\"\n\t\t Y=\"3.000000\"\n\t\t Z=\"2.000000\"/>"
            "\n\t<Tri>"
            "\n\t\t<Pt.0\n\t\t\t X=\"1.000000\"\n\t\t\t Y=\"3.000000\"\n\t\t\t Z=\"2.000000\"/>"
            "\n\t\t<Pt.1\n\t\t\t X=\"4.000000\"\n\t\t\t Y=\"6.000000\"\n\t\t\t Z=\"5.000000\"/>"
            "\n\t\t<Pt.2\n\t\t\t X=\"7.000000\"\n\t\t\t Y=\"9.000000\"\n\t\t\t Z=\"8.000000\"/>"
            "\n\t</Tri>"
            "\n</T>\n");
  // The tree now holds Y=3 and Z=2; the document's conversion exchanges them again, so the caller
  // gets back (1, 2, 3).
  COrvVector v = cursor.getVector("V");
  EXPECT_EQ(v.y, 2);
  EXPECT_EQ(v.z, 3);
  COrvVector read[3];
  cursor.getTriangle("Tri", read);
  // The middle point is stored as 4, 6, 5 and must read as 4, 5, 6, which shows that the rule
  // reaches the points of a triangle too.
  EXPECT_EQ(read[1].y, 5);
  EXPECT_EQ(read[1].z, 6);

  // The 2D vector has no axis rule.
  cursor.putVector2D("P", COrvVector2D{1, 2});
  EXPECT_EQ(cursor.getVector2D("P").y, 2);
}

TEST_F(CursorTest, StructuralOperations) {
  tree.add(tree.top, "A", "1");
  tree.add(tree.top, "B");
  tree.add(tree.top, "A", "2");
  XIXMLElement* b = cursor.find("B");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(cursor.getOrCreate("B"), b);  // keeps the existing one in place
  cursor.replace("A")->AddData("3");      // deletes both, adds at the end
  cursor.getOrCreate("C");
  // add appends even though a B is already there, so the tree ends up with one B on each side of A
  // and C.
  cursor.add("B");
  EXPECT_EQ(tree.written(), "<T>\n\t<B/>\n\t<A>3</A>\n\t<C/>\n\t<B/>\n</T>\n");

  // Only the first match goes; the B after C stays in its place.
  EXPECT_TRUE(cursor.removeFirst("B"));
  EXPECT_EQ(tree.written(), "<T>\n\t<A>3</A>\n\t<C/>\n\t<B/>\n</T>\n");
  // This makes two C elements. removeAll takes both, so removeFirst then finds nothing and reports
  // false.
  cursor.add("C");
  cursor.removeAll("C");
  EXPECT_FALSE(cursor.removeFirst("C"));
  EXPECT_EQ(tree.written(), "<T>\n\t<A>3</A>\n\t<B/>\n</T>\n");
  // require raises for a name without an element, and the constructor below raises in the same way
  // for a null element.
  EXPECT_EQ(raisedText([&] { cursor.require("C"); }), kNullPointer);
  EXPECT_EQ(raisedText([&] { CXMLCursor(document, nullptr); }), kNullPointer);
}

TEST_F(CursorTest, ColourOfOlderFilesAndLowBytes) {
  // The older form keeps the components as the text of the children Red, Green and Blue, where the
  // current one uses the attributes R, G and B.
  XIXMLElement* old = tree.add(tree.top, "Old");
  tree.add(old, "Red", "255");
  tree.add(old, "Green", "128");
  tree.add(old, "Blue", "0");
  COrvColor color = cursor.getColor("Old");
  EXPECT_EQ(color.red, 255);
  EXPECT_EQ(color.green, 128);
  EXPECT_EQ(color.blue, 0);
  EXPECT_EQ(color.pad, 0);

  XIXMLElement* wide = tree.add(tree.top, "Wide");
  tree.attribute(wide, "R", "300");
  tree.attribute(wide, "G", "-1");
  tree.attribute(wide, "B", "256");
  color = cursor.getColor("Wide");
  // Only the low byte of each number is kept: 300 - 256 = 44, -1 becomes 255 and 256 becomes 0.
  EXPECT_EQ(color.red, 44);
  EXPECT_EQ(color.green, 255);
  EXPECT_EQ(color.blue, 0);

  // Attributes win over child elements.
  XIXMLElement* both = tree.add(tree.top, "Both");
  tree.attribute(both, "R", "1");
  tree.attribute(both, "G", "2");
  tree.attribute(both, "B", "3");
  tree.add(both, "Red", "9");
  EXPECT_EQ(cursor.getColor("Both").red, 1);

  COrvColor kept(5, 6, 7);
  EXPECT_FALSE(cursor.findColor("Missing", kept));
  EXPECT_EQ(kept.red, 5);
}

TEST_F(CursorTest, IdentifierDigits) {
  // Room for 32 digits, two for each of the 16 bytes, and the terminating zero.
  char text[33];
  CXMLCursor::formatUUID(sampleId(), text);
  EXPECT_EQ(std::strlen(text), 32u);
  EXPECT_TRUE(sameBytes(CXMLCursor::scanUUID("78563412bc9af0de0123456789abcdef"), sampleId()));
  // Scanning ends after 32 digits, so the text behind them is ignored. The line above shows that
  // lower-case digits are accepted.
  EXPECT_TRUE(sameBytes(CXMLCursor::scanUUID("78563412BC9AF0DE0123456789ABCDEF and more"), sampleId()));
  COrvUUID none{};
  CXMLCursor::formatUUID(none, text);
  EXPECT_STREQ(text, "00000000000000000000000000000000");

  // In turn: 31 digits, no digits, a G in the last place, a hyphen in the fifth place and a 0x
  // prefix. The last two matter because the C library's hex conversions can accept a sign or a
  // prefix, while each of the 32 places here has to be a digit.
  for (const char* bad : {"78563412BC9AF0DE0123456789ABCDE", "", "78563412BC9AF0DE0123456789ABCDEG",
                          "7856-412BC9AF0DE0123456789ABCDEF", "0x563412BC9AF0DE0123456789ABCDEF"})
    EXPECT_EQ(raisedText([&] { CXMLCursor::scanUUID(bad); }), "Invalid hex value") << bad;

  COrvUUID kept = sampleId();
  EXPECT_FALSE(cursor.findUUID("Id", kept));
  EXPECT_TRUE(sameBytes(kept, sampleId()));
  EXPECT_EQ(raisedText([&] { cursor.getUUID("Id"); }), kNullPointer);
}

TEST_F(CursorTest, IdentifierListRepeatsTheAttributeAndReplacesTheElement) {
  COrvUUID second{};
  second.data1 = 1;
  // The second call must replace this element; if it only appended, the text would hold two
  // Lights.Groups.
  cursor.putUUIDList("Lights.Groups", {sampleId()});
  cursor.putUUIDList("Lights.Groups", {sampleId(), second});
  // One element carries the attribute name UUID twice. General XML rules forbid a repeated
  // attribute name, so a standard parser would reject this form, but this tree keeps both in
  // order.
  EXPECT_EQ(tree.written(),
            "<T>\n\t<Lights.Groups\n\t\t UUID=\"78563412BC9AF0DE0123456789ABCDEF\""
            "\n\t\t UUID=\"01000000000000000000000000000000\"/>\n</T>\n");
  std::vector<COrvUUID> ids = cursor.getUUIDList("Lights.Groups");
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_TRUE(sameBytes(ids[0], sampleId()));
  EXPECT_TRUE(sameBytes(ids[1], second));

  // Attributes before the first UUID are skipped; every one after it counts.
  XIXMLElement* list = tree.add(tree.top, "Other");
  tree.attribute(list, "Name", "x");
  tree.attribute(list, "UUID", "00000000000000000000000000000002");
  tree.attribute(list, "ID", "00000000000000000000000000000003");
  ids = cursor.getUUIDList("Other");
  ASSERT_EQ(ids.size(), 2u);
  // The last two digits of the text fill the last byte of data4. The value 3 comes from the ID
  // attribute, which counts by its position and not by its name.
  EXPECT_EQ(ids[1].data4[7], 3);
  cursor.add("Empty");
  // An element without attributes gives an empty list and does not raise.
  EXPECT_TRUE(cursor.getUUIDList("Empty").empty());
}

TEST_F(CursorTest, MultiLanguageStrings) {
  XIXMLElement* element = tree.add(tree.top, "Names");
  tree.attribute(element, "de", "Sonne");
  tree.attribute(element, "english", "Sun");  // the first two characters name the language
  COrvString string;
  // Italian is set beforehand to show that getStrings empties the string first: afterwards only de
  // and en are left, and asking for Italian gives null.
  string.setText(COrvString::languageCode("it"), "Sole");
  cursor.getStrings("Names", string);
  ASSERT_EQ(string.getNbLanguages(), 2);
  EXPECT_EQ(string.getLanguage(0), COrvString::languageCode("de"));
  EXPECT_STREQ(string.getText(0x656E), "Sun");
  EXPECT_EQ(string.getText(COrvString::languageCode("it")), nullptr);

  EXPECT_FALSE(cursor.findStrings("Missing", string));
  // When the element is missing nothing is cleared, so the two languages read before remain.
  EXPECT_EQ(string.getNbLanguages(), 2);

  COrvString noLetters;
  noLetters.setText(0, "x");
  // The code becomes the attribute's name, and 0 does not hold two letters, so writing raises and
  // reports the code.
  EXPECT_EQ(raisedText([&] { cursor.putStrings("Bad", noLetters); }), "Invalid language code (0)");
  COrvString empty;
  // A string without languages still writes its element, just without attributes.
  cursor.putStrings("None", empty);
  EXPECT_NE(tree.written().find("\n\t<None/>"), std::string::npos);
}

TEST_F(CursorTest, DateWithoutYearKeepsThePreviousYear) {
  XIXMLElement* date = tree.add(tree.top, "Start.Time");
  tree.add(date, "Month", "13");
  tree.add(date, "Day", "2");
  tree.add(date, "Hour", "8");
  tree.add(date, "Minute", "30");
  // Year is the one part that may be absent. With no Year element the 1999 given here survives,
  // whereas a date without Hour raises, as the failure table shows.
  CTime time(1, 1, 0, 0, 1999);
  cursor.getTime("Start.Time", time);
  EXPECT_EQ(time.getMonth(), 12);  // through the clipping setter
  EXPECT_EQ(time.getDay(), 2);
  EXPECT_EQ(time.getHour(), 8);
  EXPECT_EQ(time.getMinute(), 30);
  EXPECT_EQ(time.getYear(), 1999);
}

TEST_F(CursorTest, PlaceWithoutDaylightWritesNoElementAndReadsFalse) {
  cursor.putPlace("Place", CPlace(1, 2, 3, false));
  EXPECT_EQ(tree.written(),
            "<T>\n\t<Place>\n\t\t<Longitude>1</Longitude>\n\t\t<Latitude>2</Latitude>"
            "\n\t\t<TimeZone>3</TimeZone>\n\t</Place>\n</T>\n");
  // Daylight starts as true because the missing element has to set it to false; a reader that only
  // looked for a present element would leave it true.
  CPlace place(0, 0, 0, true);
  cursor.getPlace("Place", place);
  EXPECT_FALSE(place.getDaylight());
  EXPECT_EQ(place.getTimeZone(), 3);
}

TEST_F(CursorTest, MatrixTakesTheFirstFourLinesInDocumentOrder) {
  XIXMLElement* matrix = tree.add(tree.top, "M");
  // The spaces around the numbers are optional. The fifth row cannot be scanned, so the test also
  // shows that reading stops after four lines.
  const char* rows[] = {"1, 2, 3, 4", "5,6,7,8", " 9, 10, 11, 12", "13, 14, 15, 16", "bad"};
  for (int i = 0; i < 5; ++i) {
    XIXMLElement* line = tree.add(matrix, "Line", rows[i]);
    tree.attribute(line, "Index", "0");  // not read
    // An element of another name between the second and third line must be skipped without
    // counting as a row.
    if (i == 1) tree.add(matrix, "Other");
  }
  COrvMatrix read = cursor.getMatrix("M");
  // Rows are stored one after another, so the numbers 1 to 16 land in entries 0 to 15.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(read.m[i], i + 1) << i;
}

TEST_F(CursorTest, FloatListNeedsLengthItems) {
  XIXMLElement* list = tree.add(tree.top, "Long");
  tree.attribute(list, "Length", "2");
  // Length decides how many items are read: with 2, the third value, 9, is ignored. Too few items
  // raise instead.
  for (const char* v : {"0.25", "1.5", "9"}) tree.add(list, "Float", v);
  EXPECT_EQ(cursor.getFloats("Long"), (std::vector<float>{0.25f, 1.5f}));

  XIXMLElement* huge = tree.add(tree.top, "Huge");
  tree.attribute(huge, "Length", "1");
  // 1e300 is far above the largest float, about 3.4e38. The reader must not raise, and the check
  // below accepts either the largest float or infinity.
  tree.add(huge, "Float", "1e300");
  std::vector<float> values = cursor.getFloats("Huge");
  ASSERT_EQ(values.size(), 1u);
  EXPECT_TRUE(values[0] > 3.4e38f);
}

TEST_F(CursorTest, OptionalReadersLeaveValuesWhenAbsent) {
  int i = 7;
  double d = 1.5;
  const char* text = "kept";
  COrvVector v{1, 2, 3};
  EXPECT_FALSE(cursor.findInt("I", i));
  EXPECT_FALSE(cursor.findDouble("D", d));
  EXPECT_FALSE(cursor.findText("S", text));
  EXPECT_FALSE(cursor.findString("S", text));
  EXPECT_FALSE(cursor.findVector("V", v));
  EXPECT_EQ(i, 7);
  EXPECT_EQ(d, 1.5);
  EXPECT_STREQ(text, "kept");
  EXPECT_EQ(v.z, 3);

  tree.add(tree.top, "I", "12abc");  // scanf semantics: one item converted
  tree.add(tree.top, "U");
  EXPECT_TRUE(cursor.findInt("I", i));
  EXPECT_EQ(i, 12);
  EXPECT_STREQ(cursor.getTextOrEmpty("U"), "");
  // Both calls look at an element without text: textOf passes the null on, while getTextOrEmpty
  // turns it into an empty string.
  EXPECT_EQ(CXMLCursor::textOf(cursor.find("U")), nullptr);
}

// Missing required items, failed scans and bad composite values.
TEST_F(CursorTest, ReaderFailures) {
  XIXMLElement* top = tree.top;
  tree.add(top, "NoText");
  tree.add(top, "Word", "abc");
  // Blanks count as text, so the failure is the plain one: scanning skips them and finds no
  // number.
  tree.add(top, "Blank", "   ");
  // Labels are compared with their case; the lower-case r is enough to make this one unknown.
  tree.attribute(top, "Kind", "reflection");
  tree.attribute(top, "Bad.Id", "XY");
  XIXMLElement* name = tree.add(top, "Name");
  tree.attribute(name, "fr", "Nom");
  XIXMLElement* partial = tree.add(top, "Partial");
  tree.attribute(partial, "R", "1");
  tree.attribute(partial, "G", "2");
  // This one has the older children, so the reader takes that path and meets a component that is
  // not a number.
  XIXMLElement* oldColor = tree.add(top, "OldColor");
  tree.add(oldColor, "Red", "1");
  tree.add(oldColor, "Green", "x");
  tree.add(oldColor, "Blue", "3");
  XIXMLElement* vector = tree.add(top, "Vec");
  tree.attribute(vector, "X", "1");
  tree.attribute(vector, "Y", "one");
  tree.attribute(vector, "Z", "3");
  XIXMLElement* flat = tree.add(top, "Flat");
  tree.attribute(flat, "X", "1");
  tree.attribute(flat, "Z", "3");
  XIXMLElement* triangle = tree.add(top, "Tri");
  XIXMLElement* pt = tree.add(triangle, "Pt.0");
  for (const char* axis : {"X", "Y", "Z"}) tree.attribute(pt, axis, "0");
  XIXMLElement* threeLines = tree.add(top, "Three");
  for (int i = 0; i < 3; ++i) tree.add(threeLines, "Line", "1, 2, 3, 4");
  XIXMLElement* shortLine = tree.add(top, "ShortLine");
  // The second row is one number short. The line itself exists and has text, hence the assertion
  // message and not the null pointer one.
  for (const char* row : {"1, 2, 3, 4", "1, 2, 3", "1, 2, 3, 4", "1, 2, 3, 4"}) tree.add(shortLine, "Line", row);
  XIXMLElement* emptyLine = tree.add(top, "EmptyLine");
  // The third line gets no text at all, which is reported like a missing item.
  for (int i = 0; i < 4; ++i) tree.add(emptyLine, "Line", i == 2 ? nullptr : "1, 2, 3, 4");
  XIXMLElement* date = tree.add(top, "Date");
  tree.add(date, "Month", "1");
  tree.add(date, "Day", "1");
  // Hour is left out between Day and Minute.
  tree.add(date, "Minute", "1");
  XIXMLElement* where = tree.add(top, "Where");
  tree.add(where, "Longitude", "1");
  tree.add(where, "TimeZone", "1");
  XIXMLElement* fewer = tree.add(top, "Fewer");
  tree.attribute(fewer, "Length", "3");
  tree.add(fewer, "Float", "1");
  tree.add(fewer, "Float", "2");
  XIXMLElement* negative = tree.add(top, "Negative");
  // There are no items here, so the message has to come from the length itself.
  tree.attribute(negative, "Length", "-1");
  XIXMLElement* noLength = tree.add(top, "NoLength");
  tree.add(noLength, "Float", "1");
  XIXMLElement* badFloat = tree.add(top, "BadFloat");
  tree.attribute(badFloat, "Length", "1");
  // A lone sign is text that converts to nothing.
  tree.add(badFloat, "Float", "-");

  CTime time;
  CPlace place;
  COrvString string;
  COrvVector points[3];
  // The messages are collected while this array is filled and compared afterwards, so one wrong
  // case does not hide the rest; what names the row that failed.
  struct {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"missing integer", raisedText([&] { cursor.getInt("Missing"); }), kNullPointer},
      {"integer without text", raisedText([&] { cursor.getInt("NoText"); }), kNullPointer},
      {"integer from a word", raisedText([&] { cursor.getInt("Word"); }), kPlain},
      {"integer from blanks", raisedText([&] { cursor.getInt("Blank"); }), kPlain},
      {"double from a word", raisedText([&] { cursor.getDouble("Word"); }), kPlain},
      {"optional double from a word", raisedText([&] { double d; cursor.findDouble("Word", d); }), kPlain},
      {"missing double", raisedText([&] { cursor.getDouble("Missing"); }), kNullPointer},
      {"text without text", raisedText([&] { cursor.getText("NoText"); }), kNullPointer},
      {"missing text element", raisedText([&] { cursor.getTextOrEmpty("Missing"); }), kNullPointer},
      {"string without en", raisedText([&] { cursor.getString("Name"); }), kNullPointer},
      {"missing string", raisedText([&] { cursor.getString("Missing"); }), kNullPointer},
      {"missing multi-language string", raisedText([&] { cursor.getStrings("Missing", string); }), kNullPointer},
      {"missing label", raisedText([&] { cursor.getLabel("Type", Labels::kMapType); }), kNullPointer},
      {"unknown label", raisedText([&] { cursor.getLabel("Kind", Labels::kMapType); }),
       "Invalid label (reflection) [Diffuse..Neon]"},
      {"no label for a value", raisedText([&] { cursor.putLabel("Type", 9, Labels::kMapType); }),
       "No label for the value (9) [Diffuse..Neon]"},
      {"bad identifier", raisedText([&] { cursor.getUUID("Bad.Id"); }), "Invalid hex value"},
      {"missing colour", raisedText([&] { cursor.getColor("Missing"); }), kNullPointer},
      {"colour without B", raisedText([&] { cursor.getColor("Partial"); }), kNullPointer},
      {"old colour with a word", raisedText([&] { cursor.getColor("OldColor"); }), kPlain},
      {"old colour without children", raisedText([&] { cursor.getColor("NoText"); }), kNullPointer},
      {"vector with a word", raisedText([&] { cursor.getVector("Vec"); }), kPlain},
      {"vector without Y", raisedText([&] { cursor.getVector("Flat"); }), kNullPointer},
      {"missing vector", raisedText([&] { cursor.getVector("Missing"); }), kNullPointer},
      {"2D vector without Y", raisedText([&] { cursor.getVector2D("Flat"); }), kNullPointer},
      {"triangle without Pt.2", raisedText([&] { cursor.getTriangle("Tri", points); }), kNullPointer},
      {"matrix of three lines", raisedText([&] { cursor.getMatrix("Three"); }), kNullPointer},
      {"matrix line of three numbers", raisedText([&] { cursor.getMatrix("ShortLine"); }), kAssertion},
      {"matrix line without text", raisedText([&] { cursor.getMatrix("EmptyLine"); }), kNullPointer},
      {"missing matrix", raisedText([&] { cursor.getMatrix("Missing"); }), kNullPointer},
      {"date without Hour", raisedText([&] { cursor.getTime("Date", time); }), kNullPointer},
      {"place without Latitude", raisedText([&] { cursor.getPlace("Where", place); }), kNullPointer},
      {"missing place", raisedText([&] { cursor.getPlace("Missing", place); }), kNullPointer},
      {"float list short of items", raisedText([&] { cursor.getFloats("Fewer"); }), kNullPointer},
      {"float list of negative length", raisedText([&] { cursor.getFloats("Negative"); }),
       "Invalid float list length (-1)"},
      {"float list without length", raisedText([&] { cursor.getFloats("NoLength"); }), kNullPointer},
      {"float from a sign", raisedText([&] { cursor.getFloats("BadFloat"); }), kPlain},
      {"float list of no values", raisedText([&] { cursor.putFloats("F", nullptr, 2); }), kNullPointer},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;

  // A failed date read leaves the record as it was.
  EXPECT_EQ(time.getMonth(), 1);
  // The element holds Month 1 and Minute 1. The month is 1 either way, so it is the minute, still
  // 0, that shows the record was left alone.
  EXPECT_EQ(time.getMinute(), 0);
}

// A client that switched its locale still gets points as decimal separators.
TEST_F(CursorTest, NumbersIgnoreTheClientLocale) {
  // Locale names are spelled differently from system to system, so several are tried and the first
  // one accepted is used.
  const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"};
  const char* found = nullptr;
  for (const char* name : names)
    if (std::setlocale(LC_ALL, name)) {
      found = name;
      break;
    }
  // A setlocale call that fails changes nothing, so there is no locale to restore before skipping.
  if (!found) GTEST_SKIP() << "no locale with a decimal comma is installed";
  // Under such a locale plain printf would write 0,500000, and plain scanf would stop at the point
  // and read 0.
  cursor.putDouble("D", 0.5);
  cursor.putVector("V", COrvVector{1.25, 0, 0});
  double d = cursor.getDouble("D");
  double x = cursor.getVector("V").x;
  std::string text = tree.written();
  // The locale belongs to the whole process, so it is put back before the checks and before later
  // tests run. The reads and the text above had to be taken while it was still switched.
  std::setlocale(LC_ALL, "C");
  EXPECT_NE(text.find("<D>0.500000</D>"), std::string::npos);
  EXPECT_NE(text.find("X=\"1.250000\""), std::string::npos);
  EXPECT_EQ(d, 0.5);
  EXPECT_EQ(x, 1.25);
}

} // namespace
