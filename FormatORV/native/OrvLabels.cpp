/*
 * Maps enumeration values to the label texts of the format and back. Each table is a plain array
 * closed by an entry with a null label, and both lookups walk it from the start until a match or
 * that entry. Table order therefore matters twice: the first entry with a value supplies the label
 * that is written, and the first and last labels appear in the error texts. The tables are
 * constant, so lookups share no changing state.
 */
#include "OrvLabels.h"

#include <cstring>

#include "OrvRaise.h"

namespace TdOrv {
namespace Labels {

// The closing entry's 0 is not a value of the table, since the loops stop on its null label. This
// table spells "Multifaces" where the next one has "Multiface"; the comparison is exact, so the
// two are not interchangeable.
const OrvLabel kBillboardBehaviorKind[] = {{"Flat", 0}, {"Uniface", 1}, {"Multifaces", 2}, {nullptr, 0}};
const OrvLabel kBillboardInstanceKind[] = {{"Flat", 0}, {"Uniface", 1}, {"Multiface", 2}, {nullptr, 0}};
const OrvLabel kBillboardRenderType[] = {{"Normal", 0}, {"Display", 1}, {nullptr, 0}};
const OrvLabel kLightType[] = {{"Point", 0}, {"Spot", 1}, {"Parallel", 2}, {nullptr, 0}};
const OrvLabel kShadowType[] = {{"None", 0}, {"Traced", 1}, {"Soft", 2}, {nullptr, 0}};
const OrvLabel kSizeAxis[] = {{"XAxis", 0}, {"YAxis", 1}, {"ZAxis", 2}, {nullptr, 0}};
const OrvLabel kFrequencyType[] = {{"OneImage", 0}, {"Daily", 1}, {"Yearly", 2}, {nullptr, 0}};
const OrvLabel kFrequencyUnit[] = {{"FrameRate", 0}, {"Minutes", 1}, {"Hours", 2},
                                   {"Days", 3},      {"Months", 4},  {nullptr, 0}};
const OrvLabel kParallelViewType[] = {{"Front", 0}, {"Plan", 1}, {"Axono", 2}, {nullptr, 0}};
const OrvLabel kCameraKeyType[] = {{"Timing", 0}, {"Path", 1},   {"Local", 2},
                                   {"Global", 3}, {"Target", 4}, {nullptr, 0}};
const OrvLabel kAntialias[] = {{"No", 0}, {"Good", 1}, {"Excellent", 2}, {"Special", 3}, {nullptr, 0}};
const OrvLabel kOutputType[] = {{"CmpPict", 0},  {"Pict", 1},    {"CmpTGA", 2},     {"TGA", 3},
                                {"BMP", 4},      {"JPEG", 5},    {"CmpQTime", 6},   {"QTime", 7},
                                {"CmpVRQTime", 8}, {"VRQTime", 9}, {"Real", 10},    {"AVI", 11},
                                {"Epix", 12},    {"Tiff", 13},   {nullptr, 0}};
const OrvLabel kBackgroundImageType[] = {{"None", 0},  {"Stretched", 1}, {"3D", 2},
                                         {"Motif", 3}, {"QTVRCubic", 4}, {nullptr, 0}};
const OrvLabel kBackgroundColorType[] = {
    {"None", 0}, {"Uniform", 1}, {"Graduated", 2}, {"Graduated.Line", 3}, {nullptr, 0}};
const OrvLabel kDepthOfFieldType[] = {
    {"FromPoint", 0}, {"FromTarget", 1}, {"FromInfinity", 2}, {"FromDistance", 3}, {nullptr, 0}};
// "Standard" is a second label for 0. Reading accepts it, but writing 0 gives "LensFlare1", which
// comes first; moving "Standard" to the front would change what is written.
const OrvLabel kLensFlareType[] = {{"LensFlare1", 0}, {"LensFlare2", 1}, {"Halo1", 2},
                                   {"Halo2", 3},      {"Standard", 0},   {nullptr, 0}};
// "Vertical" is 1 here but 2 in kProjection, so a label has a meaning only together with its
// table.
const OrvLabel kPlacement[] = {{"Perpendicular", 0}, {"Vertical", 1}, {nullptr, 0}};
const OrvLabel kModelOrigin[] = {
    {"Uninitialized", 0}, {"CenterXYBottom", 1}, {"CenterXYTop", 2}, {"CenterXY", 3}, {nullptr, 0}};
const OrvLabel kNodeType[] = {{"Root", 0},  {"Chess", 1},   {"Mapping", 2}, {"Turbulence", 3}, {"Leaf", 4},
                              {"Fresnel", 5}, {"Glazing", 6}, {"Custom", 7},  {nullptr, 0}};
const OrvLabel kProjection[] = {{"Planetary", 0},     {"Orthogonal", 1},    {"Vertical", 2},
                                {"Spherical", 3},     {"Y.Cylindrical", 4}, {"X.Cylindrical", 5},
                                {"Mapping.UV", 6},    {nullptr, 0}};
// "Refletion" is the misspelling of older files.
const OrvLabel kMapType[] = {{"Diffuse", 1},     {"Specular", 2}, {"Glossy", 3},
                             {"Reflection", 4},  {"Refletion", 4}, {"Environment", 5},
                             {"Alpha", 6},       {"Bump", 7},     {"Neon", 8},
                             {nullptr, 0}};
const OrvLabel kChessGeometry[] = {{"Cylinder", 0}, {"Sphere", 1}, {"Cube", 2}, {nullptr, 0}};
// The plant tables keep the order of the plant library, which the error texts show.
const OrvLabel kPlantType[] = {{"Tree", 1},     {"Flower", 2}, {"Bushes", 3},     {"PottedPlant", 4},
                               {"Cactus", 6},   {"Fern", 8},   {"WaterPlant", 7}, {"PalmTree", 5},
                               {"Undefined", 0}, {nullptr, 0}};
// Values start at -1 and are not in order, so an entry's position says nothing about its value and
// the table must be searched, not indexed.
const OrvLabel kPlantColor[] = {{"Undefined", -1}, {"White", 0},  {"DarkBlue", 6}, {"LightBlue", 5},
                                {"Yellow", 7},     {"Brown", 8},  {"Purple", 4},   {"Red", 1},
                                {"Rose", 3},       {"Orange", 2}, {nullptr, 0}};

} // namespace Labels

namespace {
// An empty table gives "" so that the error text has a string to print.
const char* firstLabel(const OrvLabel* table) { return table->label ? table->label : ""; }

const char* lastLabel(const OrvLabel* table) {
  const char* last = "";
  for (; table->label; ++table) last = table->label;
  return last;
}
} // namespace

// Gives a pointer to a constant label and does not return null: a value without an entry raises.
// For 5 in kShadowType the text is "No label for the value (5) [None..Soft]".
const char* labelOf(const OrvLabel* table, int value) {
  for (const OrvLabel* entry = table; entry->label; ++entry)
    if (entry->value == value) return entry->label;
  raiseFormatted("No label for the value (%d) [%s..%s]", value, firstLabel(table), lastLabel(table));
}

int valueOfLabel(const OrvLabel* table, const char* text) {
  // Must come before the loop, as strcmp may not be given a null pointer.
  if (!text) raiseNullPointer(nullptr);
  for (const OrvLabel* entry = table; entry->label; ++entry)
    if (std::strcmp(entry->label, text) == 0) return entry->value;
  // Reached when no label matches exactly, case included: "spot" in kLightType gives "Invalid
  // label (spot) [Point..Parallel]". An empty text ends here too, since none of the tables has an
  // empty label.
  raiseFormatted("Invalid label (%s) [%s..%s]", text, firstLabel(table), lastLabel(table));
}

} // namespace TdOrv
