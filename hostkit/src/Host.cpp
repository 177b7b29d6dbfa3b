/*
 * Answers an add-on's service calls from a model held in memory and keeps a record of what the
 * add-on did. A service asks fault() for an injected error, checks its arguments, then reads or
 * changes the host's state. The current database decides whether camera elements can be read.
 * Reading a body through get3DComponent selects it, and the polygon, edge and vertex reads, their
 * counts and decomposePolygon then work on that body, so it has to come first. Model records live
 * in a vector sorted by handle, and a released one stays there as kind 0 until it is dropped.
 */
#include "Host.h"

#include <algorithm>
#include <cstring>

#include "APIErrors.h"
#include "ConvexDecomposition.h"
#include "GSMemory.h"
#include "GSString.h"
#include "RSResources.h"

namespace HostKit {

// The host lives as long as the process: a large model's memory goes back with
// the process rather than block by block at its end.
Host& host() {
  static Host* instance = new Host;
  return *instance;
}

// Hands a copy to the moving overload, so the clearing of state is written in one place.
void Host::reset(const HostModel& model) { reset(HostModel(model)); }

// Clears everything tied to the old model, including the add-on module, so setAddonModule has to
// be called again after a reset.
void Host::reset(HostModel&& model) {
  // Moved first: from here on the lines below must read mModel, as model may have been emptied.
  mModel = std::move(model);
  mBackgroundPicture =
      mModel.backgroundPicture.empty() ? IO::Location() : IO::Location(mModel.backgroundPicture.c_str());
  mFileTypes.clear();
  mHandlers.clear();
  mInstallAttempts.clear();
  mProcessEvents.clear();
  mProcessWindowOpen = false;
  mLastProcessValue = 0;
  mCancelAt = 0;
  mCancelRequested = false;
  mCancelChecks = 0;
  mHighestProcessValue = 0;
  mCancelSeen = false;
  mAlerts.clear();
  mDebugLines.clear();
  mAccessChanges.clear();
  mAccess3D = false;
  mDatabase = mModel.database;
  mLastBody = 0;
  // The selected body and the data pointers in mRecords point into the bodies of the model just
  // replaced, so they have to be dropped along with it.
  mLastBodyData = nullptr;
  mRecords.clear();
  // Numbering starts again at 1, so a handle kept from before the reset can equal that of a new
  // record.
  mNextHandle = 1;
  mLiveRecords = 0;
  mLiveModels = 0;
  mAddonModule = RSInvalidModule;
}

// With "elementGet", "5" and "2" the keys tried are "elementGet:5:2", "elementGet:5" and
// "elementGet", in that order. An index without a qualifier is ignored. Callers test whether a
// value is there, not what it is, so an entry holding NoError also ends the call early.
std::optional<GSErrCode> Host::fault(const std::string& service, const std::string& qualifier,
                                     const std::string& index) const {
  // Most models inject no failure: no key to build.
  if (mModel.faults.empty()) return std::nullopt;
  if (!qualifier.empty() && !index.empty()) {
    auto found = mModel.faults.find(service + ":" + qualifier + ":" + index);
    if (found != mModel.faults.end()) return found->second;
  }
  if (!qualifier.empty()) {
    auto found = mModel.faults.find(service + ":" + qualifier);
    if (found != mModel.faults.end()) return found->second;
  }
  auto found = mModel.faults.find(service);
  if (found != mModel.faults.end()) return found->second;
  return std::nullopt;
}

namespace {

// Takes the bytes from the lowest up, so 0x44575043 gives "CPWD". The text serves as the qualifier
// in fault keys and as the code in process events.
std::string codeText(API_RequestCode code) {
  std::string text;
  for (int i = 0; i < 4; ++i) text += static_cast<char>((code >> (8 * i)) & 0xFF);
  return text;
}

} // namespace

GSErrCode Host::installHandler(Int16 referenceNumber, APIIOCommandProc* handler) {
  // Noted before any check, so installAttempts() also lists the attempts that were refused.
  mInstallAttempts.push_back(referenceNumber);
  if (auto error = fault("installFileTypeHandler", std::to_string(referenceNumber))) return *error;
  if (handler == nullptr) return APIERR_BADPARS;
  // A second handler for the same reference number replaces the first.
  mHandlers[referenceNumber] = handler;
  return NoError;
}

GSErrCode Host::registerFileType(const API_FTypeReg* reg) {
  if (reg == nullptr) return APIERR_BADPARS;
  if (auto error = fault("registerFileType", std::to_string(reg->referenceNumber))) return *error;
  // The search stops at the size of the field, because the caller's extension may fill it without
  // a terminator.
  if (strnlen(reg->extension, sizeof reg->extension) == 0) return APIERR_BADPARS;
  RegisteredFileType type;
  type.reg = *reg;
  // Ends the stored copy for later readers; an extension that fills the whole field loses its last
  // character.
  type.reg.extension[sizeof type.reg.extension - 1] = '\0';
  // The description is looked up in the current module, so the add-on's is made current for the
  // lookup and the caller's is put back afterwards.
  GSResModule previous = RSSetCurrentModule(mAddonModule);
  GS::String description;
  RSGetIndString(&description, reg->descriptionListId, reg->descriptionItem);
  RSSetCurrentModule(previous);
  type.description = description.ToCStr();
  mFileTypes.push_back(type);
  return NoError;
}

// Serves a two-step read: with a null data only the stored size comes back, with a buffer as much
// as fits is copied. When nothing is stored, the version reads as 0.
GSErrCode Host::getPreferences(Int32* version, GSSize* nBytes, void* data) {
  if (auto error = fault("getPreferences")) return *error;
  if (version == nullptr || nBytes == nullptr) return APIERR_BADPARS;
  const HostPreferences& prefs = mModel.preferences;
  GSSize stored = static_cast<GSSize>(prefs.bytes.size());
  *version = stored > 0 ? prefs.version : 0;
  if (data != nullptr) {
    // Takes the smaller of the buffer and the stored size: with 10 bytes stored and room for 4, 4
    // are copied and *nBytes becomes 4. A negative size copies nothing and is reported back as 0.
    GSSize n = *nBytes < stored ? *nBytes : stored;
    if (n > 0) std::memcpy(data, prefs.bytes.data(), static_cast<size_t>(n));
    *nBytes = n < 0 ? 0 : n;
  } else {
    *nBytes = stored;
  }
  return NoError;
}

GSErrCode Host::setPreferences(Int32 version, GSSize nBytes, const void* data) {
  if (auto error = fault("setPreferences")) return *error;
  // Null data is accepted with a size of 0. That empties the store, and getPreferences then
  // reports version 0 whatever version was given here.
  if (nBytes < 0 || (nBytes > 0 && data == nullptr)) return APIERR_BADPARS;
  mModel.preferences.version = version;
  const char* bytes = static_cast<const char*>(data);
  mModel.preferences.bytes.assign(bytes, bytes + nBytes);
  return NoError;
}

// The code alone decides which type par1 is cast to, so the caller must pass the matching one. For
// most codes par1 is filled in; for the database change and the 3D access it is read.
GSErrCode Host::environment(API_RequestCode code, void* par1, void* par2) {
  if (auto error = fault("environment", codeText(code))) return *error;
  if (code == APIEnv_ApplicationVersionID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    *static_cast<GS::String*>(par1) = GS::String(mModel.versionText.c_str());
  } else if (code == APIEnv_3DProjectionID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    *static_cast<API_3DProjectionInfo*>(par1) = mModel.projection;
  } else if (code == APIEnv_PhotoRenderID) {
    // A null par2 counts as index 0, the render effects; index 1 asks for the image settings.
    Int32 index = par2 != nullptr ? *static_cast<Int32*>(par2) : 0;
    if (par1 == nullptr) return APIERR_BADPARS;
    if (index == 0) {
      *static_cast<API_PhotoRenderEffects*>(par1) = mModel.renderEffects;
    } else if (index == 1) {
      API_PhotoRenderImage image = mModel.renderImage;
      // Gives out a pointer to the host's own location, not a copy. The host keeps ownership, and
      // the next reset changes what the pointer leads to.
      image.backgroundPicture = mBackgroundPicture.IsEmpty() ? nullptr : &mBackgroundPicture;
      *static_cast<API_PhotoRenderImage*>(par1) = image;
    } else {
      return APIERR_BADPARS;
    }
  } else if (code == APIEnv_SunID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    *static_cast<API_SunInfo*>(par1) = mModel.sun;
  } else if (code == APIEnv_PlaceID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    *static_cast<API_PlaceInfo*>(par1) = mModel.place;
  } else if (code == APIEnv_FrontWindowID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    API_WindowInfo info{};
    info.typeID = mModel.frontWindow;
    *static_cast<API_WindowInfo*>(par1) = info;
  } else if (code == APIEnv_GetDatabaseID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    API_DatabaseInfo info{};
    info.typeID = mDatabase;
    *static_cast<API_DatabaseInfo*>(par1) = info;
  } else if (code == APIEnv_ChangeDatabaseID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    Int32 kind = static_cast<API_DatabaseInfo*>(par1)->typeID;
    // Relies on the window constants being ordered, with the accepted kinds lying between these
    // two.
    if (kind < APIWind_FloorPlan || kind > APIWind_3D) return APIERR_BADPARS;
    // The camera services answer only while this is the floor plan, so an add-on switches here
    // before reading cameras.
    mDatabase = kind;
  } else if (code == APIEnv_3DAccessID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    // Any value but 0 turns access on. Each call is logged, even when it changes nothing.
    mAccess3D = *static_cast<Int32*>(par1) != 0;
    mAccessChanges.push_back(mAccess3D ? 1 : 0);
  } else {
    return APIERR_BADID;
  }
  return NoError;
}

GSErrCode Host::processWindow(API_RequestCode code, void* par1, void* par2) {
  // Progress calls can come often, and the key's text would be built even if fault() then returned
  // at once, so the check for faults stands outside.
  if (!mModel.faults.empty())
    if (auto error = fault("processWindow", codeText(code))) return *error;
  // par1 holds a title for two of the codes only; for others the pointer must not be followed as a
  // string.
  const GS::String* title = static_cast<const GS::String*>(par1);
  if (code == APIIo_InitProcessWindowID || code == APIIo_SetNextProcessPhaseID) {
    ProcessEvent event;
    event.code = codeText(code);
    event.title = title != nullptr ? title->ToCStr() : "";
    event.value = par2 != nullptr ? *static_cast<Int32*>(par2) : 0;
    mProcessEvents.push_back(event);
    if (code == APIIo_InitProcessWindowID) mProcessWindowOpen = true;
  } else if (code == APIIo_SetProcessValueID) {
    if (par1 == nullptr) return APIERR_BADPARS;
    mLastProcessValue = *static_cast<Int32*>(par1);
    if (mLastProcessValue > mHighestProcessValue) mHighestProcessValue = mLastProcessValue;
    // Once set, the request stays until the next reset. With a limit of 50, the value 49 leaves it
    // alone, 50 sets it, and a later 10 does not take it back.
    if (mCancelAt > 0 && mLastProcessValue >= mCancelAt) mCancelRequested = true;
  } else if (code == APIIo_IsProcessCanceledID) {
    // Counted whether or not a cancel is pending. mCancelSeen turns true only when the add-on asks
    // after the request was made.
    ++mCancelChecks;
    if (mCancelRequested) mCancelSeen = true;
    // The 1 is the answer "cancelled", not an error code, while 0 tells the add-on to carry on.
    return mCancelRequested ? 1 : 0;
  } else if (code == APIIo_CloseProcessWindowID) {
    // Recorded without checking that a window is open, so the events show every close that gets
    // this far.
    mProcessEvents.push_back({"CPWD", "", 0});
    mProcessWindowOpen = false;
  } else {
    return APIERR_BADID;
  }
  return NoError;
}

GSErrCode Host::elementGetNum(API_ElemTypeID typeID, Int32* count) {
  if (auto error = fault("elementGetNum", std::to_string(typeID))) return *error;
  if (count == nullptr) return APIERR_BADPARS;
  if (mDatabase != APIWind_FloorPlan) return APIERR_BADDATABASE;
  // Counts entries that are not present as well, so that indexes 1 to the count stay valid and
  // elementGet can answer APIERR_DELETED for the gaps.
  if (typeID == API_CamSetID) *count = static_cast<Int32>(mModel.cameraSets.size());
  else if (typeID == API_CameraID) *count = static_cast<Int32>(mModel.cameras.size());
  else return APIERR_BADID;
  return NoError;
}

// The header's type and index say what to read, and the matching record is then written into the
// same element.
GSErrCode Host::elementGet(API_Element* element) {
  if (element == nullptr) return APIERR_BADPARS;
  if (!mModel.faults.empty())
    if (auto error = fault("elementGet", std::to_string(element->header.typeID), std::to_string(element->header.index)))
      return *error;
  if (mDatabase != APIWind_FloorPlan) return APIERR_BADDATABASE;
  // Copied out before the record is assigned. It is 1-based: index 1 reads entry 0 of the vector.
  Int32 index = element->header.index;
  if (element->header.typeID == API_CamSetID) {
    if (index < 1 || index > static_cast<Int32>(mModel.cameraSets.size())) return APIERR_BADINDEX;
    const HostCameraSet& set = mModel.cameraSets[static_cast<size_t>(index - 1)];
    if (!set.present) return APIERR_DELETED;
    element->camSet = set.record;
  } else if (element->header.typeID == API_CameraID) {
    if (index < 1 || index > static_cast<Int32>(mModel.cameras.size())) return APIERR_BADINDEX;
    const HostCamera& camera = mModel.cameras[static_cast<size_t>(index - 1)];
    if (!camera.present) return APIERR_DELETED;
    element->camera = camera.record;
  } else {
    return APIERR_BADID;
  }
  return NoError;
}

GSErrCode Host::elementGetMemo(API_ElemTypeID typeID, Int32 index, API_ElementMemo* memo) {
  if (memo == nullptr) return APIERR_BADPARS;
  if (auto error = fault("elementGetMemo", std::to_string(typeID))) return *error;
  // Cleared ahead of the checks below, so that a failure there, or a camera without links, leaves
  // a null handle and not an old one.
  memo->linkData = nullptr;
  if (mDatabase != APIWind_FloorPlan) return APIERR_BADDATABASE;
  if (typeID != API_CameraID) return APIERR_BADID;
  if (index < 1 || index > static_cast<Int32>(mModel.cameras.size())) return APIERR_BADINDEX;
  const HostCamera& camera = mModel.cameras[static_cast<size_t>(index - 1)];
  if (!camera.present) return APIERR_DELETED;
  if (camera.links.empty()) return NoError;
  // The handle carries no separate count: the number of links is its size divided by
  // sizeof(API_CamLink).
  GSSize size = static_cast<GSSize>(camera.links.size() * sizeof(API_CamLink));
  // The host keeps no reference to this handle, so it belongs to the caller once the call returns.
  memo->linkData = BMAllocateHandle(size, ALLOCATE_CLEAR, 0);
  if (memo->linkData == nullptr) return APIERR_MEMFULL;
  // A handle points to the pointer to its block, hence the single dereference.
  std::memcpy(*memo->linkData, camera.links.data(), static_cast<size_t>(size));
  return NoError;
}

// Numbers the bodies through all elements in order, absent ones included. With 2, 0 and 3 bodies
// in three elements, index 3 is the first body of the third. An index below 1 or past the end
// gives null.
const HostBody* Host::bodyByComponentIndex(Int32 index) const {
  Int32 n = 0;
  for (const HostElement& element : mModel.elements) {
    for (const HostBody& body : element.bodies) {
      if (++n == index) return &body;
    }
  }
  return nullptr;
}

GSErrCode Host::get3DNum(API_3DTypeID typeID, Int32* count) {
  if (auto error = fault("get3DNum", std::to_string(typeID))) return *error;
  if (count == nullptr) return APIERR_BADPARS;
  // Null until a body has been read, and the four counts that depend on it are then 0 without an
  // error.
  const HostBody* body = mLastBodyData;
  switch (typeID) {
    case API_BodyID: {
      Int32 n = 0;
      for (const HostElement& element : mModel.elements) n += static_cast<Int32>(element.bodies.size());
      *count = n;
      break;
    }
    case API_UmatID: *count = static_cast<Int32>(mModel.materials.size()); break;
    case API_LightID: *count = static_cast<Int32>(mModel.lamps.size()); break;
    case API_PgonID: *count = body != nullptr ? static_cast<Int32>(body->polygons.size()) : 0; break;
    case API_EdgeID: *count = body != nullptr ? static_cast<Int32>(body->edges.size()) : 0; break;
    case API_VertID: *count = body != nullptr ? static_cast<Int32>(body->vertices.size()) : 0; break;
    // Includes the 0 entries that separate a polygon's contours, so it can exceed the number of
    // edge uses.
    case API_PedgID: *count = body != nullptr ? static_cast<Int32>(body->edgeListEntries.size()) : 0; break;
    default: return APIERR_BADID;
  }
  return NoError;
}

GSErrCode Host::get3DComponent(API_Component3D* component) {
  if (component == nullptr) return APIERR_BADPARS;
  // Type and index are copied out of the header before the branches below write their results into
  // the component.
  API_3DTypeID typeID = component->header.typeID;
  Int32 index = component->header.index;
  // Called for every polygon, vertex and edge: the key's texts only when a failure may be set.
  if (!mModel.faults.empty())
    if (auto error = fault("get3DComponent", std::to_string(typeID), std::to_string(index))) return *error;
  if (typeID == API_BodyID) {
    Int32 total = 0;
    // Goes through the service itself, so an injected get3DNum failure leaves total at 0 and the
    // index is refused.
    get3DNum(API_BodyID, &total);
    if (index < 1 || index > total) return APIERR_BADINDEX;
    // Cannot be null here, since the lookup counts the same bodies as total does.
    const HostBody* body = bodyByComponentIndex(index);
    if (!body->present) return APIERR_DELETED;
    // Set only once the body is known to be present: a failed read keeps the earlier selection.
    // The pointer stays good as long as the model's elements and bodies are not rearranged.
    mLastBody = index;
    mLastBodyData = body;
    API_BodyType& out = component->body;
    out.status = body->status;
    out.nVert = static_cast<Int32>(body->vertices.size());
    out.nEdge = static_cast<Int32>(body->edges.size());
    out.nPgon = static_cast<Int32>(body->polygons.size());
    out.nPedg = static_cast<Int32>(body->edgeListEntries.size());
    std::memcpy(out.tranmat, body->matrix, sizeof out.tranmat);
    return NoError;
  }
  if (typeID == API_UmatID) {
    if (index < 1 || index > static_cast<Int32>(mModel.materials.size())) return APIERR_BADINDEX;
    const HostMaterial& material = mModel.materials[static_cast<size_t>(index - 1)];
    if (!material.present) return APIERR_DELETED;
    component->umat.data = material.data;
    return NoError;
  }
  if (typeID == API_LightID) {
    if (index < 1 || index > static_cast<Int32>(mModel.lamps.size())) return APIERR_BADINDEX;
    const HostLamp& lamp = mModel.lamps[static_cast<size_t>(index - 1)];
    API_LightType& out = component->light;
    out.type = lamp.kind;
    out.colorR = lamp.color[0];
    out.colorG = lamp.color[1];
    out.colorB = lamp.color[2];
    out.posX = lamp.position.x;
    out.posY = lamp.position.y;
    out.posZ = lamp.position.z;
    out.dirX = lamp.direction.x;
    out.dirY = lamp.direction.y;
    out.dirZ = lamp.direction.z;
    out.cosCone = lamp.cosCone;
    out.radius = lamp.radius;
    out.falloff = lamp.falloff;
    return NoError;
  }
  // The remaining types are parts of a body, and their indexes count within the selected one, not
  // the whole model.
  const HostBody* body = mLastBodyData;
  if (body == nullptr) return APIERR_BADINDEX;
  switch (typeID) {
    case API_PgonID: {
      if (index < 1 || index > static_cast<Int32>(body->polygons.size())) return APIERR_BADINDEX;
      const size_t p = static_cast<size_t>(index - 1);
      const HostPolygon& polygon = body->polygons[p];
      const Int32 first = body->firstEdge(p);
      API_PgonType& out = component->pgon;
      // Joins the flags worked out by polygonStatus with those set in the model; a flag from
      // either side is enough.
      out.status = polygonStatus(*body, p) | polygon.statusFlags;
      out.fpedg = first;
      // The last entry is inclusive. A four-corner outline with a three-corner hole has 4 + 1 + 3
      // = 8 entries, so from a first entry of 5 the last is 12.
      out.lpedg = first + static_cast<Int32>(body->edgeList(p).size()) - 1;
      out.iumat = polygon.material;
      out.ivect = index;
      return NoError;
    }
    case API_PedgID: {
      // The polygons' edge lists follow each other: the index runs over all of them.
      if (index < 1 || index > static_cast<Int32>(body->edgeListEntries.size())) return APIERR_BADINDEX;
      // The sign gives the direction: -3 is edge 3 run from its second vertex to its first, and 0
      // means that another contour follows.
      component->pedg.pedg = body->edgeListEntries[static_cast<size_t>(index - 1)];
      return NoError;
    }
    case API_EdgeID: {
      if (index < 1 || index > static_cast<Int32>(body->edges.size())) return APIERR_BADINDEX;
      // Edges store 1-based vertex numbers, so these go out without a shift.
      component->edge.vert1 = body->edges[static_cast<size_t>(index - 1)].first;
      component->edge.vert2 = body->edges[static_cast<size_t>(index - 1)].second;
      return NoError;
    }
    case API_VertID: {
      if (index < 1 || index > static_cast<Int32>(body->vertices.size())) return APIERR_BADINDEX;
      const Vec3& v = body->vertices[static_cast<size_t>(index - 1)];
      component->vert.x = v.x;
      component->vert.y = v.y;
      component->vert.z = v.z;
      return NoError;
    }
    default: return APIERR_BADID;
  }
}

// Writes one flat list: minus the number of parts, then for each part minus its size followed by
// its values. Parts of 3 and 4 corners give -2, -3, three values, -4, four values. The polygon
// belongs to the body read last.
GSErrCode Host::decomposePolygon(Int32 polygonIndex, Int32*** decomposition) {
  if (decomposition == nullptr) return APIERR_BADPARS;
  *decomposition = nullptr;
  if (auto error = fault("decomposePolygon")) return *error;
  const HostBody* body = mLastBodyData;
  if (body == nullptr) return APIERR_BADINDEX;
  if (polygonIndex < 1 || polygonIndex > static_cast<Int32>(body->polygons.size())) return APIERR_BADINDEX;
  const size_t p = static_cast<size_t>(polygonIndex - 1);
  const HostPolygon& polygon = body->polygons[p];
  // Parts supplied with the model win over computed ones; convexParts runs only for a polygon that
  // has none given.
  std::vector<std::vector<Int32>> parts = polygon.convexPartsGiven()
                                              ? body->givenConvexParts[static_cast<size_t>(polygon.convexParts)]
                                              : convexParts(*body, p);
  std::vector<Int32> values;
  values.push_back(-static_cast<Int32>(parts.size()));
  for (const std::vector<Int32>& part : parts) {
    values.push_back(-static_cast<Int32>(part.size()));
    values.insert(values.end(), part.begin(), part.end());
  }
  // Filled completely by the copy below, so it needs no clearing. The caller receives the handle
  // and the host does not track it.
  GSHandle handle = BMAllocateHandle(static_cast<GSSize>(values.size() * sizeof(Int32)), 0, 0);
  if (handle == nullptr) return APIERR_MEMFULL;
  std::memcpy(*handle, values.data(), values.size() * sizeof(Int32));
  *decomposition = reinterpret_cast<Int32**>(handle);
  return NoError;
}

GSErrCode Host::convert(Int32 request, void* par1, void* par2) {
  if (auto error = fault("convert", std::to_string(request))) return *error;
  if (request != APIConvert_PlaceCodeID) return APIERR_BADID;
  if (par1 == nullptr || par2 == nullptr) return APIERR_BADPARS;
  // Looked up with find, so asking for an unknown code does not add an empty place to the model.
  auto found = mModel.places.find(*static_cast<Int16*>(par1));
  if (found == mModel.places.end()) return APIERR_BADINDEX;
  *static_cast<API_PlaceRecord*>(par2) = found->second;
  return NoError;
}

GSErrCode Host::alert(GSResModule module, Int32 alertId) {
  if (auto error = fault("alert", std::to_string(alertId))) return *error;
  const RSAlertResource* resource = RSLoadAlert(alertId, module);
  if (resource == nullptr) return APIERR_BADID;
  AlertRecord record;
  record.id = alertId;
  record.title = resource->title != nullptr ? resource->title : "";
  record.message = resource->message != nullptr ? resource->message : "";
  record.explanation = resource->explanation != nullptr ? resource->explanation : "";
  // Empty slots are skipped and the rest move up: a text, a null and a text give two buttons, so a
  // position in the record can differ from the one in the resource.
  for (const char* button : resource->buttons)
    if (button != nullptr) record.buttons.push_back(button);
  mAlerts.push_back(record);
  // No dialog waits for an answer here; an alert that was recorded yields 1, whatever buttons it
  // has.
  return 1;
}

EXPHandle Host::newRecord(const ModelRecord& record) {
  return newRecord(record.kind, record.element, record.body, record.polygon, record.data);
}

// The kind must not be 0, as that marks a released record. data is borrowed from the model's
// bodies and is not freed with the record.
EXPHandle Host::newRecord(int kind, int element, int body, int polygon, const HostBody* data) {
  // Adding at the end with a rising handle keeps mRecords sorted, which the binary search in
  // findRecord depends on.
  RecordEntry& entry = mRecords.emplace_back();
  entry.handle = mNextHandle;
  entry.record.kind = kind;
  entry.record.element = element;
  entry.record.body = body;
  entry.record.polygon = polygon;
  entry.record.data = data;
  ++mLiveRecords;
  return mNextHandle++;
}

// May return a released record that is still held, so callers have to check for kind 0.
const Host::RecordEntry* Host::findRecord(EXPHandle handle) const {
  // Mostly the record made last or the one before it.
  size_t n = mRecords.size();
  if (n > 0 && mRecords[n - 1].handle == handle) return &mRecords[n - 1];
  if (n > 1 && mRecords[n - 2].handle == handle) return &mRecords[n - 2];
  // Dropped records leave gaps, so the hit must be compared: with handles 1, 2, 5 and 9, a search
  // for 4 lands on 5 and gives null.
  auto found = std::lower_bound(mRecords.begin(), mRecords.end(), handle,
                                [](const RecordEntry& entry, EXPHandle h) { return entry.handle < h; });
  return found != mRecords.end() && found->handle == handle ? &*found : nullptr;
}

GSErrCode Host::releaseRecord(EXPHandle handle) {
  // Mostly the record made last.
  const RecordEntry* found =
      !mRecords.empty() && mRecords.back().handle == handle ? &mRecords.back() : findRecord(handle);
  // A second release fails the same way whether the record is still held as kind 0 or already
  // gone.
  if (found == nullptr || found->record.kind == 0) return EXPErr_BadHandle;
  // The lookup gives a const pointer, so the entry is reached again by its position. found must
  // not be used after this, since the steps below can remove the entry.
  mRecords[static_cast<size_t>(found - mRecords.data())].record.kind = 0;
  // Has to match the number of records whose kind is not 0: the subtraction below is unsigned and
  // would wrap if the count ran too high.
  --mLiveRecords;
  while (!mRecords.empty() && mRecords.back().record.kind == 0) mRecords.pop_back();
  // The released ones still held.
  const size_t released = mRecords.size() - mLiveRecords;
  // With 200 held and 70 live, 130 are released and get erased; with 100 held and 40 live, 60
  // stay. Waiting this long spreads the cost of the sweep over many releases, and remove_if keeps
  // the order the search needs.
  if (released > 64 && released > mLiveRecords)
    mRecords.erase(std::remove_if(mRecords.begin(), mRecords.end(),
                                  [](const RecordEntry& entry) { return entry.record.kind == 0; }),
                   mRecords.end());
  return NoError;
}

// element is a 0-based position that is not checked, so the caller must pass one that exists.
int Host::modelBodyCount(int element) const {
  int n = 0;
  for (const HostBody& body : mModel.elements[static_cast<size_t>(element)].bodies) n += body.present ? 1 : 0;
  return n;
}

// Counts present bodies only, from 0, unlike bodyByComponentIndex. If the second of three bodies
// is absent, body 1 is the third one. Null when there are not that many.
const HostBody* Host::modelBody(int element, int body) const {
  int n = 0;
  for (const HostBody& candidate : mModel.elements[static_cast<size_t>(element)].bodies) {
    if (!candidate.present) continue;
    if (n++ == body) return &candidate;
  }
  return nullptr;
}

} // namespace HostKit
