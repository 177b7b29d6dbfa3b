/*
 * Parses the template's database text into the property table and the light list, reading forward
 * through one LegacyTemplateReader. Properties come first, each a group of lines starting with #
 * and a chain of nodes that readNode builds by recursion. The geometry behind them is read only to
 * be passed over, because the lights come after it. Each public function starts again from the top
 * of the file, but the helpers depend on the position the previous one left.
 */
#include "LegacyTemplateDatabase.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace VEL {
namespace {

constexpr Int32 kMaxProperties = 65536;
constexpr double kPi = 3.14159265358979323846;
// Node chains deeper than this are not followed (a damaged file).
constexpr int kMaxDepth = 64;

// Blanks are trimmed first so that the quotes stand at the very ends; then a single pair is
// removed. A lone quote is kept.
std::string unquoted(std::string text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  std::size_t start = 0;
  while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  text.erase(0, start);
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  return text;
}

bool letter(const std::string& word, char c) { return !word.empty() && word[0] == c; }

std::unique_ptr<LegacyNode> readNode(LegacyTemplateReader& in, bool withMaps, int depth);

void readSurface(LegacyTemplateReader& in, LegacyNode& node) {
  for (int i = 0; i < 4; ++i) node.colors[i] = in.color();
  node.value1 = in.real();
  node.value2 = in.real();
  // The fifth triple and the last value are optional and stay zero when absent. The line end is
  // checked first so that a number further down is not taken for them.
  if (in.peekOnLine() != '\n' && in.peekOnLine() != -1 && in.numberFollows()) {
    node.colors[4] = in.color();
    node.lastValue = in.real();
  }
  in.skipLine();
}

void readMap(LegacyTemplateReader& in, LegacyNode& node) {
  std::string first = in.word();
  if (in.peek() == '"') {
    setField(node.fileName, first.c_str());
    setField(node.folder, in.word().c_str());
    if (in.peek() != 'K') node.mapIndex = in.integer();
  } else {
    setField(node.fileName, first.c_str());
  }
  if (in.peek() == 'K') {
    in.get();
    node.flags |= 0x100;
  }
  node.offset = in.vector();
  node.normal = in.vector();
  node.xAxis = in.vector();
  node.yAxis = in.vector();
  node.rotation = in.real();
  node.sizeX = in.real();
  node.sizeY = in.real();
  node.bump = in.real();
  if (in.numberFollows()) {
    node.repeat[0] = in.real();
    node.repeat[1] = in.real();
  }
  if (letter(in.word(), 'X')) {
    node.flags |= 1;
    node.deltaX = in.real();
  }
  if (letter(in.word(), 'Y')) {
    node.flags |= 2;
    node.deltaY = in.real();
  }
  std::string cut = in.word();
  // Two forms are accepted. C has two triples, each with its Y or N, and one more Y or N, as the
  // writer produces. T has one triple and perhaps a second; with just one, the second is a copy of
  // the first and bits 0x400 and 0x800 stay clear.
  if (letter(cut, 'C')) {
    node.cutOut1 = in.color();
    if (letter(in.word(), 'Y')) node.flags |= 0x200;
    node.cutOut2 = in.color();
    if (letter(in.word(), 'Y')) node.flags |= 0x400;
    if (letter(in.word(), 'Y')) node.flags |= 0x800;
  } else if (letter(cut, 'T')) {
    node.flags |= 0x200;
    node.cutOut1 = in.color();
    if (in.numberFollows()) {
      node.cutOut2 = in.color();
      node.flags |= 0x400 | 0x800;
    } else {
      node.cutOut2 = node.cutOut1;
    }
  }
  if (letter(in.word(), 'N')) node.flags |= 4;
  if (letter(in.word(), 'Y')) node.flags |= 8;
  std::string projection = in.word();
  const char p = projection.empty() ? 'P' : projection[0];
  node.mappingKind = p == 'C' ? 1 : p == 'D' ? 2 : p == 'S' ? 4 : p == 'Q' ? 0x20 : p == 'M' ? 0x10 : 0;
  if (letter(in.word(), 'P')) node.flags |= 0x20;
  if (in.peek() == 'I') {
    in.get();
    node.flags |= 0x80;
  }
  node.defaultColor = in.color();
  if (in.peek() == 'V') {
    in.get();
    node.mixValue = in.real();
  } else {
    node.mixValue = 1;
  }
  node.specular = in.color();
  node.reflection = in.color();
  node.transparent = in.color();
  node.glossy = in.real();
  in.skipLine();
}

// Stops at the first token that is not a number, so a short table is accepted and the text after
// it is left for the caller.
void readTable(LegacyTemplateReader& in, std::vector<double>& table, std::size_t count) {
  for (std::size_t i = 0; i < count && in.numberFollows(); ++i) table.push_back(in.real());
}

void readCombine(LegacyTemplateReader& in, LegacyNode& node) {
  for (LegacyVector& v : node.vectors) v = in.vector();
  std::string blend = in.word();
  node.smoothed = blend == "Smoothed";
  // The tables have no counts in the text, so they fill in turn: a run of 30 numbers gives 25, 5
  // and 0.
  for (std::vector<double>& t : node.tables) readTable(in, t, 25);
  std::string w = in.word();
  if (w == "S") w = in.word();
  node.geometry = w == "a" ? 'a' : w == "b" ? 'b' : 'y';
  in.skipLine();
}

void readTransform(LegacyTemplateReader& in, LegacyNode& node) {
  for (int i = 0; i < 3; ++i) node.vectors[i] = in.vector();
  node.size = in.real();
  if (in.numberFollows()) {
    Int32 count = in.integer();
    // A count outside 1 to 4096 leaves the table empty, and skipLine drops the numbers that stand
    // there.
    if (count > 0 && count <= 4096) readTable(in, node.table, static_cast<std::size_t>(count));
  }
  in.skipLine();
}

std::unique_ptr<LegacyNode> readNode(LegacyTemplateReader& in, bool withMaps, int depth) {
  // Depth starts at 0, so levels 0 to 64 are read; beyond that the branch is simply null.
  if (depth > kMaxDepth || in.atEnd()) return nullptr;
  const int c = in.get();
  switch (c) {
    case 'm': {
      auto node = std::make_unique<LegacyNode>(LegacyNode::Map);
      readMap(in, *node);
      node->next = readNode(in, withMaps, depth + 1);
      // The map has to be parsed even when unwanted, since its successor follows it in the text.
      // Without maps the successor takes its place, except that a K map (bit 0x100) is kept.
      if (!withMaps && !(node->flags & 0x100)) return std::move(node->next);
      return node;
    }
    case 'c': {
      auto node = std::make_unique<LegacyNode>(LegacyNode::Combine);
      readCombine(in, *node);
      node->next = readNode(in, withMaps, depth + 1);
      node->second = readNode(in, withMaps, depth + 1);
      return node;
    }
    case 't': {
      auto node = std::make_unique<LegacyNode>(LegacyNode::Transform);
      readTransform(in, *node);
      node->next = readNode(in, withMaps, depth + 1);
      return node;
    }
    case 'e':
      break;
    default:
      // A node without a known letter is read as a surface, so its first character has to go back.
      in.unget(c);
  }
  auto node = std::make_unique<LegacyNode>(LegacyNode::Surface);
  readSurface(in, *node);
  return node;
}

void readProperty(LegacyTemplateReader& in, LegacyProperty& p, Int32 position, bool withMaps) {
  p.flags = 0;
  p.smoothing = -1.0;
  p.scale = 1.0;
  std::string name;
  while (in.peekPastBlanks() == '#') {
    in.get();
    const std::string line = in.line();
    // The first # is already consumed, so a "##-P" line is seen here as "#-P". A line with neither
    // mark is the name, and the last one wins.
    if (line.compare(0, 3, "#-P") == 0) {
      double smoothing = -1, scale = 1;
      int flags = 0;
      const int got = std::sscanf(line.c_str() + 3, "%d %lf %lf", &flags, &smoothing, &scale);
      // Bits 0x100 and 0x80 are not taken from the template: 0x185 becomes 5. The tests on got
      // keep the defaults for missing fields, and the fabs tests also refuse a NaN.
      if (got >= 1) p.flags = flags & ~(0x100 | 0x80);
      if (got >= 2 && std::fabs(smoothing) < 1e15) p.smoothing = smoothing;
      if (got >= 3 && std::fabs(scale) < 1e15) p.scale = scale;
    } else if (line.compare(0, 3, "#-S") == 0) {
      std::string shader = unquoted(line.substr(3));
      if (shader.size() > 32) shader.resize(32);
      setField(p.shader, shader.c_str());
    } else {
      name = unquoted(line);
    }
  }
  if (name.empty()) {
    char fallback[32];
    std::snprintf(fallback, sizeof fallback, "PROPERTY # %d%c", static_cast<int>(position), 'a');
    name = fallback;
  }
  setField(p.name, name.c_str());
  p.head = readNode(in, withMaps, 0);
}

void skipPolygons(LegacyTemplateReader& in) {
  Int32 count = in.integer();
  for (Int32 i = 0; i < count; ++i) {
    const int c = in.peek();
    if (c != 'H' && c != 'h' && c != 'O' && c != 'o' && c != 'P' && c != 'p') return;
    in.get();
    in.integer();
    Int32 contours = (c == 'H' || c == 'h') ? in.integer() : 1;
    for (Int32 k = 0; k < contours && !in.atEnd(); ++k) {
      Int32 vertices = in.integer();
      for (Int32 v = 0; v < vertices && !in.atEnd(); ++v) {
        while (in.peek() == 'I' || in.peek() == 'M') {
          if (in.get() == 'M') {
            in.real();
            in.real();
          }
        }
        in.integer();
      }
    }
  }
}

bool fieldLetter(int c) { return std::strchr("WDNRSHPZOFG", c) != nullptr && c != 0; }

void readLight(LegacyTemplateReader& in, LegacyLight& l, Int32 position, Int32 versionCode) {
  std::string name;
  while (in.peekPastBlanks() == '#') {
    in.get();
    std::string line = unquoted(in.line());
    if (!line.empty()) name = line;
  }
  if (name.empty()) {
    char fallback[24];
    std::snprintf(fallback, sizeof fallback, "light #%d", static_cast<int>(position));
    name = fallback;
  }
  setField(l.name, name.c_str());
  l.power = 0.8;
  l.position = in.vector();
  l.color = in.color();
  l.kind = kLegacyPoint;
  int next = in.peekOnLine();
  // Without a target the light stays a point. With one, the cone picks the kind: negative is a
  // heliodon, 0 a parallel light that then gets cone 20, and 45 a spot. This must precede the
  // fields, because W and D depend on the kind.
  if (next != '\n' && next != -1 && !fieldLetter(next)) {
    l.target = in.vector();
    l.cone = in.bounded(-1, 180);
    l.sharpness = in.bounded(0, 1);
    if (l.cone < 0) {
      l.kind = kLegacyHeliodon;
      l.cone = 0;
    } else if (l.cone > 0) {
      l.kind = kLegacySpot;
    } else {
      l.kind = kLegacyParallel;
      l.cone = 20;
      l.sharpness = 0.5;
    }
  } else {
    l.target = LegacyVector{};
    l.cone = 20;
    l.sharpness = 0.5;
  }
  l.cosCone = std::cos(l.cone * kPi / 180.0);
  l.power = 1;
  l.shadowPower = 0.8;
  l.h2 = 10;
  l.zReal = 0.3;
  l.gPower = 0.5;
  bool onOff = false, gSeen = false;
  for (next = in.peekOnLine(); next != '\n' && next != -1 && fieldLetter(next); next = in.peekOnLine()) {
    in.get();
    switch (next) {
      case 'W':
        l.power = l.kind == kLegacyParallel ? in.bounded(0, 100) : in.bounded(0, 5000);
        // Below version code 40, powers outside 0.5 to 1 are mapped into that range: a parallel
        // light of 60 gives 0.8, another kind of light with 2000 gives 0.7.
        if (versionCode < 40 && (l.power < 0.5 || l.power > 1))
          l.power = l.kind == kLegacyParallel ? l.power * 0.005 + 0.5 : l.power * 0.0001 + 0.5;
        break;
      case 'D':
        l.nearDistance = in.real();
        l.farDistance = in.real();
        if (l.farDistance < l.nearDistance) std::swap(l.nearDistance, l.farDistance);
        if ((l.kind == kLegacyPoint || l.kind == kLegacySpot) && l.farDistance > 0) l.flags |= 0x20;
        break;
      case 'R': l.shadowKind = 1; break;
      case 'S': l.shadowKind = 2; break;
      case 'N': l.shadowKind = 0; break;
      case 'H':
        l.h1 = in.real();
        l.h2 = in.real();
        l.flags |= 0x40;
        break;
      case 'P':
        l.shadowPower = in.bounded(0, 1);
        l.flags |= kLegacyShadowPower;
        break;
      case 'Z':
        l.zInteger = in.boundedInteger(0, 13);
        l.zReal = in.bounded(0, 1);
        break;
      case 'O':
        l.flags |= kLegacyOn;
        onOff = true;
        break;
      case 'F':
        l.flags &= static_cast<UInt8>(~kLegacyOn);
        onOff = true;
        break;
      case 'G':
        l.gOn = static_cast<UInt8>(in.integer());
        l.gPower = in.bounded(0.01, 1);
        l.gQuality = in.boundedInteger(0, 4);
        gSeen = true;
        break;
    }
  }
  if (!onOff) l.flags |= kLegacyOn;
  // Equal components mean a grey, marked by bit 4. Black also switches the light off, even after
  // an explicit O, so this has to follow the on and off handling.
  if (l.color.r == l.color.g && l.color.g == l.color.b) {
    l.flags |= 4;
    if (l.color.r == 0) l.flags &= static_cast<UInt8>(~kLegacyOn);
  }
  // Applies only when no G field was read: the default power 1 stays 1, and 0.5 becomes 3.
  if (!gSeen && versionCode == 40) l.power = 5 - 4 * l.power;
  in.skipLine();
}

} // namespace

