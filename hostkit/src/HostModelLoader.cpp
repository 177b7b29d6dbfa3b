/*
 * Turns host model text into a HostModel, and stores and reloads preference bytes as a small JSON
 * file. The load functions take text from memory, a mapped file, a stream or the importer to
 * loadText, which tries simdjson element by element, then simdjson on the whole text, then
 * nlohmann-json. HostModelWalk reads the members through JsonNode over either parser's values,
 * apart from elements that readPlainElements takes in directly. A wrong value throws with its
 * place in the file, and guarded turns that into an error text. Each attempt fills a model of its
 * own and moves it out at the end, so a failed load leaves the caller's model as it was.
 */
#include "HostModelLoader.h"
#include "HostModelImport.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CodePage1252.h"
#include "HostImageReader.h"
#include "NlohmannJsonValue.h"
#if HOSTKIT_HAVE_SIMDJSON
#include "ElementOnDemandReader.h"
#include "JsonArraySplit.h"
#include "MappedFile.h"
#include "SimdJsonValue.h"
#endif

namespace HostKit {
namespace {

using nlohmann::json;

// Default bound on the length of an array in the file: 16,777,216 entries. arraySize checks it
// before a reader reserves memory by the size or starts to walk the entries.
constexpr Int64 kMaxCount = 1 << 24;
// 67,108,864 pixels, which is exactly 8192 x 8192. Width and height may each go up to 65535, so
// their product needs this bound of its own, and pixel arrays pass it in place of kMaxCount.
constexpr Int64 kMaxPixels = Int64(1) << 26;
// The polygon edges of a body are numbered with Int32.
constexpr size_t kMaxBodyEntries = INT32_MAX;
#if HOSTKIT_HAVE_SIMDJSON
// simdjson may read this many bytes past the end of a text it parses in place. readFile reserves
// them behind the text; without simdjson none are needed.
constexpr size_t kJsonPadding = simdjson::SIMDJSON_PADDING;
#else
constexpr size_t kJsonPadding = 0;
#endif

// Ends the reading of the whole model: nothing in the walk catches the exception, so it reaches
// guarded, which hands its text to the caller as the error.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The members each object of a host model file may have, one a line; any
// other member is refused with its name.
using Keys = std::vector<std::string_view>;

// A member has to be named both here and in its reader: one missing from the list is refused
// before the reader sees it. Presence is noted in 32 bits, so a list longer than 32 names is still
// checked but loses the quick answer for absent members.
const Keys kRootKeys{
    "application",
    "frontWindow",
    "database",
    "projection",
    "photoRender",
    "sun",
    "place",
    "places",
    "materials",
    "textures",
    "elements",
    "lamps",
    "cameraSets",
    "cameras",
    "preferences",
    "modeler",
    "faults",
    "emptySlots",
};
const Keys kApplicationKeys{
    "kind",
    "version",
};
const Keys kProjectionKeys{
    "perspective",
    "eye",
    "target",
    "viewAngle",
    "roll",
};
const Keys kPhotoRenderKeys{
    "method",
    "antialias",
    "shadows",
    "fog",
    "reflections",
    "transparency",
    "sun",
    "lamps",
    "sunShadows",
    "lampShadows",
    "size",
    "skyColor",
    "groundColor",
    "backgroundPicture",
    "useBackgroundPicture",
};
const Keys kSunKeys{
    "color",
    "ambient",
    "intensity",
    "fogColor",
    "fogLevel",
    "azimuth",
    "altitude",
};
const Keys kPlaceKeys{
    "code",
    "daylightSaving",
    "dayOfYear",
    "minutes",
    "north",
};
const Keys kPlacesEntryKeys{
    "code",
    "name",
    "latitude",
    "longitude",
    "timeZone",
};
const Keys kMaterialKeys{
    "name",
    "type",
    "transparency",
    "diffuse",
    "specular",
    "emission",
    "shininess",
    "transparencyAttenuation",
    "emissionAttenuation",
    "surfaceColor",
    "specularColor",
    "emissionColor",
    "fill",
    "fillColor",
    "textureFlags",
    "textureIrregular",
    "textureSize",
    "textureRotation",
    "texture",
};
const Keys kTextureKeys{
    "name",
    "valid",
    "size",
    "file",
    "width",
    "height",
    "pixels",
};
const Keys kElementKeys{
    "bodies",
};
const Keys kBodyKeys{
    "vertices",
    "matrix",
    "polygons",
    "status",
    "edges",
};
// Which of contours and edges is read depends on the body: edges when the body lists its own
// edges, contours otherwise. The one that applies is required.
const Keys kPolygonKeys{
    "contours",
    "edges",
    "material",
    "texture",
    "status",
    "normal",
    "convexParts",
};
const Keys kLampKeys{
    "kind",
    "color",
    "position",
    "direction",
    "cosCone",
    "radius",
    "falloff",
};
const Keys kCameraSetKeys{
    "name",
    "inUse",
    "kind",
    "firstCamera",
};
const Keys kCameraKeys{
    "name",
    "eye",
    "target",
    "roll",
    "viewAngle",
    "next",
    "center",
    "radius",
    "objectViewAngle",
    "horizontalViews",
    "verticalViews",
    "links",
};
const Keys kLinkKeys{
    "target",
    "place",
};
const Keys kPreferencesKeys{
    "version",
    "data",
};
const Keys kModelerKeys{
    "table",
    "sight",
    "model",
    "version",
};

// Members are read through a node that knows its place in the file. The
// place is kept as a link to the parent node and a member name or an index,
// and spelled out only when a message needs it: a large model is walked
// without building a text per value. A node lives no longer than its parent.
// V is the parsed value (NlohmannJsonValue, SimdJsonValue).
template <typename V>
class JsonNode {
public:
  // The root node keeps a pointer to the caller's string, not a copy, so the label has to be a
  // named string that outlives the node and its children.
  JsonNode(V value, const std::string& where) : mValue(value), mLabel(&where) {}

