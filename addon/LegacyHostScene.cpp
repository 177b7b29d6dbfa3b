/*
 * Fills the scene records of the export state from the host's settings, 3D model and camera
 * elements. The methods share mState and can throw midway, which leaves what was stored up to
 * then. computeBounds has to run before fillFog, which reads its bounds. Panoramas are handled set
 * by set: panoramas() collects pairs of camera and panorama numbers in mState.panoramaMap, and
 * panoramaLinks turns them into links before the next set clears them. Positions pass through
 * filePoint before they are compared with recorded entries, so both sides are in the file's units.
 */
#include "LegacyHostScene.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "GSException.h"
#include "SaturatedInt.h"
#include "DatabaseSwitch.h"
#include "GSMemory.h"
#include "HostDate.h"
#include "IOLocation.h"

namespace VEL {
namespace {

constexpr double kPi = 3.14159265358979323846;

// No half is added before the conversion: a value of 0.5 passes 127.5 to saturatedInt.
Int32 channel(double value) { return saturatedInt(value * 255.0); }

LegacyColor color255(const double (&c)[3]) { return {channel(c[0]), channel(c[1]), channel(c[2])}; }

// Host point (metres) to the file's point: centimetres, axes x, z, y.
LegacyVector filePoint(double x, double y, double z) { return {x * 100.0, z * 100.0, y * 100.0}; }

// On failure set keeps its old value, and error lets the caller treat a deleted element
// differently from a read that went wrong. readCamera works the same way.
bool readSet(Int32 index, API_CamSetType& set, GSErrCode& error) {
  API_Element element{};
  element.header.typeID = API_CamSetID;
  element.header.index = index;
  error = ACAPI_Element_Get(&element);
  if (error == NoError) set = element.camSet;
  return error == NoError;
}

bool readCamera(Int32 index, API_CameraType& camera, GSErrCode& error) {
  API_Element element{};
  element.header.typeID = API_CameraID;
  element.header.index = index;
  error = ACAPI_Element_Get(&element);
  if (error == NoError) camera = element.camera;
  return error == NoError;
}

Int32 count(API_ElemTypeID type) {
  Int32 n = 0;
  if (ACAPI_Element_GetNum(type, &n) != NoError) throw GS::GeneralException();
  return n;
}

// Position and target alone decide. Name, roll and focal play no part, so of two cameras that
// differ only in these the one recorded first stays.
bool hasCamera(const LegacyCameras& cameras, const LegacyVector& position, const LegacyVector& target) {
  for (const LegacyCamera& c : cameras.entries)
    if (sameVector(c.position, position) && sameVector(c.target, target)) return true;
  return false;
}

} // namespace

void LegacyHostScene::fill() {
  LegacyScene& scene = mState.scene;
  const API_PhotoRenderEffects& effects = mState.renderEffects;
  const API_PhotoRenderImage& image = mState.renderImage;

  LegacyBackground& bg = scene.background;
  GS::String picture;
  // A picture that is switched on but has no location, or whose path cannot be made, falls back to
  // the sky and ground colours.
  if (image.useBackgroundPicture != 0 && image.backgroundPicture != nullptr &&
      image.backgroundPicture->ToPath(&picture) == NoError) {
    bg.map = true;
    bg.metasphere = bg.motif = false;
    setField(bg.mapPath, picture.ToCStr());
  } else {
    bg.map = bg.metasphere = bg.motif = false;
    bg.level = 1.0;
    bg.power = 1.0;
    // filePoint puts the host's height into y, so up is the y axis here and for the cameras.
    bg.up = {0, 1, 0};
    bg.top = color255(image.skyColor);
    bg.bottom = color255(image.groundColor);
  }
  bg.present = true;

  LegacyRenderOptions& r = scene.render;
  r.present = true;
  // While this is set, writeRenderOptions stops after the main rendering section and does not
  // print the VR and animation values filled below.
  r.previewOnly = true;
  r.previewShadows = effects.sunShadows != 0 || effects.lampShadows != 0;
  r.previewTransparency = effects.transparencyOn != 0;
  r.previewReflex = 1;
  r.previewRefrac = 6;
  for (LegacyOutput* output : {&r.render, &r.vr, &r.anim}) {
    output->type = 1;
    // Counts one lower than the host: level 1 is stored as 0.
    output->antialias = effects.antialiasLevel - 1;
    output->width = image.width;
    output->height = image.height;
    output->reflex = 1;
    output->refrac = 6;
    output->shadows = r.previewShadows;
    output->transparency = r.previewTransparency;
  }

  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  // An ambient channel of 1 gives 127 - 63 = 64 for 3.0 and 60 - 63 = -3 for the other formats; a
  // channel of 0 gives -63 in both cases.
  const double factor = mState.options.format == kFormat30 ? 127.0 : 60.0;
  for (int i = 0; i < 3; ++i) scene.ambient.values[i] = saturatedInt(factor * sun.ambient[i] - 63.0);
  scene.ambient.present = true;
}

void LegacyHostScene::computeBounds() {
  ModelBounds& b = mState.bounds;
  b.minX = b.minY = b.minZ = b.maxX = b.maxY = b.maxZ = -1;
  Int32 bodies = 0;
  if (ACAPI_3D_GetNum(API_BodyID, &bodies) != NoError) throw GS::GeneralException();
  bool any = false;
  for (Int32 i = 1; i <= bodies; ++i) {
    API_Component3D component{};
    component.header.typeID = API_BodyID;
    component.header.index = i;
    GSErrCode error = ACAPI_3D_GetComponent(&component);
    if (error == APIERR_DELETED) continue;
    if (error != NoError) throw GS::GeneralException();
    const API_BodyType body = component.body;
    const double (&m)[3][4] = body.tranmat;
    for (Int32 j = 1; j <= body.nVert; ++j) {
      API_Component3D vertex{};
      vertex.header.typeID = API_VertID;
      // Vertex indices run from 1 to nVert within the body read just before, so no other body may
      // be fetched inside this loop.
      vertex.header.index = j;
      if (ACAPI_3D_GetComponent(&vertex) != NoError) throw GS::GeneralException();
      const double v[3] = {vertex.vert.x, vertex.vert.y, vertex.vert.z};
      double t[3];
      // The first three columns turn and scale, the fourth shifts, which brings the vertices of
      // different bodies into one common space. Without a turn, x = 2 and a shift of 5 give 7.
      for (int k = 0; k < 3; ++k) t[k] = m[k][0] * v[0] + m[k][1] * v[1] + m[k][2] * v[2] + m[k][3];
      // The first vertex replaces the -1 marks. Without this step a model lying wholly beyond 3
      // would keep a minimum of -1.
      if (!any) {
        b.minX = b.maxX = t[0];
        b.minY = b.maxY = t[1];
        b.minZ = b.maxZ = t[2];
        any = true;
      }
      b.minX = std::min(b.minX, t[0]);
      b.maxX = std::max(b.maxX, t[0]);
      b.minY = std::min(b.minY, t[1]);
      b.maxY = std::max(b.maxY, t[1]);
      b.minZ = std::min(b.minZ, t[2]);
      b.maxZ = std::max(b.maxZ, t[2]);
    }
  }
}

// Fog from the host, only with the fog on in the rendering settings; a fog
// level other than 1, 2 and 3 leaves the record not present.
void LegacyHostScene::fillFog() {
  LegacyExportState& state = mState;
  if (state.renderEffects.fogOn == 0) return;
  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  LegacyFog& fog = state.scene.fog;
  fog.color = color255(sun.fogColor);
  // Relies on computeBounds having run. For a model without vertices both ends are -1 * 100 =
  // -100.
  fog.minimum = state.bounds.minY * 100.0;
  fog.maximum = state.bounds.maxY * 100.0;
  fog.noise = false;
  fog.on = 1;
  fog.scale = 5.0;
  // Indexed by the fog level itself, with slot 0 as a filler that the range test keeps from being
  // read. Level 2 gives 0.5 for all three densities.
  static const double kDensity[4] = {0, 0.1, 0.5, 0.7};
  if (sun.fogLevel >= 1 && sun.fogLevel <= 3) {
    fog.low = fog.middle = fog.high = kDensity[sun.fogLevel];
    fog.present = true;
  }
}

void LegacyHostScene::gatherCameras() {
  LegacyCameras& cameras = mState.scene.cameras;
  if (mState.params.sourceKind == 5) {
    API_3DProjectionInfo p{};
    if (ACAPI_Environment(APIEnv_3DProjectionID, &p) != NoError) throw GS::GeneralException();
    LegacyCamera c;
    c.kind = 2;
    // Degrees to radians: a roll of 90 becomes about 1.5708.
    c.roll = p.roll * kPi / 180.0;
    c.focal = p.viewAngle;
    c.position = filePoint(p.eyeX, p.eyeY, p.eyeZ);
    c.target = filePoint(p.targetX, p.targetY, p.targetZ);
    c.up = {0, 1, 0};
    setField(c.name, mState.texts[kTextCamera].ToCStr());
    if (!hasCamera(cameras, c.position, c.target)) cameras.add(c);
  } else if (mState.options.cameras & kFromHost) {
    floorPlanCameras();
  }
}

// Each camera set in use gives its cameras along the next-camera links; a
// walk takes at most as many steps as there are cameras, so that links that
// lead round in a circle end.
void LegacyHostScene::floorPlanCameras() {
  // Stands before the counts and element reads, because these have to happen with the switch in
  // force.
  DatabaseSwitch floorPlan;
  LegacyCameras& cameras = mState.scene.cameras;
  const Int32 sets = count(API_CamSetID);
  const Int32 cameraCount = count(API_CameraID);
  for (Int32 s = 1; s <= sets; ++s) {
    API_CamSetType set{};
    GSErrCode error = NoError;
    if (!readSet(s, set, error)) {
      if (error == APIERR_DELETED) continue;
      // Any other read error ends the gathering quietly and keeps the cameras found so far,
      // whereas viewObjects and panoramas throw in this case.
      break;
    }
    if (!set.inUse) continue;
    bool stop = false;
    Int32 steps = 0;
    for (Int32 index = set.firstCamera; index > 0 && steps < cameraCount; ++steps) {
      API_CameraType camera{};
      if (!readCamera(index, camera, error)) {
        // Without the camera its link to the next one is unknown, so the walk ends either way. A
        // deleted camera ends only this set, another error also the loop over the sets.
        stop = error != APIERR_DELETED;
        break;
      }
      LegacyCamera c;
      c.kind = 2;
      c.roll = camera.roll * kPi / 180.0;
      // Radians to degrees: about 1.0472 becomes 60.
      c.focal = camera.viewAngle * 180.0 / kPi;
      c.position = filePoint(camera.eyeX, camera.eyeY, camera.eyeZ);
      c.target = filePoint(camera.targetX, camera.targetY, camera.targetZ);
      c.up = {0, 1, 0};
      char name[96];
      // At most 63 characters of the set name, an underscore, 11 characters for the number and the
      // terminator make 76, which fits the 96 bytes. The camera number keeps the names within a
      // set apart.
      std::snprintf(name, sizeof name, "%.63s_%d", set.name, index);
      setField(c.name, name);
      if (!hasCamera(cameras, c.position, c.target)) cameras.add(c);
      index = camera.nextCamera;
    }
    if (stop) break;
  }
}

void LegacyHostScene::gatherViewObjectsAndPanoramas() {
  DatabaseSwitch floorPlan;
  if ((mState.options.viewObjects & kFromHost) && mState.params.sourceKind == 5) viewObjects();
  if ((mState.options.panoramas & kFromHost) && mState.params.sourceKind == 5) panoramas();
}

void LegacyHostScene::viewObjects() {
  LegacyViewObjects& objects = mState.scene.viewObjects;
  const Int32 sets = count(API_CamSetID);
  for (Int32 s = 1; s <= sets; ++s) {
    API_CamSetType set{};
    GSErrCode error = NoError;
    if (!readSet(s, set, error)) {
      if (error == APIERR_DELETED) continue;
      throw GS::GeneralException();
    }
    if (set.kind != APICamSet_VRObject || set.firstCamera <= 0) continue;
    API_CameraType camera{};
    // The first camera alone describes the view object; its link to further cameras is not
    // followed.
    if (!readCamera(set.firstCamera, camera, error)) {
      if (error == APIERR_DELETED) continue;
      throw GS::GeneralException();
    }
    LegacyVector center = filePoint(camera.centerX, camera.centerY, camera.centerZ);
    // The shift comes before the comparison, so the value compared is the one that gets stored.
    if (center.y == 0) center.y = 0.0001;
    bool known = false;
    for (const LegacyViewObject& v : objects.entries) known = known || sameVector(v.center, center);
    if (known) continue;
    LegacyViewObject v;
    setField(v.name, set.name);
    v.center = center;
    // 2 marks a set in use and 1 is added while no view object is present yet, so a set in use
    // gives 3 as the first object and 2 later on.
    v.flags = (set.inUse ? 2 : 0) + (objects.present ? 0 : 1);
    v.radius = camera.radius * 100.0;
    v.focal = camera.objectViewAngle * 180.0 / kPi;
    v.horizontalAngle = 360;
    v.verticalAngle = 180;
    // A set without views in a direction cannot be divided into steps: it
    // gets one view over the whole angle, as in the native export.
    v.horizontalStep = 360 / std::max(camera.horizontalViews, 1);
    // Whole-number division: 4 vertical views give steps of 45, and 7 give 25.
    v.verticalStep = 180 / std::max(camera.verticalViews, 1);
    v.originAngle = -90;
    objects.add(v);
  }
}

void LegacyHostScene::panoramas() {
  LegacyPanoramas& panoramas = mState.scene.panoramas;
  const Int32 sets = count(API_CamSetID);
  const Int32 cameraCount = count(API_CameraID);
  for (Int32 s = 1; s <= sets; ++s) {
    API_CamSetType set{};
    GSErrCode error = NoError;
    if (!readSet(s, set, error)) {
      if (error == APIERR_DELETED) continue;
      throw GS::GeneralException();
    }
    if (set.kind != APICamSet_VRScene) continue;
    // Emptied for each set, so links can only join panoramas of the same set.
    mState.panoramaMap.clear();
    Int32 steps = 0;
    for (Int32 index = set.firstCamera; index > 0 && steps < cameraCount; ++steps) {
      API_CameraType camera{};
      if (!readCamera(index, camera, error)) {
        if (error == APIERR_DELETED) break;
        throw GS::GeneralException();
      }
      LegacyVector position = filePoint(camera.eyeX, camera.eyeY, camera.eyeZ);
      if (position.y == 0) position.y = 0.0001;
      const LegacyVector direction{1, 0, 0};
      bool known = false;
      for (const LegacyPanorama& p : panoramas.entries)
        known = known || (sameVector(p.position, position) && sameVector(p.direction, direction));
      if (!known && !panoramas.full()) {
        LegacyPanorama p;
        setField(p.name, camera.name);
        p.position = position;
        p.direction = direction;
        // The set's first camera gives 34 and the others 2, plus 1 while no panorama is present
        // yet: 35 for the very first one.
        p.flags = (index == set.firstCamera ? 34 : 2) + (panoramas.present ? 0 : 1);
        p.real1 = 103.5;
        p.real2 = 0.6;
        p.real3 = 0;
        panoramas.add(p);
        // Only cameras whose panorama was stored just now enter the map, and only while it has
        // room. The others take no part in the links, neither as source nor as target.
        if (mState.panoramaMap.size() < LegacyExportState::kPanoramaPairs)
          mState.panoramaMap.push_back({index, static_cast<Int32>(panoramas.entries.size() - 1)});
      } else if (!known) {
        panoramas.add(LegacyPanorama());  // counted as dropped
      }
      index = camera.nextCamera;
    }
    panoramaLinks();
  }
}

void LegacyHostScene::panoramaLinks() {
  LegacyPanoramas& panoramas = mState.scene.panoramas;
  LegacyLinks& links = mState.scene.links;
  for (const PanoramaPair& pair : mState.panoramaMap) {
    API_CameraType camera{};
    GSErrCode error = NoError;
    if (!readCamera(pair.camera, camera, error)) throw GS::GeneralException();
    API_ElementMemo memo{};
    if (ACAPI_Element_GetMemo(API_CameraID, pair.camera, &memo) != NoError) {
      // The guard is built only after this check, so this path has to free the memo itself.
      ACAPI_DisposeElemMemoHdls(&memo);
      throw GS::GeneralException();
    }
    struct MemoGuard {
      API_ElementMemo& memo;
      ~MemoGuard() { ACAPI_DisposeElemMemoHdls(&memo); }
    } guard{memo};
    const GSSize bytes = memo.linkData != nullptr ? BMGetHandleSize(memo.linkData) : 0;
    const Int32 records = static_cast<Int32>(bytes / static_cast<GSSize>(sizeof(API_CamLink)));
    // Counts all link records of the camera, including those that the loop below passes over.
    panoramas.entries[static_cast<std::size_t>(pair.panorama)].links = records;
    for (Int32 k = 0; k < records; ++k) {
      API_CamLink record;
      std::memcpy(&record, *memo.linkData + static_cast<std::size_t>(k) * sizeof(API_CamLink), sizeof record);
      Int32 target = -1;
      for (const PanoramaPair& other : mState.panoramaMap)
        if (other.camera == record.targetCamera) target = other.panorama;
      // Drops targets outside the map, which are still -1, links of a panorama to itself, and one
      // direction of each mutual link: with panoramas 3 and 4 linked both ways, 3 to 4 is kept and
      // 4 to 3 is not.
      if (pair.panorama >= target) continue;
      API_CameraType targetCamera{};
      if (!readCamera(record.targetCamera, targetCamera, error)) throw GS::GeneralException();
      LegacyLink link;
      link.source = pair.panorama;
      link.target = target;
      link.vector1 = {camera.eyeX - record.x, 0, camera.eyeY - record.y};
      link.vector2 = {targetCamera.eyeX - record.x, 0, targetCamera.eyeY - record.y};
      link.reals[0] = 0.6;
      link.reals[1] = 0.6;
      const double outline[5][2] = {{record.x * 100.0, record.y * 100.0}, {0.1, 0.38}, {-0.1, 0.38}, {-0.1, 0.66},
                                    {0.1, 0.66}};
      std::memcpy(link.outline1, outline, sizeof outline);
      std::memcpy(link.outline2, outline, sizeof outline);
      links.add(link);
    }
  }
}

void LegacyHostScene::fillHeliodon() {
  LegacyHeliodon& h = mState.scene.heliodon;
  API_PlaceInfo place{};
  if (ACAPI_Environment(APIEnv_PlaceID, &place) != NoError) throw GS::GeneralException();
  h.on = 1.0f;
  // Radians to degrees, turned by a quarter: a north of pi / 2 gives 90 - 90 = 0.
  h.north = static_cast<float>(place.north * 180.0 / kPi - 90.0);
  // The day of the month counts from 1, as the readers' time setters take it:
  // counted from 0, the first of a month would be read as the first and every
  // other day a day early.
  const CalendarTime time = calendarTime(place.dayOfYear, place.minutes);
  h.month = time.month;
  h.day = time.day;
  h.hour = time.hour;
  h.minute = time.minute;
  Int16 code = place.placeCode;
  API_PlaceRecord record{};
  if (ACAPI_Convert(APIConvert_PlaceCodeID, &code, &record) == NoError) {
    h.longitude = record.longitude;
    h.latitude = record.latitude;
    h.timeZone = record.timeZone;
    h.daylight = place.daylightSaving;
  } else {
    // An unknown place code is no failure: the position, time zone and daylight value become 0,
    // while north, date and time stay and the record still counts as present.
    h.longitude = h.latitude = h.timeZone = h.daylight = 0;
  }
  h.present = true;
}

} // namespace VEL