Int32 readTemplatePropertyCount(LegacyTemplateReader& in) {
  in.rewind();
  Int32 count = in.integer();
  return count < 0 ? 0 : count;
}

void readTemplateProperties(LegacyTemplateReader& in, LegacyPropertyTable& table, bool withMaps) {
  table.present = true;
  in.rewind();
  const Int32 count = in.integer();
  if (count < 1 || count > kMaxProperties) return;
  for (Int32 i = 1; i <= count && in.peekPastBlanks() != -1; ++i) {
    LegacyProperty p;
    readProperty(in, p, i, withMaps);
    table.entries.push_back(std::move(p));
  }
}

void readTemplateLights(LegacyTemplateReader& in, LegacyLights& lights, Int32 versionCode, bool sun, bool lamps) {
  LegacyPropertyTable skipped;
  // Filled only to move the reader past the properties, then discarded.
  readTemplateProperties(in, skipped, false);
  const Int32 points = in.integer();
  for (Int32 i = 0; i < points && !in.atEnd(); ++i) in.vector();
  in.integer();  // lines
  skipPolygons(in);
  const Int32 count = in.integer();
  // At most the record's capacity is read; the rows' filters apply to what was read.
  const Int32 taken = count < static_cast<Int32>(LegacyLights::kCapacity) ? count : static_cast<Int32>(LegacyLights::kCapacity);
  // The index counts lights in the file, not those kept, so an unnamed third light is "light #3"
  // even if the first two are filtered out.
  for (Int32 i = 1; i <= taken && in.peekPastBlanks() != -1; ++i) {
    LegacyLight light;
    readLight(in, light, i, versionCode);
    const bool isSun = light.kind == kLegacyParallel || light.kind == kLegacyHeliodon;
    // Below version code 35 a heliodon light is dropped even when the sun is wanted.
    if (versionCode < 35 && light.kind == kLegacyHeliodon) continue;
    if (isSun ? !sun : !lamps) continue;
    lights.add(light);
  }
}

} // namespace VEL