  // Climbs the parent links to the root and appends one step per level on the way back, giving for
  // instance host model.elements[3].bodies[0].matrix.
  std::string where() const {
    if (!mParent) return *mLabel;
    std::string place = mParent->where();
    if (mKey) return place + "." + mKey;
    return place + "[" + std::to_string(mIndex) + "]";
  }
  const V& value() const { return mValue; }
  bool isNull() const { return mValue.isNull(); }
  // A member that is present, null included: a null member is a wrongly typed value, not a default.
  bool has(const char* key) const {
    V found;
    return find(key, found);
  }
  // The member named key, if there is one (as has(key)).
  bool member(const char* key, std::optional<JsonNode>& out) const {
    // Finds and fetches in one search, where has() followed by operator[] takes two.
    V found;
    if (!find(key, found)) return false;
    // The constructor used here is private, so std::optional cannot call it itself; the node is
    // built here and then moved in.
    out.emplace(JsonNode(found, this, key, 0));
    return true;
  }
  JsonNode operator[](const char* key) const {
    V found;
    if (!find(key, found)) fail(where(), std::string("member \"") + key + "\" is missing");
    // The child points at this node. A chain such as node["a"].vec3() is fine because the
    // temporary lives to the end of the expression, but a node that is kept needs its parent in a
    // named variable, as the readers do with their lists.
    return JsonNode(found, this, key, 0);
  }
  JsonNode at(size_t i) const { return JsonNode(mValue.at(i), this, nullptr, i); }
  // Each entry of an array of at most limit entries.
  template <typename F>
  void forEach(F&& f, Int64 limit = kMaxCount) const {
    arraySize(limit);
    // The node given to f exists for that one call. f may make child nodes from it but must not
    // keep it or a pointer to it.
    mValue.forEachElement([&](size_t i, const V& element) { f(JsonNode(element, this, nullptr, i)); });
  }

  void requireObject() const {
    if (!mValue.isObject()) fail(where(), "an object is expected");
  }
  // An object whose members are all named in keys; the first unknown one in
  // key order is named.
  // The members found are noted, so that looking for an absent one by the
  // same name costs no search.
  void requireObject(const Keys& keys) const {
    // Checked first, since the member walk below only makes sense on an object and a wrong type
    // deserves its own message.
    requireObject();
    std::string_view unknown;
    bool any = false;
    std::uint32_t present = 0;
    mValue.forEachKey([&](std::string_view name) {
      for (size_t j = 0; j < keys.size(); ++j)
        if (name == keys[j]) {
          // Bit j stands for keys[j]. The mask with 31 keeps the shift defined for lists beyond 32
          // names, whose bits would overlap and are therefore not kept below.
          present |= std::uint32_t(1) << (j & 31);
          return;
        }
      // Keeping the smallest unknown name, not the first met, makes the message independent of the
      // order in which a parser hands out the members.
      if (!any || name < unknown) unknown = name;
      any = true;
    });
    if (any) fail(where(), "unknown member \"" + std::string(unknown) + "\"");
    if (keys.size() <= 32) {
      mKeys = &keys;
      mPresent = present;
    }
  }
  size_t arraySize(Int64 limit = kMaxCount) const {
    if (!mValue.isArray()) fail(where(), "an array is expected");
    size_t n = mValue.size();
    if (static_cast<Int64>(n) > limit) fail(where(), "too many entries");
    return n;
  }
  double number() const {
    if (!mValue.isNumber()) fail(where(), "a number is expected");
    double v = mValue.number();
    // Keeps infinities and NaN out of coordinates, matrices and angles, so later arithmetic on the
    // model starts from finite values.
    if (!std::isfinite(v)) fail(where(), "a finite number is expected");
    return v;
  }
  Int64 integer(Int64 low, Int64 high) const {
    if (!mValue.isInteger()) fail(where(), "an integer is expected");
    // A value the parser marks as huge is reported as out of range without asking for it as an
    // Int64, which might not hold it.
    if (mValue.isHugeInteger()) outOfRange(low, high);
    return inRange(mValue.integer(), low, high);
  }
  // A result code: an integer, or a text such as "0x81060001" or "-5".
  Int64 code(Int64 low, Int64 high) const {
    // Text is accepted as a number only through code(). Members read with integer() refuse a
    // quoted number.
    if (mValue.isString()) return inRange(parseCode(), low, high);
    return integer(low, high);
  }
  bool boolean() const {
    if (!mValue.isBoolean()) fail(where(), "true or false is expected");
    return mValue.boolean();
  }
  std::string text() const {
    if (!mValue.isString()) fail(where(), "a text is expected");
    return mValue.text();
  }
  void vector(double* out, size_t n) const {
    // The count must match exactly, which also keeps the writes below inside the caller's array of
    // n doubles.
    if (arraySize() != n) fail(where(), std::to_string(n) + " numbers are expected");
    mValue.forEachElement([&](size_t i, const V& element) { out[i] = JsonNode(element, this, nullptr, i).number(); });
  }
  Vec3 vec3() const {
    double v[3];
    vector(v, 3);
    return {v[0], v[1], v[2]};
  }

private:
  [[noreturn]] void outOfRange(Int64 low, Int64 high) const {
    fail(where(), "out of range " + std::to_string(low) + " to " + std::to_string(high));
  }
  Int64 inRange(Int64 v, Int64 low, Int64 high) const {
    if (v < low || v > high) outOfRange(low, high);
    return v;
  }
  // "0x81060001" or "-5": error codes may be written in hexadecimal.
  Int64 parseCode() const {
    // Base 0 lets strtoll tell the notation from the prefix: 0x is hexadecimal and a leading 0 is
    // octal, so "010" gives 8. "0x81060001" reads as 2164654081, which is above the Int32 range
    // but fits 32 bits, and the last step turns it into -2130313215, the same bits as a signed
    // code.
    std::string s = mValue.text();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 0);
    if (s.empty() || *end != '\0' || errno != 0) {
      // Reached when strtoll did not take the whole text or ran out of range. A 64-bit
      // sign-extended code such as "0xFFFFFFFF81060001" fits strtoull, and its low 32 bits give
      // -2130313215 as in the short form. Text with other characters in it stops strtoull early as
      // well and is refused.
      unsigned long long u = std::strtoull(s.c_str(), &end, 0);
      if (s.empty() || *end != '\0') fail(where(), "an integer is expected");
      return static_cast<Int64>(static_cast<Int32>(static_cast<UInt32>(u)));
    }
    if (v > 0x7FFFFFFFLL && v <= 0xFFFFFFFFLL) return static_cast<Int32>(static_cast<UInt32>(v));
    return v;
  }

  JsonNode(V value, const JsonNode* parent, const char* key, size_t index)
      : mValue(value), mParent(parent), mKey(key), mIndex(index) {}

