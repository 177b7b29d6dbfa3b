/*
 * Turns the host's materials into entries of the legacy property table and notes in
 * state.materialMap which property number each one got. addHostMaterials walks the materials by
 * host index and compares each with earlier ones, first by exactKey and then by sameDoubles. place
 * finds, moves or inserts the property for the number, setSurface fills the node of a new one, and
 * addTexture may put a map node in front. The table is either emptied or left as the template
 * filled it before the loop, because place works on the entries it finds.
 */
#include "LegacyHostMaterials.h"

#include <cmath>
#include <cstring>
#include <strings.h>
#include <unordered_map>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "GSException.h"
#include "SaturatedInt.h"
#include "ComponentAccess.h"
#include "ModelTable.h"

namespace VEL {
namespace {

// The exactly compared part of a material: the name's first 32 bytes and the
// integer fields. Materials are identical only when these are equal, so
// candidates are looked up by them and only their doubles compared.
std::string exactKey(const API_UmatData& m) {
  // strnlen bounds the read for a name that fills all 32 bytes without a terminator. The zero byte
  // then closes the name part, since the name itself can hold none.
  std::string key(m.name, strnlen(m.name, 32));
  key += '\0';
  auto add = [&key](const void* p, std::size_t n) { key.append(static_cast<const char*>(p), n); };
  add(&m.mtype, sizeof m.mtype);
  // Takes seven Int16 fields in one go from transparencyPc on, so these must lie side by side in
  // API_UmatData.
  add(&m.transparencyPc, 7 * sizeof(Int16));
  add(&m.fillIndex, sizeof m.fillIndex);
  add(&m.fillColorIndex, sizeof m.fillColorIndex);
  add(&m.textureFlags, sizeof m.textureFlags);
  add(&m.textureIndex, sizeof m.textureIndex);
  return key;
}

bool sameDoubles(const API_UmatData& a, const API_UmatData& b) {
  // One pointer runs over nine doubles, so the three colour arrays must follow each other without
  // a gap: the first double lies at 88, the ninth at 88 + 8 * 8 = 152.
  const double* colorsA = a.surfaceColor;  // 88 to 152: surface, specular, emission colours
  const double* colorsB = b.surfaceColor;
  for (int i = 0; i < 9; ++i)
    if (std::fabs(colorsA[i] - colorsB[i]) > 0.001) return false;
  const double textureA[3] = {a.textureSizeX, a.textureSizeY, a.textureRotation};
  const double textureB[3] = {b.textureSizeX, b.textureSizeY, b.textureRotation};
  for (int i = 0; i < 3; ++i)
    if (std::fabs(textureA[i] - textureB[i]) > 0.001) return false;
  return true;
}

// The half is added for rounding: 50 percent of a component of 0.8 passes 102.5 to saturatedInt.
Int32 channel(Int16 percent, double component) { return saturatedInt(percent * 0.01 * component * 255.0 + 0.5); }

bool sameName(const char* a, const char* b) { return strncasecmp(a, b, 32) == 0; }

void setSurface(LegacyNode& e, const API_UmatData& m, Int32 format) {
  for (int i = 0; i < 3; ++i) {
    (&e.colors[0].r)[i] = channel(m.diffusePc, m.surfaceColor[i]);
    (&e.colors[1].r)[i] = channel(m.specularPc, m.specularColor[i]);
  }
  e.colors[2] = {0, 0, 0};
  // The cast cuts off the fraction, so 50 percent gives 127. The same number goes into all three
  // channels, which makes the emission grey whatever the host's emission colour is.
  const Int32 emission = static_cast<Int32>(m.emissionPc * 2.55);
  e.colors[3] = {emission, emission, emission};
  e.value1 = m.shininessPc * 0.01;
  e.value2 = 1.0;
  if (format == kFormat30) {
    e.colors[4] = {127, 127, 127};
    // Runs against the host's percentage: a transparency of 0 gives 101, one of 100 gives 1.
    e.lastValue = 101 - m.transparencyPc;
  } else {
    e.colors[4] = {0, 0, 0};
    e.lastValue = 0.0;
  }
}

// Puts material m at table position: a property of the same name there
// stays; one of that name further on is moved there; otherwise a new
// property is inserted there with the material's colours.
void place(LegacyPropertyTable& table, std::size_t position, const API_UmatData& m, Int32 format) {
  std::vector<LegacyProperty>& entries = table.entries;
  char name[32];
  setField(name, m.name);
  if (position < entries.size() && sameName(entries[position].name, name)) return;
  // Only entries behind position are searched, and both the swap and the insertion leave those
  // before it alone, so properties at lower positions are not disturbed.
  for (std::size_t later = position + 1; later < entries.size(); ++later) {
    if (sameName(entries[later].name, name)) {
      std::swap(entries[position], entries[later]);
      return;
    }
  }
  LegacyProperty property;
  setField(property.name, name);
  setField(property.shader, "noshader");
  property.head.reset(new LegacyNode(LegacyNode::Surface));
  setSurface(*property.head, m, format);
  if (position > entries.size()) position = entries.size();
  entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(position), std::move(property));
}

// The folder (with its closing separator) and the file name of a path.
void splitPath(const std::string& path, std::string& folder, std::string& file) {
  std::string::size_type slash = path.find_last_of("/\\");
  folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  file = slash == std::string::npos ? path : path.substr(slash + 1);
}

void addTexture(LegacyExportState& state, LegacyProperty& property, const API_UmatData& m, Int32 material) {
  if (!(state.options.textures & kFromHost)) return;
  if (!(m.textureSizeX > 0 && m.textureSizeY > 0) || m.textureIrregular != 0) return;
  const EXPModelFunctionTable& table = ModelTable::get();
  EXPMaterialRec record{};
  ModelTable::check(table.material->getMaterial(state.model, material, &record));
  table.material->release(record.handle);
  const Int32 u = record.textureIndex;
  // Index 2 selects texturePaths[0] and 5 selects texturePaths[3]; smaller indices and those past
  // the list give no map.
  if (u < 2 || static_cast<std::size_t>(u - 2) >= state.texturePaths.size()) return;
  std::string folder, file;
  splitPath(state.texturePaths[static_cast<std::size_t>(u - 2)].ToStdString(), folder, file);
  const LegacyNode* head = property.head.get();
  // A head map of the same file is kept, so materials that share a property do not each add
  // another map to its chain.
  if (head != nullptr && head->kind == LegacyNode::Map && strcasecmp(head->fileName, file.c_str()) == 0) return;
  std::unique_ptr<LegacyNode> map(new LegacyNode(LegacyNode::Map));
  setField(map->fileName, file.c_str());
  setField(map->folder, folder.c_str());
  map->mapIndex = -1;
  map->rotation = static_cast<float>(m.textureRotation);
  map->sizeX = m.textureSizeX * 100.0;
  map->sizeY = m.textureSizeY * 100.0;
  map->flags = 1 | 2;
  map->mappingKind = 8;
  map->normal = {0, 0, 1};
  map->xAxis = {-1, 0, 0};
  map->yAxis = {0, -1, 0};
  map->repeat[0] = map->repeat[1] = 0.5;
  map->defaultColor = {127, 127, 127};
  map->glossy = 6.0;
  // The old chain must move into the new node first; assigning head before that would destroy it.
  map->next = std::move(property.head);
  property.head = std::move(map);
}

} // namespace

