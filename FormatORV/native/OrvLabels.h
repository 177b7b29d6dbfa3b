// The label tables of the native format: the names under which enumerated
// values are written as attributes. A table is a list of (label, value) pairs
// ended by an entry with no label. Writing takes the first pair with the
// value, so a value may have a second, older label that is only read.
#pragma once

namespace TdOrv {

struct OrvLabel {
  const char* label;
  int value;
};

namespace Labels {

extern const OrvLabel kBillboardBehaviorKind[];  // Kind of a billboard's Behavior
extern const OrvLabel kBillboardInstanceKind[];  // Kind of a billboard instance
extern const OrvLabel kBillboardRenderType[];    // Render.Type of a billboard instance
extern const OrvLabel kLightType[];              // Type of a light
extern const OrvLabel kShadowType[];             // Shadow.Type of a light
extern const OrvLabel kSizeAxis[];               // SizeAxis of the insertion object
extern const OrvLabel kFrequencyType[];          // Frequency.Type of the heliodon animation
extern const OrvLabel kFrequencyUnit[];          // Frequency.Unit of the heliodon animation
extern const OrvLabel kParallelViewType[];       // PV.Type of a parallel view
extern const OrvLabel kCameraKeyType[];          // Key.Type of a camera key
extern const OrvLabel kAntialias[];              // Antialias of rendering options
extern const OrvLabel kOutputType[];             // Output.Type of rendering options
extern const OrvLabel kBackgroundImageType[];    // Image.Type of the background
extern const OrvLabel kBackgroundColorType[];    // Color.Type of the background
extern const OrvLabel kDepthOfFieldType[];       // Type of the depth of field
extern const OrvLabel kLensFlareType[];          // Type of the lens flare ("Standard" read as 0)
extern const OrvLabel kPlacement[];              // Placement, Placement.Property
extern const OrvLabel kModelOrigin[];            // Model.Origin of the object definition
extern const OrvLabel kNodeType[];               // Type of a shader node
extern const OrvLabel kProjection[];             // Projection of a mapping node
extern const OrvLabel kMapType[];                // Type of a map ("Refletion" read as 4)
extern const OrvLabel kChessGeometry[];          // Geometry of a chess node
extern const OrvLabel kPlantType[];              // Plant.Type of a 3D plant
extern const OrvLabel kPlantColor[];             // Color of a 3D plant setup

} // namespace Labels

// The label written for the value; "No label for the value (%d) [%s..%s]"
// with the table's first and last label when the table has none.
const char* labelOf(const OrvLabel* table, int value);
// The value of the first pair whose label equals the text byte for byte;
// "Invalid label (%s) [%s..%s]" when none does.
int valueOfLabel(const OrvLabel* table, const char* text);

} // namespace TdOrv