  bool find(const char* key, V& found) const {
    if (!mValue.isObject()) return false;
    if (mKeys) {
      // The walk names members with the literals of the key lists.
      for (size_t j = 0; j < mKeys->size(); ++j)
        if ((*mKeys)[j].data() == key) {
          if (!(mPresent >> j & 1)) return false;
          break;
        }
    }
    // Also reached when requireObject(keys) was not called, or when the compiler gave two equal
    // literals different addresses. The answer is the same then, just found by a search.
    return mValue.find(key, found);
  }

  V mValue;
  const JsonNode* mParent = nullptr;     // none for the root
  const char* mKey = nullptr;            // the member name under the parent, else
  size_t mIndex = 0;                     // the index in the parent array
  const std::string* mLabel = nullptr;   // the root's name
  mutable const Keys* mKeys = nullptr;   // the members checked by requireObject(keys),
  mutable std::uint32_t mPresent = 0;    // and which of them are present
};

// Fills a fixed-size name field. The text is converted before it is cut, so no UTF-8 sequence is
// split, and the cleared buffer with at most size - 1 bytes copied leaves a terminating zero. size
// must be at least 1.
void copyName(char* out, size_t size, const std::string& utf8) {
  std::string text = utf8ToAnsi(utf8);
  std::memset(out, 0, size);
  std::memcpy(out, text.data(), std::min(text.size(), size - 1));
}

// Relative names are taken from the model's folder: "wood.png" with "/data/house" gives
// "/data/house/wood.png". Absolute names pass unchanged, and an empty name stays empty instead of
// turning into the folder itself.
std::string resolvePath(const std::string& baseFolder, const std::string& name) {
  if (name.empty() || name[0] == '/' || baseFolder.empty()) return name;
  return baseFolder + "/" + name;
}

// The walk from a parsed file into the host model, the same over either parser.
template <typename V>
struct HostModelWalk {
  using Node = JsonNode<V>;

  // T is deduced from the fallback and from the reader, and the two must agree: num needs a double
  // such as 0.0 and flag a bool, which is why integer flags are passed as != 0. The fallback
  // applies to an absent member only; a null one goes to the reader and fails there.
  template <typename T>
  static T getOr(const Node& node, const char* key, T fallback, T (*read)(const Node&)) {
    std::optional<Node> found;
    return node.member(key, found) ? read(*found) : fallback;
  }

  static double num(const Node& n) { return n.number(); }
  static bool flag(const Node& n) { return n.boolean(); }

  // Callers give bounds inside the Int32 range, so the cast loses nothing. Readers that store into
  // Int16 fields pass -32768 to 32767 for the same reason.
  static Int32 int32(const Node& node, const char* key, Int32 fallback, Int64 low = INT32_MIN, Int64 high = INT32_MAX) {
    std::optional<Node> found;
    return node.member(key, found) ? static_cast<Int32>(found->integer(low, high)) : fallback;
  }

  static void readColor(const Node& node, const char* key, double* out) {
    // Without the member, out keeps what it held, so a default has to be written before the call.
    // With it, exactly three numbers are needed.
    if (node.has(key)) node[key].vector(out, 3);
  }

  static void readApplication(const Node& root, HostModel& model) {
    if (!root.has("application")) return;
    Node app = root["application"];
    app.requireObject(kApplicationKeys);
    // The model's present value serves as the fallback here and in the readers of the projection,
    // render and sun records, so a file needs to name only what differs from what HostModel starts
    // with.
    model.applicationKind = int32(app, "kind", model.applicationKind, 0, 1000);
    if (app.has("version")) model.versionText = utf8ToAnsi(app["version"].text());
  }

  static void readProjection(const Node& root, HostModel& model) {
    if (!root.has("projection")) return;
    Node p = root["projection"];
    p.requireObject(kProjectionKeys);
    API_3DProjectionInfo& out = model.projection;
    if (p.has("perspective")) out.isPersp = p["perspective"].boolean() ? 1 : 0;
    if (p.has("eye")) {
      Vec3 v = p["eye"].vec3();
      out.eyeX = v.x;
      out.eyeY = v.y;
      out.eyeZ = v.z;
    }
    if (p.has("target")) {
      Vec3 v = p["target"].vec3();
      out.targetX = v.x;
      out.targetY = v.y;
      out.targetZ = v.z;
    }
    out.viewAngle = getOr(p, "viewAngle", out.viewAngle, num);
    out.roll = getOr(p, "roll", out.roll, num);
  }

  static void readPhotoRender(const Node& root, const std::string& baseFolder, HostModel& model) {
    if (!root.has("photoRender")) return;
    Node r = root["photoRender"];
    r.requireObject(kPhotoRenderKeys);
    API_PhotoRenderEffects& e = model.renderEffects;
    e.method = static_cast<Int16>(int32(r, "method", e.method, -32768, 32767));
    e.antialiasLevel = static_cast<Int16>(int32(r, "antialias", e.antialiasLevel, -32768, 32767));
    // The current field is reduced to a bool for the fallback and written back as 0 or 1, so these
    // flags hold no other value after the reading even when their member is absent.
    e.shadowsOn = getOr(r, "shadows", e.shadowsOn != 0, flag) ? 1 : 0;
    e.fogOn = getOr(r, "fog", e.fogOn != 0, flag) ? 1 : 0;
    e.reflectionsOn = getOr(r, "reflections", e.reflectionsOn != 0, flag) ? 1 : 0;
    e.transparencyOn = getOr(r, "transparency", e.transparencyOn != 0, flag) ? 1 : 0;
    e.sunOn = getOr(r, "sun", e.sunOn != 0, flag) ? 1 : 0;
    e.lampsOn = getOr(r, "lamps", e.lampsOn != 0, flag) ? 1 : 0;
    e.sunShadows = getOr(r, "sunShadows", e.sunShadows != 0, flag) ? 1 : 0;
    e.lampShadows = getOr(r, "lampShadows", e.lampShadows != 0, flag) ? 1 : 0;
    API_PhotoRenderImage& i = model.renderImage;
    if (r.has("size")) {
      Node size = r["size"];
      if (size.arraySize() != 2) fail(size.where(), "2 numbers are expected");
      // Both sizes are stored as Int16, hence the upper bound of 32767.
      i.width = static_cast<Int16>(size.at(0).integer(0, 32767));
      i.height = static_cast<Int16>(size.at(1).integer(0, 32767));
    }
    readColor(r, "skyColor", i.skyColor);
    readColor(r, "groundColor", i.groundColor);
    if (r.has("backgroundPicture"))
      model.backgroundPicture = utf8ToAnsi(resolvePath(baseFolder, r["backgroundPicture"].text()));
    // Has to follow the reading of backgroundPicture: naming a picture switches its use on unless
    // the file says otherwise, and without a picture the default is off.
    bool use = getOr(r, "useBackgroundPicture", !model.backgroundPicture.empty(), flag);
    i.useBackgroundPicture = use ? 1 : 0;
  }

