#include "HostModelLoader.h"
#include "HostModelImport.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CodePage1252.h"
#include "HostImageReader.h"

namespace HostKit {
namespace {

using nlohmann::json;

constexpr Int64 kMaxCount = 1 << 24;
constexpr Int64 kMaxPixels = Int64(1) << 26;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The members each object of a host model file may have, one a line; any
// other member is refused with its name.
using Keys = std::vector<const char*>;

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
class Node {
public:
  Node(const json& value, std::string where) : mValue(value), mLabel(std::move(where)) {}

  std::string where() const {
    if (!mParent) return mLabel;
    std::string place = mParent->where();
    if (mKey) return place + "." + mKey;
    return place + "[" + std::to_string(mIndex) + "]";
  }
  const json& value() const { return mValue; }
  bool isNull() const { return mValue.is_null(); }
  // A member that is present, null included: a null member is a wrongly typed value, not a default.
  bool has(const char* key) const { return mValue.is_object() && mValue.contains(key); }
  Node operator[](const char* key) const {
    if (!mValue.is_object()) fail(where(), std::string("member \"") + key + "\" is missing");
    auto found = mValue.find(key);
    if (found == mValue.end()) fail(where(), std::string("member \"") + key + "\" is missing");
    return Node(*found, this, key, 0);
  }
  Node at(size_t i) const { return Node(mValue.at(i), this, nullptr, i); }

  void requireObject() const {
    if (!mValue.is_object()) fail(where(), "an object is expected");
  }
  // An object whose members are all named in keys.
  void requireObject(const Keys& keys) const {
    requireObject();
    for (auto it = mValue.begin(); it != mValue.end(); ++it) {
      bool known = false;
      for (const char* key : keys) known = known || it.key() == key;
      if (!known) fail(where(), "unknown member \"" + it.key() + "\"");
    }
  }
  size_t arraySize(Int64 limit = kMaxCount) const {
    if (!mValue.is_array()) fail(where(), "an array is expected");
    if (static_cast<Int64>(mValue.size()) > limit) fail(where(), "too many entries");
    return mValue.size();
  }
  double number() const {
    if (!mValue.is_number()) fail(where(), "a number is expected");
    double v = mValue.get<double>();
    if (!std::isfinite(v)) fail(where(), "a finite number is expected");
    return v;
  }
  Int64 integer(Int64 low, Int64 high) const {
    if (!mValue.is_number_integer()) fail(where(), "an integer is expected");
    return inRange(mValue.get<Int64>(), low, high);
  }
  // A result code: an integer, or a text such as "0x81060001" or "-5".
  Int64 code(Int64 low, Int64 high) const {
    if (mValue.is_string()) return inRange(parseCode(), low, high);
    return integer(low, high);
  }
  bool boolean() const {
    if (!mValue.is_boolean()) fail(where(), "true or false is expected");
    return mValue.get<bool>();
  }
  std::string text() const {
    if (!mValue.is_string()) fail(where(), "a text is expected");
    return mValue.get<std::string>();
  }
  void vector(double* out, size_t n) const {
    if (arraySize() != n) fail(where(), std::to_string(n) + " numbers are expected");
    for (size_t i = 0; i < n; ++i) out[i] = at(i).number();
  }
  Vec3 vec3() const {
    double v[3];
    vector(v, 3);
    return {v[0], v[1], v[2]};
  }

private:
  Int64 inRange(Int64 v, Int64 low, Int64 high) const {
    if (v < low || v > high) fail(where(), "out of range " + std::to_string(low) + " to " + std::to_string(high));
    return v;
  }
  // "0x81060001" or "-5": error codes may be written in hexadecimal.
  Int64 parseCode() const {
    std::string s = mValue.get<std::string>();
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 0);
    if (s.empty() || *end != '\0' || errno != 0) {
      unsigned long long u = std::strtoull(s.c_str(), &end, 0);
      if (s.empty() || *end != '\0') fail(where(), "an integer is expected");
      return static_cast<Int64>(static_cast<Int32>(static_cast<UInt32>(u)));
    }
    if (v > 0x7FFFFFFFLL && v <= 0xFFFFFFFFLL) return static_cast<Int32>(static_cast<UInt32>(v));
    return v;
  }

  Node(const json& value, const Node* parent, const char* key, size_t index)
      : mValue(value), mParent(parent), mKey(key), mIndex(index) {}

