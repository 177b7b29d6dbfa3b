/*
 * Writes the property table as text: a count, then for each entry three lines starting with # and
 * its chain of nodes, one node per line. writeLegacyProperties hands each head to writeNode, which
 * follows single successors in a loop and recurses only into the first branch of a combining node.
 * The tokens and their order mirror what LegacyTemplateDatabase.cpp parses, so a change here
 * usually needs one there.
 */
#include "LegacyProperties.h"

#include <string>

namespace VEL {
namespace {

void rgb(LegacyText& out, const LegacyColor& c) { out.triple(c.r, c.g, c.b); }
void vec(LegacyText& out, const LegacyVector& v) { out.vector(v.x, v.y, v.z); }
const char* yesNo(bool yes) { return yes ? "Y " : "N  "; }

// The bits are tested in a fixed order and the first match wins, so 3 gives C. Zero gives P, which
// the template reader turns back into 0.
const char* mappingLetter(Int32 kind) {
  if (kind & 1) return "C  ";
  if (kind & 2) return "D  ";
  if (kind & 4) return "S  ";
  if (kind & 0x20) return "Q  ";
  if (kind & 0x10) return "M  ";
  return "P  ";
}

// Writes no count; where the text needs one, the caller writes it first, as the Transform case
// does.
void values(LegacyText& out, const std::vector<double>& list) {
  for (double v : list) out.real(v);
}

void writeNode(LegacyText& out, const LegacyNode* node, int depth) {
  // Successors continue the loop one level deeper; a combining node's first branch recurses.
  for (; node != nullptr; ++depth) {
    out.text(std::string(static_cast<std::size_t>(5 * depth), ' ').c_str());
    switch (node->kind) {
      case LegacyNode::Surface:
        out.text("e     ");
        for (int i = 0; i < 4; ++i) rgb(out, node->colors[i]);
        out.real(node->value1);
        out.real(node->value2);
        rgb(out, node->colors[4]);
        out.real(node->lastValue);
        // These two closing numbers are constants, not node data; readSurface skips them with the
        // rest of the line.
        out.real(1);
        out.integer(0);
        out.text("\n");
        return;
      case LegacyNode::Map: {
        const Int32 f = node->flags;
        out.text("m     ");
        out.printf("\"%s\" ", LegacyText::quoted(node->fileName).c_str());
        out.printf("\"%s\" ", LegacyText::quoted(node->folder).c_str());
        out.printf("%ld   ", node->mapIndex);
        // K and the V value further down exclude each other: a map with bit 0x100 has no mix value
        // in the text.
        if (f & 0x100) out.text("K ");
        vec(out, node->offset);
        vec(out, node->normal);
        vec(out, node->xAxis);
        vec(out, node->yAxis);
        out.real(node->rotation);
        out.real(node->sizeX);
        out.real(node->sizeY);
        out.real(node->bump);
        out.real(node->repeat[0]);
        out.real(node->repeat[1]);
        if (f & 1) {
          out.text("X ");
          out.real(node->deltaX);
        } else {
          out.text("N  ");
        }
        if (f & 2) {
          out.text("Y ");
          out.real(node->deltaY);
        } else {
          out.text("N  ");
        }
        out.text("C ");
        rgb(out, node->cutOut1);
        out.text(yesNo(f & 0x200));
        rgb(out, node->cutOut2);
        out.text(yesNo(f & 0x400));
        out.text(yesNo(f & 0x800));
        // This bit has the opposite sense to its neighbours: set writes N, clear writes Y.
        out.text((f & 4) ? "N  " : "Y  ");
        out.text((f & 8) ? "Y  " : "N  ");
        out.text(mappingLetter(node->mappingKind));
        out.text((f & 0x20) ? "P  " : "N  ");
        if (f & 0x80) out.text("I  ");
        rgb(out, node->defaultColor);
        if (!(f & 0x100)) out.printf("V %f   ", node->mixValue);
        rgb(out, node->specular);
        rgb(out, node->reflection);
        rgb(out, node->transparent);
        out.real(node->glossy);
        out.text("\n");
        node = node->next.get();
        break;
      }
      case LegacyNode::Combine: {
        out.text("c     ");
        for (const LegacyVector& v : node->vectors) vec(out, v);
        out.text(node->smoothed ? " Smoothed " : " Boolean ");
        for (const std::vector<double>& t : node->tables) values(out, t);
        out.text(" S");
        out.text(node->geometry == 'a' ? " a" : node->geometry == 'b' ? " b" : " y");
        out.text("\n");
        // Both branches land on the same level: for a node at depth 1 the recursion starts at 2,
        // and the loop's own increment brings the second branch to 2 as well. The reader expects
        // the first branch first.
        writeNode(out, node->next.get(), depth + 1);
        node = node->second.get();
        break;
      }
      case LegacyNode::Transform:
        out.text("t     ");
        for (int i = 0; i < 3; ++i) vec(out, node->vectors[i]);
        out.real(node->size);
        out.integer(static_cast<Int32>(node->table.size()));
        values(out, node->table);
        out.text("\n");
        node = node->next.get();
        break;
    }
  }
}

} // namespace

void writeLegacyProperties(LegacyText& out, const LegacyPropertyTable& table) {
  out.text("########################################################\n");
  // The present flag is not consulted; an empty table still writes its count of 0.
  out.printf("# Number of property :\n%d\n", static_cast<Int32>(table.entries.size()));
  for (const LegacyProperty& p : table.entries) {
    out.printf("##-P %d %f %f\n", p.flags, p.smoothing, p.scale);
    out.printf("##-S \"%s\"\n", LegacyText::quoted(p.shader).c_str());
    out.printf("#\"%s\"\n", LegacyText::quoted(LegacyText::oneLine(p.name).c_str()).c_str());
    writeNode(out, p.head.get(), 0);
  }
  out.text("\n");
}

} // namespace VEL