  static void readSun(const Node& root, HostModel& model) {
    if (!root.has("sun")) return;
    Node s = root["sun"];
    s.requireObject(kSunKeys);
    API_SunInfo& out = model.sun;
    readColor(s, "color", out.sunColor);
    readColor(s, "ambient", out.ambient);
    out.sunIntensity = static_cast<Int16>(int32(s, "intensity", out.sunIntensity, -32768, 32767));
    readColor(s, "fogColor", out.fogColor);
    out.fogLevel = static_cast<Int16>(int32(s, "fogLevel", out.fogLevel, -32768, 32767));
    out.azimuth = getOr(s, "azimuth", out.azimuth, num);
    out.altitude = getOr(s, "altitude", out.altitude, num);
  }

  static void readPlace(const Node& root, HostModel& model) {
    if (root.has("place")) {
      Node p = root["place"];
      p.requireObject(kPlaceKeys);
      API_PlaceInfo& out = model.place;
      out.placeCode = static_cast<Int16>(int32(p, "code", out.placeCode, -32768, 32767));
      out.daylightSaving = getOr(p, "daylightSaving", out.daylightSaving != 0, flag) ? 1 : 0;
      out.dayOfYear = static_cast<Int16>(int32(p, "dayOfYear", out.dayOfYear, -32768, 32767));
      out.minutes = static_cast<Int16>(int32(p, "minutes", out.minutes, -32768, 32767));
      out.north = getOr(p, "north", out.north, num);
    }
    if (root.has("places")) {
      Node list = root["places"];
      list.forEach([&](const Node& p) {
        p.requireObject(kPlacesEntryKeys);
        API_PlaceRecord record{};
        if (p.has("name")) copyName(record.name, sizeof record.name, p["name"].text());
        record.latitude = static_cast<Int16>(int32(p, "latitude", 0, -32768, 32767));
        record.longitude = static_cast<Int16>(int32(p, "longitude", 0, -32768, 32767));
        record.timeZone = static_cast<Int16>(int32(p, "timeZone", 0, -32768, 32767));
        // The code is the one required member of a place. A code that is already in the map gets
        // its record replaced, so of two entries with the same code the later one stays.
        model.places[static_cast<Int16>(p["code"].integer(-32768, 32767))] = record;
      });
    }
  }

  static void readMaterials(const Node& root, HostModel& model) {
    if (!root.has("materials")) return;
    Node list = root["materials"];
    list.forEach([&](const Node& m) {
      HostMaterial material;
      if (m.isNull()) {
        // A null entry still takes its place in the list. Materials are referred to by number, so
        // leaving it out would shift the ones behind it.
        material.present = false;
        model.materials.push_back(material);
        return;
      }
      m.requireObject(kMaterialKeys);
      API_UmatData& d = material.data;
      if (m.has("name")) copyName(d.name, sizeof d.name, m["name"].text());
      d.mtype = int32(m, "type", 0);
      auto pc = [&](const char* key, Int16 fallback) {
        return static_cast<Int16>(int32(m, key, fallback, -32768, 32767));
      };
      d.transparencyPc = pc("transparency", 0);
      d.diffusePc = pc("diffuse", 100);
      d.specularPc = pc("specular", 0);
      d.emissionPc = pc("emission", 0);
      d.shininessPc = pc("shininess", 0);
      d.transpAttenuation = pc("transparencyAttenuation", 0);
      d.emissionAttenuation = pc("emissionAttenuation", 0);
      // White has to be set before the colour is read, since readColor leaves the field alone when
      // the member is absent. The specular and emission colours keep the zeros of the fresh record
      // in that case.
      d.surfaceColor[0] = d.surfaceColor[1] = d.surfaceColor[2] = 1;
      readColor(m, "surfaceColor", d.surfaceColor);
      readColor(m, "specularColor", d.specularColor);
      readColor(m, "emissionColor", d.emissionColor);
      d.fillIndex = pc("fill", 0);
      d.fillColorIndex = pc("fillColor", 0);
      d.textureFlags = pc("textureFlags", 0);
      d.textureIrregular = static_cast<UInt8>(int32(m, "textureIrregular", 0, 0, 255));
      double size[2] = {0, 0};
      if (m.has("textureSize")) m["textureSize"].vector(size, 2);
      d.textureSizeX = size[0];
      d.textureSizeY = size[1];
      d.textureRotation = getOr(m, "textureRotation", 0.0, num);
      material.textureIndex = int32(m, "texture", 0, 0, INT32_MAX);
      // The texture number and the rotation are each kept twice, in the 3D component record and in
      // HostMaterial. Code that changes one copy has to change the other.
      d.textureIndex = material.textureIndex;
      material.textureAngle = d.textureRotation;
      model.materials.push_back(material);
    });
  }

  // Packs a pixel so that its lowest byte is blue and its highest alpha. "FF8000" gives r = FF, g
  // = 80, b = 00 and, with no alpha written, a = FF, which makes 0xFFFF8000. The digits are
  // checked one by one first because std::stoul would also take a sign or leading blanks.
  static UInt32 hexPixel(const Node& node) {
    std::string s = node.text();
    if (s.size() != 6 && s.size() != 8) fail(node.where(), "a pixel is RRGGBB or RRGGBBAA in hexadecimal");
    for (char c : s)
      if (!std::isxdigit(static_cast<unsigned char>(c))) fail(node.where(), "a pixel is written in hexadecimal");
    UInt32 v = static_cast<UInt32>(std::stoul(s, nullptr, 16));
    UInt32 r, g, b, a;
    if (s.size() == 6) {
      r = v >> 16 & 0xFF, g = v >> 8 & 0xFF, b = v & 0xFF, a = 0xFF;
    } else {
      r = v >> 24 & 0xFF, g = v >> 16 & 0xFF, b = v >> 8 & 0xFF, a = v & 0xFF;
    }
    return b | g << 8 | r << 16 | a << 24;
  }

