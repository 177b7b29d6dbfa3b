// Label tables: the written label of each value, the older second labels,
// and the error texts that name the table's first and last label.
#include <gtest/gtest.h>

#include <string>

#include "NativeTestSupport.h"
#include "OrvLabels.h"

namespace {

using namespace TdOrv;
using OrvTest::raisedText;

// One row per label table. The count covers label entries, not distinct values, so a second label
// for the same value adds to it.
struct TableCase {
  const char* name;
  const OrvLabel* table;
  const char* first;  // first and last label in storage order
  const char* last;
  int pairs;
};

// First and last are positions in the table, not the smallest and largest value: LensFlareType
// ends with Standard, which reads as 0 just like its first label. Adding, removing or moving a
// label means updating its row here.
const TableCase kTables[] = {
    {"BillboardBehaviorKind", Labels::kBillboardBehaviorKind, "Flat", "Multifaces", 3},
    {"BillboardInstanceKind", Labels::kBillboardInstanceKind, "Flat", "Multiface", 3},
    {"BillboardRenderType", Labels::kBillboardRenderType, "Normal", "Display", 2},
    {"LightType", Labels::kLightType, "Point", "Parallel", 3},
    {"ShadowType", Labels::kShadowType, "None", "Soft", 3},
    {"SizeAxis", Labels::kSizeAxis, "XAxis", "ZAxis", 3},
    {"FrequencyType", Labels::kFrequencyType, "OneImage", "Yearly", 3},
    {"FrequencyUnit", Labels::kFrequencyUnit, "FrameRate", "Months", 5},
    {"ParallelViewType", Labels::kParallelViewType, "Front", "Axono", 3},
    {"CameraKeyType", Labels::kCameraKeyType, "Timing", "Target", 5},
    {"Antialias", Labels::kAntialias, "No", "Special", 4},
    {"OutputType", Labels::kOutputType, "CmpPict", "Tiff", 14},
    {"BackgroundImageType", Labels::kBackgroundImageType, "None", "QTVRCubic", 5},
    {"BackgroundColorType", Labels::kBackgroundColorType, "None", "Graduated.Line", 4},
    {"DepthOfFieldType", Labels::kDepthOfFieldType, "FromPoint", "FromDistance", 4},
    {"LensFlareType", Labels::kLensFlareType, "LensFlare1", "Standard", 5},
    {"Placement", Labels::kPlacement, "Perpendicular", "Vertical", 2},
    {"ModelOrigin", Labels::kModelOrigin, "Uninitialized", "CenterXY", 4},
    {"NodeType", Labels::kNodeType, "Root", "Custom", 8},
    {"Projection", Labels::kProjection, "Planetary", "Mapping.UV", 7},
    {"MapType", Labels::kMapType, "Diffuse", "Neon", 9},
    {"ChessGeometry", Labels::kChessGeometry, "Cylinder", "Cube", 3},
    {"PlantType", Labels::kPlantType, "Tree", "Undefined", 9},
    {"PlantColor", Labels::kPlantColor, "Undefined", "Orange", 10},
};

// Every label reads as its value, every value writes its first label, and an
// unknown label or value gets the error text with the table's bounds.
TEST(Labels, EveryTableReadsAndWritesItsPairs) {
  for (const TableCase& c : kTables) {
    // Adds the table's name to each failure message; without it a failure in this loop would not
    // show which table it came from.
    SCOPED_TRACE(c.name);
    int pairs = 0;
    // A table has no stored length; an entry with a null label ends it.
    for (const OrvLabel* entry = c.table; entry->label; ++entry, ++pairs) {
      EXPECT_EQ(valueOfLabel(c.table, entry->label), entry->value) << entry->label;
      // Finds the first entry with the same value, which is the label that gets written. The
      // search needs no end check because the current entry itself matches at the latest. For
      // Standard, value 0, it stops at LensFlare1.
      const OrvLabel* first = c.table;
      while (first->value != entry->value) ++first;
      EXPECT_STREQ(labelOf(c.table, entry->value), first->label);
    }
    EXPECT_EQ(pairs, c.pairs);
    EXPECT_EQ(raisedText([&] { valueOfLabel(c.table, "Nothing"); }),
              std::string("Invalid label (Nothing) [") + c.first + ".." + c.last + "]");
    // 99 has to stay unused in every table, or this call would return a label instead of raising.
    EXPECT_EQ(raisedText([&] { labelOf(c.table, 99); }),
              std::string("No label for the value (99) [") + c.first + ".." + c.last + "]");
  }
}

// Reading a second label and writing its value changes the text: "Refletion" reads as 4, and 4 is
// written as "Reflection".
TEST(Labels, SecondLabelsAreReadButNotWritten) {
  EXPECT_STREQ(labelOf(Labels::kMapType, 4), "Reflection");
  EXPECT_EQ(valueOfLabel(Labels::kMapType, "Refletion"), 4);
  EXPECT_EQ(valueOfLabel(Labels::kMapType, "Environment"), 5);
  EXPECT_STREQ(labelOf(Labels::kLensFlareType, 0), "LensFlare1");
  EXPECT_EQ(valueOfLabel(Labels::kLensFlareType, "Standard"), 0);
  // Values need not start at 0; the plant colours have a label for -1.
  EXPECT_STREQ(labelOf(Labels::kPlantColor, -1), "Undefined");
  EXPECT_STREQ(labelOf(Labels::kPlantType, 5), "PalmTree");
  EXPECT_EQ(valueOfLabel(Labels::kBackgroundImageType, "3D"), 2);
}

TEST(Labels, ErrorTexts) {
  // The texts are raised while the array is built. They show that labels are case-sensitive, that
  // 0 is not a map type, and that an empty label is an ordinary unknown one, while a null label
  // gets the pointer error instead.
  struct {
    const char* what;
    std::string text;
    const char* expected;
  } cases[] = {
      {"lowercase map label", raisedText([] { valueOfLabel(Labels::kMapType, "reflection"); }),
       "Invalid label (reflection) [Diffuse..Neon]"},
      {"map type 0", raisedText([] { labelOf(Labels::kMapType, 0); }), "No label for the value (0) [Diffuse..Neon]"},
      {"plant colour", raisedText([] { labelOf(Labels::kPlantColor, -2); }),
       "No label for the value (-2) [Undefined..Orange]"},
      {"plant type", raisedText([] { valueOfLabel(Labels::kPlantType, "Rose"); }),
       "Invalid label (Rose) [Tree..Undefined]"},
      {"empty label", raisedText([] { valueOfLabel(Labels::kLightType, ""); }), "Invalid label () [Point..Parallel]"},
      {"no text", raisedText([] { valueOfLabel(Labels::kLightType, nullptr); }), "exception (pointer is NULL)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

// A label text from a file can be of any length; the message is cut to its buffer.
TEST(Labels, LongInvalidLabelIsCut) {
  // Far longer than the message can hold, so the closing part with the table's bounds is lost as
  // well.
  std::string label(5000, 'x');
  std::string text = raisedText([&] { valueOfLabel(Labels::kLightType, label.c_str()); });
  // 2047 characters and the terminator fill 2048 bytes. The opening takes 15 of them, which leaves
  // 2032 characters of the label.
  EXPECT_EQ(text.size(), 2047u);
  EXPECT_EQ(text.compare(0, 15, "Invalid label (", 15), 0);
}

} // namespace