Int32 legacyPropertyLimit(Int32 format) { return format == kFormat30 ? 254 : 65534; }

void addHostMaterials(LegacyExportState& state) {
  Int32 count = 0;
  if (ACAPI_3D_GetNum(API_UmatID, &count) != NoError) throw GS::GeneralException();
  if (count < 0) count = 0;
  LegacyPropertyTable& table = state.properties;
  if (!state.templateProperties) {
    table.entries.clear();
    table.entries.reserve(static_cast<std::size_t>(count) + 1);
    table.present = true;
  }
  // One slot more than there are materials, because host indices start at 1. Deleted materials
  // keep the 0 set here.
  state.materialMap.assign(static_cast<std::size_t>(count) + 1, 0);
  const Int32 format = state.options.format;
  const Int32 limit = legacyPropertyLimit(format);
  ComponentAccess access(true);
  // Earlier materials by their exactly compared part, in host order.
  std::unordered_map<std::string, std::vector<std::pair<Int32, API_UmatData>>> earlier;
  Int32 next = 0;
  for (Int32 f = 1; f <= count; ++f) {
    API_Component3D component{};
    component.header.typeID = API_UmatID;
    component.header.index = f;
    GSErrCode error = ACAPI_3D_GetComponent(&component);
    if (error == APIERR_DELETED) continue;
    if (error != NoError) throw GS::GeneralException();
    const API_UmatData m = component.umat.data;
    std::vector<std::pair<Int32, API_UmatData>>& candidates = earlier[exactKey(m)];
    Int32 same = 0;
    for (const auto& candidate : candidates) {
      if (sameDoubles(candidate.second, m)) {
        same = candidate.first;
        break;
      }
    }
    candidates.push_back({f, m});
    state.materialMap[static_cast<std::size_t>(f)] =
        same >= 2 ? state.materialMap[static_cast<std::size_t>(same)] : ++next;
    // Numbers above the limit go to the last allowed position. An insertion there still lengthens
    // the table, which is how the check after the loop notices the overflow.
    const Int32 p = std::min(state.materialMap[static_cast<std::size_t>(f)], limit);
    place(table, static_cast<std::size_t>(p - 1), m, format);
    // place leaves at least one entry in the table, so size() - 1 cannot wrap around.
    std::size_t at = std::min(static_cast<std::size_t>(p - 1), table.entries.size() - 1);
    addTexture(state, table.entries[at], m, f);
  }
  if (table.entries.size() > static_cast<std::size_t>(limit)) {
    ACAPI_Alert(format == kFormat30 ? kAlertTooManyMaterials30 : kAlertTooManyMaterials);
    table.entries.resize(static_cast<std::size_t>(limit));
  }
}

} // namespace VEL