  static void readTextures(const Node& root, const std::string& baseFolder, HostModel& model) {
    if (!root.has("textures")) return;
    Node list = root["textures"];
    list.forEach([&](const Node& t) {
      t.requireObject(kTextureKeys);
      HostTexture texture;
      if (t.has("name")) texture.name = utf8ToAnsi(t["name"].text());
      texture.valid = getOr(t, "valid", true, flag);
      double size[2] = {1, 1};
      if (t.has("size")) t["size"].vector(size, 2);
      texture.sizeX = size[0];
      texture.sizeY = size[1];
      // A file takes precedence: when it is given, width, height and pixels in the entry are not
      // read and the size comes from the image. With neither a file nor pixels the texture keeps
      // the size 0 x 0.
      if (t.has("file")) {
        HostImage image;
        std::string error;
        if (!readHostImage(resolvePath(baseFolder, t["file"].text()), image, error)) fail(t["file"].where(), error);
        texture.width = image.width;
        texture.height = image.height;
        texture.pixels = std::move(image.pixels);
      } else if (t.has("pixels")) {
        texture.width = static_cast<Int32>(t["width"].integer(1, 65535));
        texture.height = static_cast<Int32>(t["height"].integer(1, 65535));
        // Multiplied as Int64 because two sides of 65535 give 4,294,836,225, which an Int32 cannot
        // hold.
        Int64 count = Int64(texture.width) * texture.height;
        Node pixels = t["pixels"];
        if (count > kMaxPixels || static_cast<Int64>(pixels.arraySize(kMaxPixels)) != count)
          fail(pixels.where(), "width x height pixels are expected");
        texture.pixels.reserve(static_cast<size_t>(count));
        // The limit has to be passed again, as forEach makes its own size check. With the default,
        // an image of 8192 x 4096 = 33,554,432 pixels would be refused here after passing above.
        pixels.forEach([&](const Node& pixel) { texture.pixels.push_back(hexPixel(pixel)); }, kMaxPixels);
      }
      model.textures.push_back(std::move(texture));
    });
  }

  // Reads vertices first, since their number bounds the indices that follow, then edges if given,
  // then polygons, and calls build() last. One of two forms holds for the whole body: polygons as
  // contours of vertex numbers, or, when the body lists edges, as lists of edge numbers.
  static void readBody(const Node& b, HostBody& body) {
    b.requireObject(kBodyKeys);
    if (b.has("matrix")) {
      Node m = b["matrix"];
      if (m.arraySize() != 3) fail(m.where(), "3 rows of 4 numbers are expected");
      size_t r = 0;
      // Three rows were checked above and each row writes exactly four numbers, so r stays within
      // the matrix.
      m.forEach([&](const Node& row) { row.vector(body.matrix[r++], 4); });
    }
    body.status = int32(b, "status", 0);
    Node vertices = b["vertices"];
    body.vertices.reserve(vertices.arraySize());
    vertices.forEach([&](const Node& vertex) { body.vertices.push_back(vertex.vec3()); });
    Int64 nVert = static_cast<Int64>(body.vertices.size());
    bool rawEdges = b.has("edges");
    if (rawEdges) {
      Node edges = b["edges"];
      edges.forEach([&](const Node& e) {
        if (e.arraySize() != 2) fail(e.where(), "an edge is two vertex numbers");
        // Vertex numbers count from 1 in edges but from 0 in contours. With 8 vertices an edge may
        // name 1 to 8 and a contour 0 to 7. With no vertices both ranges are empty and any number
        // is refused.
        body.edges.push_back({static_cast<Int32>(e.at(0).integer(1, nVert)), static_cast<Int32>(e.at(1).integer(1, nVert))});
      });
    }
    // Stays 0 when the body gives no edges; it is used only in the edge list form below.
    Int64 nEdge = static_cast<Int64>(body.edges.size());
    if (b.has("polygons")) {
      Node polygons = b["polygons"];
      const size_t count = polygons.arraySize();
      body.polygons.reserve(count);
      // Read straight into the body's flat arrays (a failure drops the whole
      // model); room for quadrangles, which most models are made of.
      if (rawEdges) {
        body.edgeListStart.reserve(count);
        body.edgeListEntries.reserve(4 * count);
      } else {
        // A reservation only: larger polygons make the arrays grow, smaller ones leave room
        // unused.
        body.contourStart.reserve(count);
        body.contourVertices.reserve(4 * count);
      }
      polygons.forEach([&](const Node& p) {
        p.requireObject(kPolygonKeys);
        HostPolygon* added = nullptr;
        if (rawEdges) {
          // The pointer stays good for the rest of this entry, as nothing else is added to
          // body.polygons before the next polygon.
          added = &body.polygons.emplace_back();
          Node list = p["edges"];
          const size_t begin = body.edgeListEntries.size();
          // The start is the size before this polygon's entries are added. Lists of 4 and 3
          // entries therefore start at 0 and 4, and the second one ends where the array ends.
          body.edgeListStart.push_back(static_cast<UInt32>(begin));
          list.forEach([&](const Node& entry) {
            // The sign carries the direction and 0 separates contours, so with 12 edges the
            // entries run from -12 to 12.
            body.edgeListEntries.push_back(static_cast<Int32>(entry.integer(-nEdge, nEdge)));
          });
          if (body.edgeListEntries.size() == begin) fail(list.where(), "a polygon needs edges");
          // Tested after each polygon, so the next start fits UInt32 and positions in the list fit
          // Int32.
          if (body.edgeListEntries.size() > kMaxBodyEntries) fail(list.where(), "too many entries");
        } else {
          // Has to come before the contours: it records the number of the first one, and
          // addContour counts on the polygon added last. After a polygon with an outline and one
          // hole, the next polygon's firstContour is 2.
          added = &body.addPolygon();
          Node contours = p["contours"];
          if (contours.arraySize() == 0) fail(contours.where(), "a polygon needs a contour");
          contours.forEach([&](const Node& contour) {
            // Records the start of the contour, so it has to run before the contour's vertices are
            // pushed.
            body.addContour();
            const size_t begin = body.contourVertices.size();
            contour.forEach([&](const Node& vertex) {
              body.contourVertices.push_back(static_cast<Int32>(vertex.integer(0, nVert - 1)));
            });
            if (body.contourVertices.size() - begin < 2) fail(contour.where(), "a contour needs at least 2 vertices");
            // Each corner and each hole takes an entry of the edge lists.
            if (body.contourVertices.size() + body.contourStart.size() > kMaxBodyEntries)
              fail(contour.where(), "too many entries");
          });
        }
        HostPolygon& polygon = *added;
        polygon.material = int32(p, "material", 1);
        polygon.texture = int32(p, "texture", 0);
        polygon.statusFlags = int32(p, "status", 0);
        if (p.has("normal")) {
          polygon.normal = p["normal"].vec3();
          polygon.normalGiven = true;
        }
        if (p.has("convexParts")) {
          Node parts = p["convexParts"];
          std::vector<std::vector<Int32>> given;
          parts.forEach([&](const Node& part) {
            std::vector<Int32> ring;
            part.forEach([&](const Node& vertex) { ring.push_back(static_cast<Int32>(vertex.integer(0, nVert - 1))); });
            given.push_back(std::move(ring));
          });
          // The index is taken before the push, so it names the entry about to be added. An empty
          // convexParts list still counts as given, since convexPartsGiven() only asks whether the
          // index is 0 or more.
          polygon.convexParts = static_cast<Int32>(body.givenConvexParts.size());
          body.givenConvexParts.push_back(std::move(given));
        }
      });
    }
    // Works out the form that was not read, edges from contours or contours from edges, and the
    // normals. It relies on the index ranges checked above, so it must not move ahead of them.
    body.build();
  }

