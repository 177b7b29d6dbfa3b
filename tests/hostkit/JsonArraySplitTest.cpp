// Finding the entries of the root's array without parsing: strings (with
// brackets, quotes and escapes in them) are skipped wherever they fall, so
// that each entry is found whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JsonArraySplit.h"

namespace {

using HostKit::JsonArraySplit;
using HostKit::splitRootArray;

TEST(JsonArraySplit, EntriesAreFoundWholeWhereverTheirStringsAndBracketsFall) {
  const std::vector<std::string> entries = {
      R"({"bodies": [{"vertices": [[0,0,0],[1,0,0]], "polygons": [{"contours": [[0,1]]}]}]})",
      R"({"a]}[{": "x]\"}[{\\", "b": ["[", "]", "{\"}"], "c": {"d": [[[]]]}})",
      R"([1, [2, [3, [4, [5, [6, [7, [8, [9, [10]]]]]]]]]])",
      R"("a string entry ]]}} with \\\" escapes")",
      R"({"long": ")" + std::string(100, 'x') + R"(]", "k": [)" + std::string(40, '[') + std::string(40, ']') + "]}",
      // Strings that start deep inside an entry, after plain numbers, and run on.
      "[[[[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,{\"s\": \"" + std::string(40, 'x') + "]]]\", \"t\": \"[[\"}, [\"]\"]]]]]",
      "[[[[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,\"[" + std::string(17, '}') + "\", \"{{\\\"]]\"]]]]",
      "-1.5e3",
      "null",
      "{}",
  };
  for (size_t shift = 0; shift < 40; ++shift) {
    std::string text = "{\"first\": \"" + std::string(shift, ' ') + "\\\"[\", \"elements\":\n[";
    std::vector<std::pair<size_t, size_t>> expected;
    for (size_t i = 0; i < entries.size(); ++i) {
      text += i ? " ,\n " : " ";
      expected.emplace_back(text.size(), entries[i].size());
      text += entries[i];
    }
    const size_t end = text.size() + 2;
    text += " ], \"last\": {\"x\": [\"]\"]}}";
    JsonArraySplit split;
    ASSERT_TRUE(splitRootArray(text, "elements", 100, split)) << shift;
    EXPECT_EQ(split.entries, expected) << shift;
    EXPECT_EQ(text[split.begin], '[') << shift;
    EXPECT_EQ(split.end, end) << shift;
  }
}

TEST(JsonArraySplit, AnythingButOnePlainArrayMemberIsRefused) {
  JsonArraySplit split;
  EXPECT_TRUE(splitRootArray(R"({"elements": []})", "elements", 10, split));
  EXPECT_TRUE(split.entries.empty());
  const char* refused[] = {
      R"({"elements": [], "elements": []})",             // given twice
      R"({"\u0065lements": []})",                         // written with an escape
      R"({"elements": {}})",                              // not an array
      R"({"elements": [{"a": [1, 2}]})",                   // brackets out of balance
      R"({"elements": [{"a": "]}"])",                       // ends inside an entry
      R"({"elements": [1, 2, 3, 4]})",                     // more entries than the limit
      R"({"elements": [1,, 2]})",
      R"({"other": 1})",
      R"([{"elements": []}])",
  };
  for (const char* text : refused) EXPECT_FALSE(splitRootArray(text, "elements", 3, split)) << text;
}

} // namespace
