// Float tables in the legacy text: read with or without a leading count, written back.
#include <gtest/gtest.h>

#include "CTable.h"
#include "CTokenReader.h"
#include "CWriter.h"
#include "FakeDocument.h"
#include "MemoryStream.h"
#include "ReaderTestSupport.h"

using namespace TdOrv;
using OrvTest::errorOf;
using OrvTest::ReaderOver;

namespace {

TEST(LegacyTable, ReadWithCountAndWriteBack) {
  ReaderOver<CTokenReader> in("3 0.5 # comment\n 2 -1.25 tail");
  CTable table;
  // The earlier size of 7 must give way to the count in the text. Passing -1 makes the reader take
  // that count from the first token, here 3.
  table.setSize(7);
  in.reader.readTable(&table, -1);
  ASSERT_EQ(table.getSize(), 3);
  EXPECT_EQ(table.getValue(0), 0.5f);
  EXPECT_EQ(table.getValue(2), -1.25f);
  OrvTest::MemoryStream out;
  OrvTest::FakeDocument document;
  CWriter writer(&out, &document);
  writer.writeTable(&table, true);
  writer.writeTable(&table, false);
  // A space follows each value and one more closes the table, hence the double spaces. Only the
  // first call writes the count.
  EXPECT_EQ(out.bytes(), "3 0.5 2.0 -1.25  0.5 2.0 -1.25  ");
}

TEST(LegacyTable, GivenCountAndTruncatedInput) {
  ReaderOver<CTokenReader> in("1 2");
  CTable table;
  // With the count given, the first token is already a value.
  in.reader.readTable(&table, 2);
  EXPECT_EQ(table.getSize(), 2);
  ReaderOver<CTokenReader> shortInput("1000000000 1.0");
  CTable untouched;
  untouched.setSize(1);
  // Reading fails at the second value, long before the promised count, and the table must keep its
  // old size of 1.
  EXPECT_EQ(errorOf([&] { shortInput.reader.readTable(&untouched, -1); }), "Error converting token to double!");
  EXPECT_EQ(untouched.getSize(), 1) << "a count the file does not hold leaves the table";
}

TEST(Table, SizeAndBounds) {
  CTable t;
  EXPECT_EQ(t.getSize(), 0);
  t.setSize(2);
  t.setValue(1, 3.5f);
  // Writes outside 0 to size - 1 are dropped, and reads there give 0. Growing keeps old values and
  // fills new ones with 0.
  t.setValue(2, 9.0f);
  t.setValue(-1, 9.0f);
  EXPECT_EQ(t.getValue(1), 3.5f);
  EXPECT_EQ(t.getValue(2), 0.0f);
  EXPECT_EQ(t.getValue(-1), 0.0f);
  t.setSize(4);
  EXPECT_EQ(t.getValue(1), 3.5f);
  EXPECT_EQ(t.getValue(3), 0.0f);
  t.setSize(1);
  EXPECT_EQ(t.getSize(), 1);
  CTable copy(t);
  EXPECT_EQ(copy.getSize(), 1);
}

} // namespace