  static void readElements(const Node& root, HostModel& model) {
    if (!root.has("elements")) return;
    Node list = root["elements"];
    list.forEach([&](const Node& e) { readElement(e, model); });
  }

  // Adds exactly one element at the end of model.elements, or throws and adds none. loadByElements
  // counts on this when it takes the front element of a model that was empty.
  static void readElement(const Node& e, HostModel& model) {
    e.requireObject(kElementKeys);
    HostElement element;
    if (e.has("bodies")) {
      Node bodies = e["bodies"];
      bodies.forEach([&](const Node& b) {
        HostBody body;
        // A null body stays in the list as not present, so the bodies behind it keep their index.
        if (b.isNull()) body.present = false;
        else readBody(b, body);
        element.bodies.push_back(std::move(body));
      });
    }
    model.elements.push_back(std::move(element));
  }

  static void readLamps(const Node& root, HostModel& model) {
    if (!root.has("lamps")) return;
    Node list = root["lamps"];
    list.forEach([&](const Node& l) {
      l.requireObject(kLampKeys);
      HostLamp lamp;
      lamp.kind = int32(l, "kind", lamp.kind);
      readColor(l, "color", lamp.color);
      if (l.has("position")) lamp.position = l["position"].vec3();
      if (l.has("direction")) lamp.direction = l["direction"].vec3();
      lamp.cosCone = getOr(l, "cosCone", lamp.cosCone, num);
      lamp.radius = getOr(l, "radius", lamp.radius, num);
      lamp.falloff = getOr(l, "falloff", lamp.falloff, num);
      model.lamps.push_back(lamp);
    });
  }

  static void readCameras(const Node& root, HostModel& model) {
    if (root.has("cameraSets")) {
      Node list = root["cameraSets"];
      list.forEach([&](const Node& s) {
        HostCameraSet set;
        if (s.isNull()) {
          // As with materials, a null entry keeps its place, here and in the camera list below,
          // because sets and cameras refer to cameras by number.
          set.present = false;
        } else {
          s.requireObject(kCameraSetKeys);
          if (s.has("name")) copyName(set.record.name, sizeof set.record.name, s["name"].text());
          set.record.inUse = getOr(s, "inUse", true, flag);
          set.record.kind = int32(s, "kind", APICamSet_Path);
          set.record.firstCamera = int32(s, "firstCamera", 0);
        }
        model.cameraSets.push_back(set);
      });
    }
    if (root.has("cameras")) {
      Node list = root["cameras"];
      list.forEach([&](const Node& c) {
        HostCamera camera;
        if (c.isNull()) {
          camera.present = false;
          model.cameras.push_back(camera);
          return;
        }
        c.requireObject(kCameraKeys);
        API_CameraType& r = camera.record;
        if (c.has("name")) copyName(r.name, sizeof r.name, c["name"].text());
        if (c.has("eye")) {
          Vec3 v = c["eye"].vec3();
          r.eyeX = v.x, r.eyeY = v.y, r.eyeZ = v.z;
        }
        if (c.has("target")) {
          Vec3 v = c["target"].vec3();
          r.targetX = v.x, r.targetY = v.y, r.targetZ = v.z;
        }
        r.roll = getOr(c, "roll", 0.0, num);
        r.viewAngle = getOr(c, "viewAngle", 1.0, num);
        r.nextCamera = int32(c, "next", 0);
        if (c.has("center")) {
          Vec3 v = c["center"].vec3();
          r.centerX = v.x, r.centerY = v.y, r.centerZ = v.z;
        }
        r.radius = getOr(c, "radius", 0.0, num);
        // Has to follow viewAngle, which is its default: a camera that gives only a viewAngle of
        // 0.8 gets 0.8 for both, and one that gives neither gets 1.0.
        r.objectViewAngle = getOr(c, "objectViewAngle", r.viewAngle, num);
        r.horizontalViews = int32(c, "horizontalViews", 0);
        r.verticalViews = int32(c, "verticalViews", 0);
        if (c.has("links")) {
          Node links = c["links"];
          links.forEach([&](const Node& l) {
            l.requireObject(kLinkKeys);
            API_CamLink link{};
            link.targetCamera = int32(l, "target", 0);
            double place[2] = {0, 0};
            if (l.has("place")) l["place"].vector(place, 2);
            link.x = place[0];
            link.y = place[1];
            camera.links.push_back(link);
          });
        }
        model.cameras.push_back(camera);
      });
    }
  }

  // White space may stand anywhere, even between the two digits of a byte, so long data can be
  // broken over lines: "0a F F" gives the bytes 0A and FF. Other characters are refused before
  // std::stoi sees them, and an odd number of digits fails.
  static std::vector<char> hexBytes(const Node& node) {
    std::string s = node.text();
    std::vector<char> bytes;
    std::string digits;
    for (char c : s) {
      if (std::isspace(static_cast<unsigned char>(c))) continue;
      if (!std::isxdigit(static_cast<unsigned char>(c))) fail(node.where(), "hexadecimal bytes are expected");
      digits += c;
    }
    if (digits.size() % 2 != 0) fail(node.where(), "an even number of hexadecimal digits is expected");
    for (size_t i = 0; i < digits.size(); i += 2)
      bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
  }

