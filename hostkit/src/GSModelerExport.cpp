// GSModeler's model access over the in-memory host's 3D model.
#include "GSModelerExport.h"

#include <cmath>
#include <cstring>
#include <new>

#include "Host.h"

// Serves tables of function pointers through which a caller walks the host's 3D model: elements,
// their bodies, then vertices, edges, normals and polygons, with materials and textures beside
// them. Elements, bodies, polygons, materials and textures are handed out with a handle to a host
// record; later calls look the handle up under the kind they expect and answer EXPErr_BadHandle
// when there is none. Positions passed in are 1-based, while records hold 0-based ones. The caller
// gets the table and a sight, creates a model from the sight, and gives handles back through
// release.
struct EXPSight {
  int unused;
};

// Carries no data: the getters only test the pointer for null and read the one model of the
// process's host.
struct EXPModel {
  int unused;
};

namespace {

using Record = HostKit::Host::ModelRecord;

// The host of the process, which lives as long as it: looked up once.
HostKit::Host& gHost = HostKit::host();
HostKit::Host& host() { return gHost; }

// Stored with a record and asked for again at lookup, which keeps a body's handle from passing as
// a polygon's. Material and texture records keep their 0-based number in the polygon slot.
enum RecordKind { ElementRecord = 1, BodyRecord = 2, PolygonRecord = 3, MaterialRecord = 4, TextureRecord = 5 };

// The match is exact, so a newer version is refused like an older one. A nonzero modelerVersion in
// the host's model replaces EXPInterfaceVersion as the supported one.
GSErrCode confirmVersion(Int32 version) {
  Int32 supported = host().model().modelerVersion != 0 ? host().model().modelerVersion : EXPInterfaceVersion;
  return version == supported ? NoError : EXPErr_BadVersion;
}

// Shared by all the tables, since the handle alone is enough to release a record of any kind.
GSErrCode release(EXPHandle handle) { return host().releaseRecord(handle); }

// The body of a body or polygon record (found when the record was made).
const HostKit::HostBody* bodyOf(const Record* record) { return record != nullptr ? record->data : nullptr; }

GSErrCode getElementCount(EXPModel* model, Int32* count) {
  if (model == nullptr || count == nullptr) return EXPErr_BadIndex;
  *count = static_cast<Int32>(host().model().elements.size());
  return NoError;
}

GSErrCode getElement(EXPModel* model, Int32 index, EXPElementRec* element) {
  if (model == nullptr || element == nullptr) return EXPErr_BadIndex;
  HostKit::Host& h = host();
  // With 3 elements, 1 to 3 pass and 0 and 4 are refused; index 3 is then stored as element 2.
  if (index < 1 || index > static_cast<Int32>(h.model().elements.size())) return EXPErr_BadIndex;
  element->handle = h.newRecord(ElementRecord, index - 1, 0, 0);
  // The same count bounds the index in getBody, so a caller can loop from 1 to bodyCount.
  element->bodyCount = h.modelBodyCount(index - 1);
  return NoError;
}

GSErrCode getMaterialCount(EXPModel* model, Int32* count) {
  if (model == nullptr || count == nullptr) return EXPErr_BadIndex;
  *count = static_cast<Int32>(host().model().materials.size());
  return NoError;
}

GSErrCode getTextureCount(EXPModel* model, Int32* count) {
  if (model == nullptr || count == nullptr) return EXPErr_BadIndex;
  *count = static_cast<Int32>(host().model().textures.size());
  return NoError;
}

GSErrCode getBody(const EXPElementRec* element, Int32 index, EXPBodyRec* body) {
  if (element == nullptr || body == nullptr) return EXPErr_BadIndex;
  HostKit::Host& h = host();
  const Record* owner = h.record(element->handle, ElementRecord);
  if (owner == nullptr) return EXPErr_BadHandle;
  // Copied out of the record so that nothing reads owner after newRecord has been called.
  const int elementIndex = owner->element;
  if (index < 1 || index > h.modelBodyCount(elementIndex)) return EXPErr_BadIndex;
  const HostKit::HostBody* found = h.modelBody(elementIndex, index - 1);
  // The record keeps the body's address, which spares later calls the search but requires the body
  // to stay in place while the handle is used.
  body->handle = h.newRecord(BodyRecord, elementIndex, index - 1, 0, found);
  body->vertexCount = static_cast<Int32>(found->vertices.size());
  body->edgeCount = static_cast<Int32>(found->edges.size());
  // There is one normal per polygon, so normal i belongs to polygon i; getPolygon relies on this
  // for normalIndex.
  body->normalCount = static_cast<Int32>(found->polygons.size());
  body->polygonCount = static_cast<Int32>(found->polygons.size());
  return NoError;
}

// Gives null both for a null pointer and for a handle without a body record; callers report either
// as a bad handle before they look at the index.
const HostKit::HostBody* checkedBody(const EXPBodyRec* body) {
  return body != nullptr ? bodyOf(host().record(body->handle, BodyRecord)) : nullptr;
}

GSErrCode getVertex(const EXPBodyRec* body, Int32 index, EXPVertexRec* vertex) {
  const HostKit::HostBody* found = checkedBody(body);
  if (found == nullptr) return EXPErr_BadHandle;
  if (vertex == nullptr || index < 1 || index > static_cast<Int32>(found->vertices.size())) return EXPErr_BadIndex;
  // The stored vertex is in the body's own coordinates; the body's transformation is applied at
  // each read and the model stays unchanged.
  HostKit::Vec3 v = found->transformed(found->vertices[static_cast<size_t>(index - 1)]);
  *vertex = {v.x, v.y, v.z};
  return NoError;
}

GSErrCode getEdge(const EXPBodyRec* body, Int32 index, EXPEdgeRec* edge) {
  const HostKit::HostBody* found = checkedBody(body);
  if (found == nullptr) return EXPErr_BadHandle;
  if (edge == nullptr || index < 1 || index > static_cast<Int32>(found->edges.size())) return EXPErr_BadIndex;
  // The vertex numbers go out exactly as the body holds them, with no shift between 0-based and
  // 1-based.
  edge->vertex1 = found->edges[static_cast<size_t>(index - 1)].first;
  edge->vertex2 = found->edges[static_cast<size_t>(index - 1)].second;
  return NoError;
}

// Normals turn with the body's matrix (its linear part).
GSErrCode getNormal(const EXPBodyRec* body, Int32 index, EXPNormalRec* normal) {
  const HostKit::HostBody* found = checkedBody(body);
  if (found == nullptr) return EXPErr_BadHandle;
  if (normal == nullptr || index < 1 || index > static_cast<Int32>(found->polygons.size())) return EXPErr_BadIndex;
  const HostKit::Vec3& n = found->polygons[static_cast<size_t>(index - 1)].normal;
  const double (&m)[3][4] = found->matrix;
  // The matrix's fourth column is left out because a translation moves points but not directions.
  double x = m[0][0] * n.x + m[0][1] * n.y + m[0][2] * n.z;
  double y = m[1][0] * n.x + m[1][1] * n.y + m[1][2] * n.z;
  double z = m[2][0] * n.x + m[2][1] * n.y + m[2][2] * n.z;
  double length = std::sqrt(x * x + y * y + z * z);
  // A matrix that scales changes the length: doubling turns (0, 0, 1) into (0, 0, 2), which is
  // divided back to (0, 0, 1). A normal of almost no length is returned as it is, avoiding a
  // division by zero.
  if (length > 1e-12) {
    x /= length;
    y /= length;
    z /= length;
  }
  *normal = {x, y, z};
  return NoError;
}

GSErrCode getPolygon(const EXPBodyRec* body, Int32 index, EXPPolygonRec* polygon) {
  HostKit::Host& h = host();
  // The record itself is needed here, not just the body as from checkedBody, because the new
  // record repeats its element and body numbers.
  const Record* owner = body != nullptr ? h.record(body->handle, BodyRecord) : nullptr;
  const HostKit::HostBody* found = bodyOf(owner);
  if (found == nullptr) return EXPErr_BadHandle;
  if (polygon == nullptr || index < 1 || index > static_cast<Int32>(found->polygons.size())) return EXPErr_BadIndex;
  const size_t p = static_cast<size_t>(index - 1);
  const HostKit::HostPolygon& source = found->polygons[p];
  polygon->handle = h.newRecord(PolygonRecord, owner->element, owner->body, index - 1, found);
  polygon->edgeCount = static_cast<Int32>(found->edgeList(p).size());
  polygon->normalIndex = index;
  polygon->materialIndex = source.material;
  polygon->textureIndex = source.texture;
  return NoError;
}

// The body and polygon number of a polygon record, if it is one.
const HostKit::HostBody* polygonOf(const EXPPolygonRec* polygon, size_t& index) {
  const Record* owner = polygon != nullptr ? host().record(polygon->handle, PolygonRecord) : nullptr;
  const HostKit::HostBody* body = bodyOf(owner);
  // index is written only when a body is found, so callers must test the result before using it.
  if (body != nullptr) index = static_cast<size_t>(owner->polygon);
  return body;
}

GSErrCode getEdgeIndex(const EXPPolygonRec* polygon, Int32 position, Int32* edge) {
  size_t index = 0;
  const HostKit::HostBody* body = polygonOf(polygon, index);
  if (body == nullptr) return EXPErr_BadHandle;
  const HostKit::IndexRun edgeList = body->edgeList(index);
  if (edge == nullptr || position < 1 || position > static_cast<Int32>(edgeList.size())) return EXPErr_BadIndex;
  *edge = edgeList[static_cast<size_t>(position - 1)];
  return NoError;
}

// Planar mapping: the point projected along the normal's dominant axis.
GSErrCode getTextureCoordinate(const EXPPolygonRec* polygon, const EXPVertexRec* point, const EXPNormalRec* normal,
                               double* x, double* y) {
  size_t index = 0;
  // The handle is only checked for being a polygon's; the mapping uses just the point and normal
  // passed in.
  if (polygonOf(polygon, index) == nullptr) return EXPErr_BadHandle;
  if (point == nullptr || normal == nullptr || x == nullptr || y == nullptr) return EXPErr_BadIndex;
  double ax = std::fabs(normal->x), ay = std::fabs(normal->y), az = std::fabs(normal->z);
  // Signs don't matter, and ties go to z first, then x. Normal (0.6, 0, -0.8) gives the point's x
  // and y, (1, 0, 0) its y and z, and (0, 1, 0) its x and z.
  if (az >= ax && az >= ay) {
    *x = point->x;
    *y = point->y;
  } else if (ax >= ay) {
    *x = point->y;
    *y = point->z;
  } else {
    *x = point->x;
    *y = point->z;
  }
  return NoError;
}

GSErrCode getMaterial(EXPModel* model, Int32 index, EXPMaterialRec* material) {
  if (model == nullptr || material == nullptr) return EXPErr_BadIndex;
  if (index < 1 || index > static_cast<Int32>(host().model().materials.size())) return EXPErr_BadIndex;
  HostKit::Host& h = host();
  const HostKit::HostMaterial& source = h.model().materials[static_cast<size_t>(index - 1)];
  material->handle = h.newRecord(MaterialRecord, 0, 0, index - 1);
  // A material that is not present keeps its number and still gets a handle, but reports zeros.
  material->textureIndex = source.present ? source.textureIndex : 0;
  material->textureAngle = source.present ? source.textureAngle : 0;
  return NoError;
}

GSErrCode getTexture(EXPModel* model, Int32 index, EXPTextureRec* texture) {
  if (model == nullptr || texture == nullptr) return EXPErr_BadIndex;
  if (index < 1 || index > static_cast<Int32>(host().model().textures.size())) return EXPErr_BadIndex;
  HostKit::Host& h = host();
  const HostKit::HostTexture& source = h.model().textures[static_cast<size_t>(index - 1)];
  texture->handle = h.newRecord(TextureRecord, 0, 0, index - 1);
  texture->valid = source.valid;
  texture->width = source.width;
  texture->height = source.height;
  texture->sizeX = source.sizeX;
  texture->sizeY = source.sizeY;
  // Points into the host's own pixels without copying, so the pointer holds only while that
  // texture's data stays unchanged. A texture without pixels gives null.
  texture->pixels = source.pixels.empty() ? nullptr : source.pixels.data();
  return NoError;
}

GSErrCode getTextureName(const EXPTextureRec* texture, char* buffer, Int32 size) {
  const Record* owner = texture != nullptr ? host().record(texture->handle, TextureRecord) : nullptr;
  if (owner == nullptr) return EXPErr_BadHandle;
  if (buffer == nullptr || size < 1) return EXPErr_BadIndex;
  const std::string& name = host().model().textures[static_cast<size_t>(owner->polygon)].name;
  // One byte is kept for the terminator: with size 8, a name of 10 bytes is cut to 7, and with
  // size 1 the result is empty. The cut is not reported.
  size_t n = name.size() < static_cast<size_t>(size - 1) ? name.size() : static_cast<size_t>(size - 1);
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return NoError;
}

// The entries are matched by position, so their order must follow the members of the struct.
const EXPModelFuncs kModelFuncs = {confirmVersion, getElementCount, getElement, getMaterialCount, getTextureCount,
                                   release};
const EXPElementFuncs kElementFuncs = {confirmVersion, getBody, release};
const EXPBodyFuncs kBodyFuncs = {confirmVersion, getVertex, getEdge, getNormal, getPolygon, release};
const EXPPolygonFuncs kPolygonFuncs = {confirmVersion, getEdgeIndex, getTextureCoordinate, release};
const EXPMaterialFuncs kMaterialFuncs = {confirmVersion, getMaterial, release};
const EXPTextureFuncs kTextureFuncs = {confirmVersion, getTexture, getTextureName, release};
const EXPModelFunctionTable kTable = {&kModelFuncs,    &kElementFuncs,  &kBodyFuncs,
                                      &kPolygonFuncs,  &kMaterialFuncs, &kTextureFuncs};

EXPSight gSight;

} // namespace

// The host's model can switch the table off, and callers then get null.
const EXPModelFunctionTable* EXPGetModelFunctionTable() { return host().model().modelerTable ? &kTable : nullptr; }

EXPSight* EXPGetCurrentSight() { return host().model().modelerSight ? &gSight : nullptr; }

// Only a model that was really allocated is counted with the host, to be matched by one
// EXPDestroyModel.
EXPModel* EXPCreateModel(EXPSight* sight) {
  if (sight == nullptr || !host().model().modelerModel) return nullptr;
  EXPModel* model = new (std::nothrow) EXPModel{0};
  if (model != nullptr) host().modelCreated();
  return model;
}

// Null is ignored and not counted, so the result of a failed creation may be passed here.
void EXPDestroyModel(EXPModel* model) {
  if (model == nullptr) return;
  delete model;
  host().modelDestroyed();
}