  const json& mValue;
  const Node* mParent = nullptr;  // none for the root
  const char* mKey = nullptr;     // the member name under the parent, else
  size_t mIndex = 0;              // the index in the parent array
  std::string mLabel;             // the root's name
};

template <typename T>
T getOr(const Node& node, const char* key, T fallback, T (*read)(const Node&)) {
  return node.has(key) ? read(node[key]) : fallback;
}

double num(const Node& n) { return n.number(); }
bool flag(const Node& n) { return n.boolean(); }

Int32 int32(const Node& node, const char* key, Int32 fallback, Int64 low = INT32_MIN, Int64 high = INT32_MAX) {
  return node.has(key) ? static_cast<Int32>(node[key].integer(low, high)) : fallback;
}

void copyName(char* out, size_t size, const std::string& utf8) {
  std::string text = utf8ToAnsi(utf8);
  std::memset(out, 0, size);
  std::memcpy(out, text.data(), std::min(text.size(), size - 1));
}

std::string resolvePath(const std::string& baseFolder, const std::string& name) {
  if (name.empty() || name[0] == '/' || baseFolder.empty()) return name;
  return baseFolder + "/" + name;
}

void readColor(const Node& node, const char* key, double* out) {
  if (node.has(key)) node[key].vector(out, 3);
}

void readApplication(const Node& root, HostModel& model) {
  if (!root.has("application")) return;
  Node app = root["application"];
  app.requireObject(kApplicationKeys);
  model.applicationKind = int32(app, "kind", model.applicationKind, 0, 1000);
  if (app.has("version")) model.versionText = utf8ToAnsi(app["version"].text());
}

void readProjection(const Node& root, HostModel& model) {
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

void readPhotoRender(const Node& root, const std::string& baseFolder, HostModel& model) {
  if (!root.has("photoRender")) return;
  Node r = root["photoRender"];
  r.requireObject(kPhotoRenderKeys);
  API_PhotoRenderEffects& e = model.renderEffects;
  e.method = static_cast<Int16>(int32(r, "method", e.method, -32768, 32767));
  e.antialiasLevel = static_cast<Int16>(int32(r, "antialias", e.antialiasLevel, -32768, 32767));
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
    i.width = static_cast<Int16>(size.at(0).integer(0, 32767));
    i.height = static_cast<Int16>(size.at(1).integer(0, 32767));
  }
  readColor(r, "skyColor", i.skyColor);
  readColor(r, "groundColor", i.groundColor);
  if (r.has("backgroundPicture"))
    model.backgroundPicture = utf8ToAnsi(resolvePath(baseFolder, r["backgroundPicture"].text()));
  bool use = getOr(r, "useBackgroundPicture", !model.backgroundPicture.empty(), flag);
  i.useBackgroundPicture = use ? 1 : 0;
}

void readSun(const Node& root, HostModel& model) {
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

void readPlace(const Node& root, HostModel& model) {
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
    for (size_t k = 0; k < list.arraySize(); ++k) {
      Node p = list.at(k);
      p.requireObject(kPlacesEntryKeys);
      API_PlaceRecord record{};
      if (p.has("name")) copyName(record.name, sizeof record.name, p["name"].text());
      record.latitude = static_cast<Int16>(int32(p, "latitude", 0, -32768, 32767));
      record.longitude = static_cast<Int16>(int32(p, "longitude", 0, -32768, 32767));
      record.timeZone = static_cast<Int16>(int32(p, "timeZone", 0, -32768, 32767));
      model.places[static_cast<Int16>(p["code"].integer(-32768, 32767))] = record;
    }
  }
}

void readMaterials(const Node& root, HostModel& model) {
  if (!root.has("materials")) return;
  Node list = root["materials"];
  for (size_t k = 0; k < list.arraySize(); ++k) {
    Node m = list.at(k);
    HostMaterial material;
    if (m.isNull()) {
      material.present = false;
      model.materials.push_back(material);
      continue;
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
    d.textureIndex = material.textureIndex;
    material.textureAngle = d.textureRotation;
    model.materials.push_back(material);
  }
}

UInt32 hexPixel(const Node& node) {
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

void readTextures(const Node& root, const std::string& baseFolder, HostModel& model) {
  if (!root.has("textures")) return;
  Node list = root["textures"];
  for (size_t k = 0; k < list.arraySize(); ++k) {
    Node t = list.at(k);
    t.requireObject(kTextureKeys);
    HostTexture texture;
    if (t.has("name")) texture.name = utf8ToAnsi(t["name"].text());
    texture.valid = getOr(t, "valid", true, flag);
    double size[2] = {1, 1};
    if (t.has("size")) t["size"].vector(size, 2);
    texture.sizeX = size[0];
    texture.sizeY = size[1];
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
      Int64 count = Int64(texture.width) * texture.height;
      Node pixels = t["pixels"];
      if (count > kMaxPixels || static_cast<Int64>(pixels.arraySize(kMaxPixels)) != count)
        fail(pixels.where(), "width x height pixels are expected");
      texture.pixels.reserve(static_cast<size_t>(count));
      for (size_t i = 0; i < static_cast<size_t>(count); ++i) texture.pixels.push_back(hexPixel(pixels.at(i)));
    }
    model.textures.push_back(std::move(texture));
  }
}

void readBody(const Node& b, HostBody& body) {
  b.requireObject(kBodyKeys);
  if (b.has("matrix")) {
    Node m = b["matrix"];
    if (m.arraySize() != 3) fail(m.where(), "3 rows of 4 numbers are expected");
    for (size_t r = 0; r < 3; ++r) m.at(r).vector(body.matrix[r], 4);
  }
  body.status = int32(b, "status", 0);
  Node vertices = b["vertices"];
  body.vertices.reserve(vertices.arraySize());
  for (size_t i = 0; i < vertices.arraySize(); ++i) body.vertices.push_back(vertices.at(i).vec3());
  Int64 nVert = static_cast<Int64>(body.vertices.size());
  bool rawEdges = b.has("edges");
  if (rawEdges) {
    Node edges = b["edges"];
    for (size_t i = 0; i < edges.arraySize(); ++i) {
      Node e = edges.at(i);
      if (e.arraySize() != 2) fail(e.where(), "an edge is two vertex numbers");
      body.edges.push_back({static_cast<Int32>(e.at(0).integer(1, nVert)), static_cast<Int32>(e.at(1).integer(1, nVert))});
    }
  }
  Int64 nEdge = static_cast<Int64>(body.edges.size());
  if (b.has("polygons")) {
    Node polygons = b["polygons"];
    body.polygons.reserve(polygons.arraySize());
    for (size_t k = 0; k < polygons.arraySize(); ++k) {
      Node p = polygons.at(k);
      p.requireObject(kPolygonKeys);
      HostPolygon polygon;
      if (rawEdges) {
        Node list = p["edges"];
        for (size_t i = 0; i < list.arraySize(); ++i) {
          Int64 e = list.at(i).integer(-nEdge, nEdge);
          polygon.edgeList.push_back(static_cast<Int32>(e));
        }
        if (polygon.edgeList.empty()) fail(list.where(), "a polygon needs edges");
      } else {
        Node contours = p["contours"];
        if (contours.arraySize() == 0) fail(contours.where(), "a polygon needs a contour");
        for (size_t c = 0; c < contours.arraySize(); ++c) {
          Node contour = contours.at(c);
          std::vector<Int32> ring;
          ring.reserve(contour.arraySize());
          for (size_t i = 0; i < contour.arraySize(); ++i)
            ring.push_back(static_cast<Int32>(contour.at(i).integer(0, nVert - 1)));
          if (ring.size() < 2) fail(contour.where(), "a contour needs at least 2 vertices");
          polygon.contours.push_back(std::move(ring));
        }
      }
      polygon.material = int32(p, "material", 1);
      polygon.texture = int32(p, "texture", 0);
      polygon.statusFlags = int32(p, "status", 0);
      if (p.has("normal")) {
        polygon.normal = p["normal"].vec3();
        polygon.normalGiven = true;
      }
      if (p.has("convexParts")) {
        Node parts = p["convexParts"];
        for (size_t c = 0; c < parts.arraySize(); ++c) {
          Node part = parts.at(c);
          std::vector<Int32> ring;
          for (size_t i = 0; i < part.arraySize(); ++i)
            ring.push_back(static_cast<Int32>(part.at(i).integer(0, nVert - 1)));
          polygon.convexParts.push_back(std::move(ring));
        }
        polygon.convexPartsGiven = true;
      }
      body.polygons.push_back(std::move(polygon));
    }
  }
  body.build();
}

void readElements(const Node& root, HostModel& model) {
  if (!root.has("elements")) return;
  Node list = root["elements"];
  for (size_t k = 0; k < list.arraySize(); ++k) {
    Node e = list.at(k);
    e.requireObject(kElementKeys);
    HostElement element;
    if (e.has("bodies")) {
      Node bodies = e["bodies"];
      for (size_t i = 0; i < bodies.arraySize(); ++i) {
        HostBody body;
        if (bodies.at(i).isNull()) body.present = false;
        else readBody(bodies.at(i), body);
        element.bodies.push_back(std::move(body));
      }
    }
    model.elements.push_back(std::move(element));
  }
}

void readLamps(const Node& root, HostModel& model) {
  if (!root.has("lamps")) return;
  Node list = root["lamps"];
  for (size_t k = 0; k < list.arraySize(); ++k) {
    Node l = list.at(k);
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
  }
}

void readCameras(const Node& root, HostModel& model) {
  if (root.has("cameraSets")) {
    Node list = root["cameraSets"];
    for (size_t k = 0; k < list.arraySize(); ++k) {
      Node s = list.at(k);
      HostCameraSet set;
      if (s.isNull()) {
        set.present = false;
      } else {
        s.requireObject(kCameraSetKeys);
        if (s.has("name")) copyName(set.record.name, sizeof set.record.name, s["name"].text());
        set.record.inUse = getOr(s, "inUse", true, flag);
        set.record.kind = int32(s, "kind", APICamSet_Path);
        set.record.firstCamera = int32(s, "firstCamera", 0);
      }
      model.cameraSets.push_back(set);
    }
  }
  if (root.has("cameras")) {
    Node list = root["cameras"];
    for (size_t k = 0; k < list.arraySize(); ++k) {
      Node c = list.at(k);
      HostCamera camera;
      if (c.isNull()) {
        camera.present = false;
        model.cameras.push_back(camera);
        continue;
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
      r.objectViewAngle = getOr(c, "objectViewAngle", r.viewAngle, num);
      r.horizontalViews = int32(c, "horizontalViews", 0);
      r.verticalViews = int32(c, "verticalViews", 0);
      if (c.has("links")) {
        Node links = c["links"];
        for (size_t i = 0; i < links.arraySize(); ++i) {
          Node l = links.at(i);
          l.requireObject(kLinkKeys);
          API_CamLink link{};
          link.targetCamera = int32(l, "target", 0);
          double place[2] = {0, 0};
          if (l.has("place")) l["place"].vector(place, 2);
          link.x = place[0];
          link.y = place[1];
          camera.links.push_back(link);
        }
      }
      model.cameras.push_back(camera);
    }
  }
}

std::vector<char> hexBytes(const Node& node) {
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

void readPreferences(const Node& p, HostPreferences& prefs) {
  p.requireObject(kPreferencesKeys);
  prefs.version = int32(p, "version", 0);
  prefs.bytes = p.has("data") ? hexBytes(p["data"]) : std::vector<char>();
}

void readModeler(const Node& root, HostModel& model) {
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
    faults.requireObject();
    for (auto it = faults.value().begin(); it != faults.value().end(); ++it) {
      Node code(it.value(), faults.where() + "." + it.key());
      model.faults[it.key()] = static_cast<GSErrCode>(code.code(INT32_MIN, INT32_MAX));
    }
  }
  if (root.has("emptySlots")) {
    Node slots = root["emptySlots"];
    for (size_t i = 0; i < slots.arraySize(); ++i) model.emptySlots.insert(slots.at(i).text());
  }
}

void readModel(const json& document, const std::string& baseFolder, HostModel& model) {
  Node root(document, "host model");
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
  // A regular file is read in one piece; anything else through a stream buffer.
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  if (size >= 0) {
    in.seekg(0, std::ios::beg);
    text.resize(static_cast<size_t>(size));
    if (in.read(&text[0], size) && in.gcount() == size) return true;
    in.clear();
    in.seekg(0, std::ios::beg);
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

} // namespace

bool loadHostModelText(const std::string& text, const std::string& baseFolder, HostModel& model, std::string& error) {
  try {
    json document = json::parse(text);
    HostModel loaded;
    readModel(document, baseFolder, loaded);
    model = std::move(loaded);
    return true;
  } catch (const std::bad_alloc&) {
    error = "out of memory";
    return false;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

bool loadHostModel(const std::string& path, HostModel& model, std::string& error) {
  std::string text;
  // A model of a common 3D format becomes host model text first.
  if (isForeignModel(path)) {
    if (!importHostModelText(path, text, error)) return false;
  } else if (!readFile(path, text, error)) {
    return false;
  }
  if (!loadHostModelText(text, folderOf(path), model, error)) {
    error = path + ": " + error;
    return false;
  }
  return true;
}

bool loadPreferences(const std::string& path, HostPreferences& prefs, std::string& error) {
  std::string text;
  if (!readFile(path, text, error)) return false;
  try {
    json document = json::parse(text);
    HostPreferences loaded;
    readPreferences(Node(document, "preferences"), loaded);
    prefs = std::move(loaded);
    return true;
  } catch (const std::bad_alloc&) {
    error = path + ": out of memory";
    return false;
  } catch (const std::exception& e) {
    error = path + ": " + e.what();
    return false;
  }
}

bool savePreferences(const std::string& path, const HostPreferences& prefs, std::string& error) {
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (char c : prefs.bytes) {
    unsigned char b = static_cast<unsigned char>(c);
    hex += digits[b >> 4];
    hex += digits[b & 15];
  }
  json document = {{"version", prefs.version}, {"data", hex}};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << document.dump(2) << "\n";
  if (!out) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

} // namespace HostKit