  // Serves both the preferences member of a host model and the separate preferences file. Without
  // data the bytes become empty, which stands for nothing stored.
  static void readPreferences(const Node& p, HostPreferences& prefs) {
    p.requireObject(kPreferencesKeys);
    prefs.version = int32(p, "version", 0);
    prefs.bytes = p.has("data") ? hexBytes(p["data"]) : std::vector<char>();
  }

  static void readModeler(const Node& root, HostModel& model) {
    if (root.has("modeler")) {
      Node m = root["modeler"];
      m.requireObject(kModelerKeys);
      model.modelerTable = getOr(m, "table", true, flag);
      model.modelerSight = getOr(m, "sight", true, flag);
      model.modelerModel = getOr(m, "model", true, flag);
      model.modelerVersion = int32(m, "version", 0);
    }
    if (root.has("faults")) {
      Node faults = root["faults"];
      // The member names are service names and not a fixed set, so only the type is checked here.
      faults.requireObject();
      faults.value().forEachMember([&](const std::string& key, const V& value) {
        // The name is only known at run time and a node keeps a bare pointer to its key. The full
        // place is therefore built as a label that lives until the value has been read.
        std::string label = faults.where() + "." + key;
        model.faults[key] = static_cast<GSErrCode>(Node(value, label).code(INT32_MIN, INT32_MAX));
      });
    }
    if (root.has("emptySlots")) {
      Node slots = root["emptySlots"];
      slots.forEach([&](const Node& slot) { model.emptySlots.insert(slot.text()); });
    }
  }

