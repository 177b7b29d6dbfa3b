// A cursor reading through its list of children finds what the child list
// itself finds, whatever the order of the questions; numbers read through
// the direct conversion give what scanf gives.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CXMLCursor.h"
#include "NativeTestSupport.h"

namespace {

using namespace TdOrv;
using OrvTest::raisedText;
using TandrelXML::XIXMLElement;

// Children A B A C B D (two of A and B), with a text naming each position.
struct Children : ::testing::Test {
  Children() : cursor(nullptr, tree.top) {
    const char* const names[] = {"A", "B", "A", "C.Long", "B", "D"};
    for (int i = 0; i < 6; ++i) cursor.putText(names[i], std::to_string(i).c_str());
  }
  OrvTest::TestTree tree;
  CXMLCursor cursor;
};

TEST_F(Children, EveryOrderOfQuestionsGetsTheFirstElementOfEachName) {
  const std::vector<std::vector<const char*>> orders = {
      {"A", "B", "C.Long", "D", "E"},
      {"D", "C.Long", "B", "A", "E"},
      {"B", "B", "A", "A", "D", "D"},
      {"C.Long", "A", "C", "C.Lon", "B", "D", "A"},
      {"E", "", "A.", "D", "A"},
  };
  for (const auto& order : orders) {
    const CXMLCursor indexed = cursor.indexed();
    for (const char* name : order) {
      XIXMLElement* expected = cursor.find(name);
      EXPECT_EQ(indexed.find(name), expected) << name;
      if (expected) {
        EXPECT_STREQ(indexed.getText(name), cursor.getText(name)) << name;
      }
    }
  }
}

TEST_F(Children, AddingThroughTheCursorDropsTheList) {
  CXMLCursor indexed = cursor.indexed();
  EXPECT_EQ(indexed.find("E"), nullptr);
  indexed.putText("E", "6");
  EXPECT_STREQ(indexed.getText("E"), "6");
  EXPECT_EQ(indexed.find("E"), cursor.find("E"));
}

const std::string kNoFailure = "(no exception)";

// Texts of the writer's form and others around it: the reader's value, or
// its failure, is scanf's.
TEST(CursorNumbers, DoublesAndIntegersReadAsScanfReadsThem) {
  const char* const texts[] = {"0.500000",  "-2.000000", "  7",      "\t-0.000000", "12345678901234567890.5",
                               "1e3",       "1.5e",      "100ergs",  "+3",         "-",
                               ".5",        "5.",        "0x1A",     "nan",        "inf",
                               "",          " ",         "1 2",      "999999999",  "2147483648",
                               "-2147483649", "1.000000 ", "0.1234567890123456789", "\v4",
                               "123456789.123456", "0.000001", "-99999.999999", "999999999999999",
                               "9999999999999999", "0.30000000000000004", "0.1", "2.675000", "1.0000000000000000000000001"};
  for (const char* text : texts) {
    OrvTest::TestTree tree;
    CXMLCursor cursor(nullptr, tree.top);
    cursor.putText("D", text);

    double scannedDouble = 0;
    const bool doubleScans = std::sscanf(text, "%lf", &scannedDouble) == 1;
    double readDouble = 0;
    const bool doubleReads = raisedText([&] { readDouble = cursor.getDouble("D"); }) == kNoFailure;
    EXPECT_EQ(doubleReads, doubleScans) << '"' << text << '"';
    if (doubleScans && doubleReads) {
      if (scannedDouble != scannedDouble) {
        EXPECT_NE(readDouble, readDouble) << text;
      } else {
        EXPECT_EQ(readDouble, scannedDouble) << '"' << text << '"';
      }
    }

    int scannedInt = 0;
    const bool intScans = std::sscanf(text, "%d", &scannedInt) == 1;
    int readInt = 0;
    const bool intReads = raisedText([&] { readInt = cursor.getInt("D"); }) == kNoFailure;
    EXPECT_EQ(intReads, intScans) << '"' << text << '"';
    if (intScans && intReads) {
      EXPECT_EQ(readInt, scannedInt) << '"' << text << '"';
    }
  }
}

// Many texts of the writer's form and near it, against scanf bit for bit.
TEST(CursorNumbers, WrittenFormsOfManyValuesReadAsScanfReadsThem) {
  std::mt19937_64 random(20270102);
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-8, 16), decimals(0, 12);
  OrvTest::TestTree tree;
  CXMLCursor cursor(nullptr, tree.top);
  XIXMLElement* element = cursor.putText("D", "");
  int mismatches = 0;
  for (int i = 0; i < 20000; ++i) {
    char text[64];
    const double value = mantissa(random) * std::pow(10.0, exponent(random));
    if (i % 2)
      std::snprintf(text, sizeof text, "%lf", value);
    else
      std::snprintf(text, sizeof text, "%.*f", decimals(random), value);
    element->GetData()->SetText(text);
    double scanned = 0;
    ASSERT_EQ(std::sscanf(text, "%lf", &scanned), 1) << text;
#if defined(_WIN32)
    // MinGW's own scanf is off by one unit in the last place for some texts;
    // the Windows runtime rounds correctly, as its strtod does here.
    scanned = std::strtod(text, nullptr);
#endif
    const double read = cursor.getDouble("D");
    if (std::memcmp(&read, &scanned, sizeof read) != 0 && ++mismatches < 5) ADD_FAILURE() << text;
  }
  EXPECT_EQ(mismatches, 0);
}

} // namespace
