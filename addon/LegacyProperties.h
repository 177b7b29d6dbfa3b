// The property table of the legacy database: one property (material) per
// distinct host material or template material, each with a chain of shader
// nodes: "e" the base surface, "m" a texture map, and "c" and "t" (combining
// and transforming nodes that only come from templates). An "m" or "t" node
// is followed by its successor one level deeper, a "c" node by its two
// branches.
#pragma once
#include <memory>
#include <vector>

#include "LegacyScene.h"
#include "LegacyText.h"

namespace VEL {

struct LegacyNode {
  enum Kind { Surface, Map, Combine, Transform };
  explicit LegacyNode(Kind k) : kind(k) {}

  Kind kind;
  // Surface: the five colour triples and the three values.
  LegacyColor colors[5];
  double value1 = 0, value2 = 0, lastValue = 0;
  // Map.
  char fileName[256] = {};
  char folder[256] = {};
  long mapIndex = 0;
  Int32 flags = 0;
  Int32 mappingKind = 0;
  LegacyVector offset, normal, xAxis, yAxis;
  double rotation = 0, sizeX = 0, sizeY = 0, bump = 0;
  double repeat[2] = {0, 0};
  double deltaX = 0, deltaY = 0;
  LegacyColor cutOut1, cutOut2, defaultColor, specular, reflection, transparent;
  double mixValue = 0, glossy = 0;
  // Combine: six vectors, the kind of blend with its tables, the geometry
  // letter ('a', 'b' or 'y'). Transform: three vectors, the size and a table.
  LegacyVector vectors[6];
  bool smoothed = false;
  std::vector<double> tables[3];
  char geometry = 'y';
  double size = 0;
  std::vector<double> table;

  std::unique_ptr<LegacyNode> next;    // Map, Transform: the successor; Combine: the first branch
  std::unique_ptr<LegacyNode> second;  // Combine: the second branch
};

struct LegacyProperty {
  Int32 flags = 0;
  char name[32] = {};
  char shader[36] = {};
  double smoothing = 0, scale = 0;
  std::unique_ptr<LegacyNode> head;
};

struct LegacyPropertyTable {
  bool present = false;
  std::vector<LegacyProperty> entries;
};

// "# Number of property :" with the count, then each property's lines and
// its node chain.
void writeLegacyProperties(LegacyText& out, const LegacyPropertyTable& table);

} // namespace VEL