  // Writes straight into model and may throw halfway, so callers pass a fresh one and use it only
  // after a normal return. The label is a local string because the root node points at it.
  static void readModel(const V& document, const std::string& baseFolder, HostModel& model) {
    const std::string label = "host model";
    Node root(document, label);
    // Unknown members are refused before anything is read. This also fills the presence bits, so
    // most of the has() calls below for absent sections need no search.
    root.requireObject(kRootKeys);
    readApplication(root, model);
    model.frontWindow = int32(root, "frontWindow", model.frontWindow);
    model.database = int32(root, "database", model.database, APIWind_FloorPlan, APIWind_3D);
    readProjection(root, model);
    readPhotoRender(root, baseFolder, model);
    readSun(root, model);
    readPlace(root, model);
    readMaterials(root, model);
    readTextures(root, baseFolder, model);
    readElements(root, model);
    readLamps(root, model);
    readCameras(root, model);
    if (root.has("preferences")) readPreferences(root["preferences"], model.preferences);
    readModeler(root, model);
  }
};

// "models/a.json" gives "models", a bare "a.json" gives "." and "/a.json" gives "/". The result is
// never empty, so resolvePath always has a folder to put in front of a relative name.
std::string folderOf(const std::string& path) {
  std::string::size_type slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool readFile(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  // A regular file is read in one piece, with room behind it for the JSON
  // parser's padding (it then parses the text in place); anything else
  // through a stream buffer.
  in.seekg(0, std::ios::end);
  // Negative when the stream cannot seek, as with a pipe; the text is then collected through the
  // buffer below.
  std::streamoff size = in.tellg();
  if (size >= 0) {
    in.seekg(0, std::ios::beg);
    // Reserving before the resize makes one allocation do for text and padding, and
    // text.capacity() later tells loadText how much room there is.
    text.reserve(static_cast<size_t>(size) + kJsonPadding);
    text.resize(static_cast<size_t>(size));
    if (in.read(&text[0], size) && in.gcount() == size) return true;
    // After a short read the stream is in a failed state, in which it would refuse to seek, so the
    // flags are cleared before it is read again from the start.
    in.clear();
    in.seekg(0, std::ios::beg);
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

template <typename Read>
bool guarded(Read read, std::string& error) {
  // std::bad_alloc is itself a std::exception, so it has to be caught first to get its fixed text.
  // loadText compares the error with exactly these words. On success error is left alone.
  try {
    read();
    return true;
  } catch (const std::bad_alloc&) {
    error = "out of memory";
    return false;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool loadWithNlohmann(std::string_view text, const std::string& baseFolder, HostModel& model, std::string& error) {
  return guarded(
      [&] {
        json document = json::parse(text.begin(), text.end());
        HostModel loaded;
        HostModelWalk<NlohmannJsonValue>::readModel(NlohmannJsonValue(document), baseFolder, loaded);
        // The caller's model changes only here, after the whole walk has succeeded.
        model = std::move(loaded);
      },
      error);
}

#if HOSTKIT_HAVE_SIMDJSON
// The elements of a model are parsed one at a time in the same buffers, which
// stay warm, instead of the whole text in buffers of several times its size:
// the root with its elements emptied first, then each element. True when all
// of it was read; false, with the model untouched, for anything else, which the
// whole text's reading then reports (so no message of this path is shown).
bool loadByElements(std::string_view text, size_t readable, const std::string& baseFolder, HostModel& model) {
  JsonArraySplit split;
  // Gives the range of the elements array and the offset and length of each entry in the text.
  // When it cannot, the whole text is read instead.
  if (!splitRootArray(text, "elements", static_cast<size_t>(kMaxCount), split)) return false;
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // Only the array is replaced, so {"sun":{},"elements":[{},{}]} becomes {"sun":{},"elements":[]}
  // and the other members are checked and read as usual.
  std::string rest = std::string(text.substr(0, split.begin)) + "[]" + std::string(text.substr(split.end));
  simdjson::dom::object members;
  if (parser.parse(rest).get(root) != simdjson::SUCCESS || root.get_object().get(members) != simdjson::SUCCESS)
    return false;
  // The emptied array must be the root's one member of that name.
  size_t named = 0;
  for (simdjson::dom::key_value_pair member : members)
    if (member.key == "elements") {
      simdjson::dom::array list;
      if (member.value.get_array().get(list) != simdjson::SUCCESS || list.size() != 0) return false;
      ++named;
    }
  // A second member named elements would make the split stand for only part of the file, and none
  // would mean the array was not the root's own.
  if (named != 1) return false;
  using Walk = HostModelWalk<SimdJsonValue>;
  HostModel read;
  // Has to finish before the loop below uses the parser again, because a simdjson parser holds one
  // document at a time and the next parse makes root invalid.
  Walk::readModel(SimdJsonValue(root), baseFolder, read);
  // The text behind an entry serves as the parsers' padding where it is long enough.
  std::vector<char> plain(split.entries.size(), 0);
  read.elements.resize(split.entries.size());
  // Fills the slots of the entries it can read and marks them in plain. Those left at 0 are parsed
  // in the loop below.
  readPlainElements(text.data(), readable, split.entries, read.elements, plain);
  // Any other form goes through the walk.
  const std::string label = "host model.elements[]";
  for (size_t i = 0; i < split.entries.size(); ++i) {
    if (plain[i]) continue;
    const auto& entry = split.entries[i];
    simdjson::dom::element parsed;
    // Room behind the entry includes the text that follows it. With 1000 readable bytes, an entry
    // at 400 of length 550 has 50 behind it; if that is less than the padding, simdjson parses a
    // padded copy.
    bool copy = readable - entry.first - entry.second < simdjson::SIMDJSON_PADDING;
    if (parser.parse(text.data() + entry.first, entry.second, copy).get(parsed) != simdjson::SUCCESS) return false;
    HostModel one;
    Walk::readElement(JsonNode<SimdJsonValue>(SimdJsonValue(parsed), label), one);
    // Each element goes to the slot of its own entry, so the order of the file is kept whichever
    // way an element was read.
    read.elements[i] = std::move(one.elements.front());
  }
  model = std::move(read);
  return true;
}
#endif

} // namespace

namespace {

// The text is readable up to text.data() + readable, which may leave room
// for simdjson's padding behind it.
bool loadText(std::string_view text, size_t readable, const std::string& baseFolder, HostModel& model,
              std::string& error) {
#if HOSTKIT_HAVE_SIMDJSON
  // A model is read element by element where it can be; otherwise simdjson
  // parses and checks the whole text first. A text it refuses goes to
  // nlohmann-json, which gives the message for it, or reads what simdjson
  // leaves out (integers beyond 64 bits, nesting deeper than 1024 levels, a
  // byte order mark).
  bool parsed = false;
  std::string ignored;
  bool byElements = false;
  // Both conditions are needed: guarded reports only that nothing was thrown, while byElements
  // tells whether the model was read. Any failure is dropped here, since the whole text is read
  // again below.
  if (guarded([&] { byElements = loadByElements(text, readable, baseFolder, model); }, ignored) && byElements)
    return true;
  bool loaded = guarded(
      [&] {
        simdjson::dom::parser parser;
        simdjson::dom::element document;
        bool copy = readable - text.size() < simdjson::SIMDJSON_PADDING;
        // Returning with parsed still false is not an error; it sends the text on to
        // nlohmann-json.
        if (parser.parse(text.data(), text.size(), copy).get(document) != simdjson::SUCCESS) return;
        parsed = true;
        HostModel read;
        HostModelWalk<SimdJsonValue>::readModel(SimdJsonValue(document), baseFolder, read);
        model = std::move(read);
      },
      error);
  // Once simdjson has accepted the text, the outcome of the walk is final. A wrong member would
  // fail in the other parser's walk too, so its message is returned as it is.
  if (parsed) return loaded;
  // Running out of memory says nothing about the text, and a second parse of the same text would
  // need memory again.
  if (!loaded && error == "out of memory") return false;
#else
  (void)readable;
#endif
  return loadWithNlohmann(text, baseFolder, model, error);
}

} // namespace

// Goes to nlohmann-json directly whichever parsers are built in, so both ways of reading can be
// run on the same text.
bool loadHostModelTextPortable(const std::string& text, const std::string& baseFolder, HostModel& model,
                               std::string& error) {
  return loadWithNlohmann(text, baseFolder, model, error);
}

bool loadHostModelText(const std::string& text, const std::string& baseFolder, HostModel& model, std::string& error) {
  // The string's spare capacity counts as room behind the text, and a string without enough of it
  // is copied by the parser.
  return loadText(text, text.capacity(), baseFolder, model, error);
}

bool loadHostModel(const std::string& path, HostModel& model, std::string& error) {
  std::string text;
  bool loaded = false;
  // A model of a common 3D format becomes host model text first.
  if (isForeignModel(path)) {
    if (!importHostModelText(path, text, error)) return false;
    // The imported text is parsed like any other. Relative picture names in it are resolved from
    // the folder of the original model.
    loaded = loadText(text, text.capacity(), folderOf(path), model, error);
  } else {
#if HOSTKIT_HAVE_SIMDJSON
    // A regular file is read in place.
    MappedFile file;
    // The view points into the mapping, so file has to stay open until loadText returns. What
    // cannot be mapped is read through readFile instead.
    if (file.open(path)) {
      loaded = loadText(std::string_view(file.data(), file.size()), file.readable(), folderOf(path), model, error);
    } else
#endif
    {
      if (!readFile(path, text, error)) return false;
      loaded = loadText(text, text.capacity(), folderOf(path), model, error);
    }
  }
  if (!loaded) {
    // loadText knows nothing of the file, so the path is put in front here. The error from
    // readFile already names it and is returned unchanged.
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool loadPreferences(const std::string& path, HostPreferences& prefs, std::string& error) {
  std::string text;
  if (!readFile(path, text, error)) return false;
  // Filled first and moved to prefs at the end, so a file that cannot be read or holds a wrong
  // value leaves the caller's preferences alone.
  HostPreferences loaded;
  bool read = guarded(
      [&] {
        json document = json::parse(text);
        const std::string label = "preferences";
        HostModelWalk<NlohmannJsonValue>::readPreferences(
            JsonNode<NlohmannJsonValue>(NlohmannJsonValue(document), label), loaded);
      },
      error);
  if (!read) {
    error = path + ": " + error;
    return false;
  }
  prefs = std::move(loaded);
  return true;
}
// Writes the form that loadPreferences reads, with each byte as two digits, high half first: the
// byte AF becomes "af". An existing file is emptied as soon as it is opened.
bool savePreferences(const std::string& path, const HostPreferences& prefs, std::string& error) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (char c : prefs.bytes) {
    // A plain char may be signed; without the cast, bytes from 80 up would give a negative index
    // into digits.
    unsigned char b = static_cast<unsigned char>(c);
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  json document = {{"version", prefs.version}, {"data", hex}};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << document.dump(2) << "\n";
  // Catches a failed open as well, since writing to a stream in a failed state does nothing and
  // leaves the state set.
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

} // namespace HostKit
