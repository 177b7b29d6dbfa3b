/*
 * Fills mState.document with the environment, lights, heliodon, cameras and view objects, reading
 * them from the host and converting units and names on the way. The options and, for fog, sun and
 * lamps, the photorendering settings decide which parts are written. exportEnvironment has to run
 * before exportSun, because it computes the model bounds from which the sun is placed. A failed
 * environment query raises GS::GeneralException and leaves what was appended earlier in the
 * document, while the floor plan camera walk just ends on a failed read.
 */
#include "SceneExport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "COrvAmbient.h"
#include "COrvAtmosphere.h"
#include "COrvBackground.h"
#include "COrvCamera.h"
#include "COrvHeliodon.h"
#include "COrvLight.h"
#include "COrvMgr.h"
#include "COrvPlace.h"
#include "COrvTime.h"
#include "COrvUtf8Transcoder.h"
#include "COrvViewObject.h"
#include "ComponentAccess.h"
#include "DatabaseSwitch.h"
#include "FileUrl.h"
#include "GSException.h"
#include "HostColor.h"
#include "HostDate.h"
#include "IOLocation.h"
#include "IOrvViewInfo.h"
#include "SunColor.h"

namespace VEL {
namespace {

using TdOrv::COrvVector;

constexpr double kCentimetres = 100.0;
constexpr double kPi = 3.14159265358979323846;
// Used both to name the heliodon and to refer to it from the current view's camera, so the two
// places must keep the same text.
constexpr const char* kHeliodonName = "ArchiCAD Heliodon";
constexpr Int16 kSourceView = 5;
constexpr int kParallelLight = 2, kSpotLight = 1, kPointLight = 0;
constexpr double kLightPower = 40.0;
constexpr double kShadowPower = 0.7;

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

COrvVector centimetres(double x, double y, double z) { return COrvVector{x * kCentimetres, y * kCentimetres, z * kCentimetres}; }

std::string utf8(const std::string& text) { return TdOrv::COrvUtf8Transcoder(0).toUtf8(text.c_str()); }

// The host's name fields are fixed arrays. Bounding the length by the array size keeps the read
// inside it when the name fills the array without a terminating zero.
std::string fixedText(const char* text, size_t size) { return std::string(text, strnlen(text, size)); }

// Turns a null answer into an exception, so callers can use the returned reference without a check
// of their own.
template <typename T>
T& append(TdOrv::TOrvObjectMgr<T>* list) {
  T* item = list->newOrvObject(-1);
  if (item == nullptr) throw GS::OutOfMemoryException();
  return *item;
}

// Clears the element before setting type and index, so nothing from an earlier read is left in it.
// The error code goes back to the caller, which treats APIERR_DELETED differently from other
// failures.
GSErrCode readElement(API_ElemTypeID type, Int32 index, API_Element& element) {
  element = API_Element{};
  element.header.typeID = type;
  element.header.index = index;
  return ACAPI_Element_Get(&element);
}

// Fog densities by the host's fog level; 0 for a level without fog.
double fogDensity(Int16 level) {
  switch (level) {
    case 1: return 0.1;
    case 2: return 0.5;
    case 3: return 0.7;
    default: return 0.0;
  }
}

} // namespace

void SceneExport::exportEnvironment() {
  if (mState.options.additionalInfo == 0) exportBackgroundAndAmbient();
  // Computed whatever the options say, since exportSun needs the bounds even when background and
  // fog come from the template.
  mState.bounds = ModelBounds::compute();
  if (mState.options.additionalInfo == 0 && mState.renderEffects.fogOn != 0) exportFog();
}

void SceneExport::exportBackgroundAndAmbient() {
  const API_PhotoRenderImage& image = mState.renderImage;
  TdOrv::COrvBackground* background = mState.document->getBackground();
  GS::String picture;
  // The order matters: the null test guards the ToPath call, and the path is looked at only after
  // ToPath succeeded. A picture without a usable path falls back to the sky and ground colours.
  if (image.useBackgroundPicture != 0 && image.backgroundPicture != nullptr &&
      image.backgroundPicture->ToPath(&picture) == NoError && !picture.IsEmpty()) {
    background->setURL(pathToFileUrl(picture.ToCStr()).c_str());
  } else {
    background->setUpDirection(COrvVector{0, 0, 1});
    background->setColor(hostColor(image.skyColor));
    background->setSecondColor(hostColor(image.groundColor));
  }

  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  // Each ambient value v gives the truncation of v x 60 - 63, kept in 8 bits.
  auto ambient = [](double v) {
    // For example, 0.5 gives 30 - 63 = -33, which is 223 in 8 bits, and 1.0 gives -3, which is
    // 253.
    double scaled = std::trunc(v * 60 - 63);
    // Converting a double that is out of range for long is undefined in C++, so the value is first
    // limited to a range that fits even a 32-bit long. Infinity and not-a-number become 0.
    long whole = std::isfinite(scaled) ? static_cast<long>(std::clamp(scaled, -1e9, 1e9)) : 0;
    return static_cast<std::uint8_t>(static_cast<unsigned long>(whole) & 0xFF);
  };
  mState.document->getAmbient()->setColor(TdOrv::COrvColor(ambient(sun.ambient[0]), ambient(sun.ambient[1]), ambient(sun.ambient[2])));
}

void SceneExport::exportFog() {
  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  TdOrv::COrvAtmosphere* fog = mState.document->getAtmosphere();
  fog->setColor(hostColor(sun.fogColor));
  fog->setScale(5.0);
  const double density = fogDensity(sun.fogLevel);
  // Only the exact 0 that fogDensity returns for unlisted levels gets here. The fog is then
  // switched off with its colour and scale already set, and its densities are left alone.
  if (density == 0.0) {
    fog->setUsed(false);
    return;
  }
  fog->setUsed(true);
  // The host has one level for the whole fog, so all three densities get the same value: level 2
  // gives 0.5 for low, medium and high.
  fog->setLowDensity(density);
  fog->setMediumDensity(density);
  fog->setHighDensity(density);
}

// A set whose camera stands where an earlier one stood adds nothing. A set
// with fewer than one horizontal or vertical view counts as one view.
void SceneExport::exportViewObjects() {
  if (!(mState.options.viewObjects & kFromHost) || mState.params.sourceKind != kSourceView) return;
  bool failed = false;
  {
    // The inner block limits the life of floorPlan, so it is destroyed before the failure is
    // raised below.
    DatabaseSwitch floorPlan;
    Int32 count = 0;
    failed = ACAPI_Element_GetNum(API_CamSetID, &count) != NoError;
    for (Int32 s = 1; s <= count && !failed; ++s) {
      API_Element set;
      GSErrCode error = readElement(API_CamSetID, s, set);
      // A deleted set leaves a gap in the numbering and is skipped. Any other error on a set stops
      // the walk and raises at the end, whereas an unreadable camera further down only drops its
      // own set.
      if (error == APIERR_DELETED) continue;
      if (error != NoError) {
        failed = true;
        break;
      }
      // Only the first camera of a VR object set is read, so a set without one has no centre to
      // export.
      if (set.camSet.kind != APICamSet_VRObject || set.camSet.firstCamera <= 0) continue;
      API_Element camera;
      if (readElement(API_CameraID, set.camSet.firstCamera, camera) != NoError) continue;
      const API_CameraType& c = camera.camera;
      COrvVector center = centimetres(c.centerX, c.centerY, c.centerZ);
      // This must come before the comparison below, because stored centres have had the same
      // adjustment.
      if (center.z == 0.0) center.z = 0.0001;
      TdOrv::TOrvObjectMgr<TdOrv::COrvViewObject>* objects = mState.document->getViewObjects();
      bool seen = false;
      // Compares with everything already in the document's list, not just the sets of this walk.
      // The centres must agree within 0.001 cm on all three axes to count as the same place.
      for (int i = 0; i < objects->getNbObjects() && !seen; ++i) {
        const COrvVector* other = objects->getOrvObject(i)->getCenter();
        seen = other != nullptr && std::fabs(other->x - center.x) <= 0.001 && std::fabs(other->y - center.y) <= 0.001 &&
               std::fabs(other->z - center.z) <= 0.001;
      }
      if (seen) continue;
      TdOrv::COrvViewObject& object = append(objects);
      object.setName(utf8(fixedText(set.camSet.name, sizeof set.camSet.name)).c_str());
      object.setCenter(center);
      object.setRadius(c.radius * kCentimetres);
      object.setFocal(degrees(c.objectViewAngle));
      object.setHorizontalAngle(360);
      object.setVerticalAngle(180);
      // The division is between integers and drops the remainder: 36 views give steps of 10
      // degrees, 7 views give 51. The lower limit of 1 prevents a division by zero.
      object.setHorizontalStep(360 / std::max(c.horizontalViews, 1));
      object.setVerticalStep(180 / std::max(c.verticalViews, 1));
      object.setHorizontalShift(0);
      object.setVerticalShift(0);
      object.setOriginAngle(-90);
    }
  }
  if (failed) throw GS::GeneralException();
}

// Shared by exportSun and exportHeliodon, so that both are written under the same condition.
bool SceneExport::sunWanted() const { return (mState.options.sun & kFromHost) != 0 && mState.renderEffects.sunOn != 0; }

void SceneExport::exportSun() {
  if (!sunWanted()) return;
  API_SunInfo sun{};
  if (ACAPI_Environment(APIEnv_SunID, &sun) != NoError) throw GS::GeneralException();
  const ModelBounds& b = mState.bounds;
  // Half the sum of the limits is the centre in metres, and times 100 gives centimetres, hence the
  // factor 50. Limits of 0 and 10 m give 500 cm.
  const COrvVector target{(b.minX + b.maxX) * 50, (b.minY + b.maxY) * 50, (b.minZ + b.maxZ) * 50};
  const double a = radians(sun.altitude), z = radians(sun.azimuth);
  const double extent = std::max({b.maxX - b.minX, b.maxY - b.minY, b.maxZ - b.minZ});
  // Twice the largest side of the model, in centimetres: a side of 10 m puts the sun 2000 cm from
  // the centre.
  const double reach = 200 * extent;
  // Altitude lifts the sun above the horizontal plane through the target, and azimuth turns it
  // from the x axis towards the y axis. At altitude 90 it stands straight above the target.
  const COrvVector position{target.x + reach * std::cos(a) * std::cos(z), target.y + reach * std::cos(a) * std::sin(z),
                            target.z + reach * std::sin(a)};

  TdOrv::COrvLight& light = append(mState.document->getLights());
  light.setName(utf8(mState.texts[kTextSun].ToStdString()).c_str());
  light.setType(kParallelLight);
  light.setActive(true);
  light.setColor(sunColor(sun.sunColor, sun.sunIntensity));
  light.setPower(kLightPower);
  light.setDistanceNear(0.0);
  light.setDistanceFar(1.5e13);
  light.setPosition(position);
  light.setTarget(target);
  light.setConeAngle(0.0);
  light.setSharpness(0.0);
  light.setShadowPower(kShadowPower);
  light.setShadowType(mState.renderEffects.sunShadows != 0 ? 1 : 0);
}

// A place code that the host cannot convert leaves the place's longitude,
// latitude and time zone as the document has them.
void SceneExport::exportHeliodon() {
  if (!sunWanted()) return;
  TdOrv::COrvHeliodon& heliodon = append(mState.document->getHeliodons());
  heliodon.setName(kHeliodonName);
  heliodon.setActive(true);
  heliodon.setShadow(true);
  heliodon.setRadiosity(true);

  API_PlaceInfo place;
  std::memset(&place, 0, sizeof place);
  if (ACAPI_Environment(APIEnv_PlaceID, &place) != NoError) throw GS::GeneralException();
  // The host's north angle is in radians. An angle of pi/2 becomes 90 degrees and so gives 0 here.
  heliodon.setNorthAngle(degrees(place.north) - 90);

  TdOrv::COrvPlace* where = heliodon.getPlace();
  Int16 code = place.placeCode;
  API_PlaceRecord record{};
  if (ACAPI_Convert(APIConvert_PlaceCodeID, &code, &record) == NoError) {
    where->setLongitude(record.longitude);
    where->setLatitude(record.latitude);
    where->setTimeZone(record.timeZone);
  }
  where->setDaylight(place.daylightSaving != 0);

  const CalendarTime when = calendarTime(place.dayOfYear, place.minutes);
  TdOrv::COrvTime* time = heliodon.getTime();
  time->setMonth(when.month);
  time->setDay(when.day);
  time->setHour(when.hour);
  time->setMinute(when.minute);
}

void SceneExport::exportLamps() {
  // Both the option and the photorendering switch must be on; otherwise the host's lights are not
  // even counted.
  if (!(mState.options.lights & kFromHost) || mState.renderEffects.lampsOn == 0) return;
  Int32 count = 0;
  if (ACAPI_3D_GetNum(API_LightID, &count) != NoError) throw GS::GeneralException();
  ComponentAccess access(true);
  // Component indices start at 1 and also number the light names. A component that cannot be read
  // raises, so the lamps are not silently cut short.
  for (Int32 i = 1; i <= count; ++i) {
    API_Component3D component{};
    component.header.typeID = API_LightID;
    component.header.index = i;
    if (ACAPI_3D_GetComponent(&component) != NoError) throw GS::GeneralException();
    const API_LightType& lamp = component.light;
    TdOrv::COrvLight& light = append(mState.document->getLights());
    light.setName(utf8(GS::String::Printf(mState.texts[kTextLight].ToCStr(), static_cast<int>(i)).ToStdString()).c_str());
    // Any type other than parallel or spot is written as a point light.
    light.setType(lamp.type == APILight_Parallel ? kParallelLight : lamp.type == APILight_Spot ? kSpotLight : kPointLight);
    light.setActive(true);
    const double color[3] = {lamp.colorR, lamp.colorG, lamp.colorB};
    light.setColor(hostColor(color));
    light.setPower(kLightPower);
    light.setDistanceNear(lamp.radius * kCentimetres);
    light.setDistanceFar(lamp.falloff * kCentimetres);
    light.setPosition(centimetres(lamp.posX, lamp.posY, lamp.posZ));
    // The target lies along the lamp's direction, 1.2 times the falloff away if that direction has
    // length 1. A lamp at height 3 m pointing straight down with a falloff of 5 m gets a target 6
    // m lower, at -300 cm.
    const double reach = lamp.falloff * 1.2;
    light.setTarget(centimetres(lamp.posX + lamp.dirX * reach, lamp.posY + lamp.dirY * reach, lamp.posZ + lamp.dirZ * reach));
    // acos gives not-a-number outside -1 to 1, which rounding could reach, so the cosine is
    // limited first. A cosine of 0.5 gives 60 degrees.
    light.setConeAngle(degrees(std::acos(std::clamp(lamp.cosCone, -1.0, 1.0))));
    light.setSharpness(0.5);
    light.setShadowPower(kShadowPower);
    light.setShadowType(mState.renderEffects.lampShadows != 0 ? 1 : 0);
  }
}

void SceneExport::exportCameras() {
  if (!(mState.options.cameras & kFromHost)) return;
  if (mState.params.sourceKind == kSourceView) exportCurrentView();
  else exportFloorPlanCameras();
}

void SceneExport::exportCurrentView() {
  API_3DProjectionInfo view{};
  if (ACAPI_Environment(APIEnv_3DProjectionID, &view) != NoError) throw GS::GeneralException();
  TdOrv::COrvCamera& camera = append(mState.document->getCameras());
  camera.setName(utf8(mState.texts[kTextCamera].ToStdString()).c_str());
  camera.setPosition(centimetres(view.eyeX, view.eyeY, view.eyeZ));
  camera.setTarget(centimetres(view.targetX, view.targetY, view.targetZ));
  camera.setCurrent();
  camera.setViewFlag2(true);
  camera.setRoll(radians(view.roll));
  camera.setFocal(view.viewAngle);
  // A camera without view info is still exported, just without the reference to the heliodon.
  if (TdOrv::IOrvViewInfo* info = camera.getViewInfo()) info->setHeliodonName(kHeliodonName);
}

// Read errors end the walk quietly: a camera index that holds no camera ends
// its set, any other error every set. Each camera of a set is visited once,
// so that next-camera links that run in a circle end.
void SceneExport::exportFloorPlanCameras() {
  DatabaseSwitch floorPlan;
  Int32 count = 0;
  if (ACAPI_Element_GetNum(API_CamSetID, &count) != NoError) return;
  bool failed = false;
  for (Int32 s = 1; s <= count && !failed; ++s) {
    API_Element set;
    GSErrCode error = readElement(API_CamSetID, s, set);
    if (error != NoError) {
      failed = error != APIERR_DELETED;
      // The loop condition tests failed, so this goes on to the next set after a deleted one and
      // ends the walk after any other error.
      continue;
    }
    if (!set.camSet.inUse) continue;
    const std::string setName = fixedText(set.camSet.name, sizeof set.camSet.name);
    std::set<Int32> visited;
    // Follows the links from the first camera until an index is 0 or less, or is already in
    // visited. With links 4, 7, 4 the second 4 is not inserted and the loop ends after two
    // cameras.
    for (Int32 c = set.camSet.firstCamera; c > 0 && visited.insert(c).second;) {
      API_Element camera;
      error = readElement(API_CameraID, c, camera);
      if (error != NoError) {
        failed = error != APIERR_DELETED;
        break;
      }
      const API_CameraType& r = camera.camera;
      TdOrv::COrvCamera& out = append(mState.document->getCameras());
      // The number is the camera's host index, not its position in the set, so cameras of sets
      // that share a name still get different names.
      out.setName(utf8(GS::String::Printf("%s_%d", setName.c_str(), static_cast<int>(c)).ToStdString()).c_str());
      out.setPosition(centimetres(r.eyeX, r.eyeY, r.eyeZ));
      out.setTarget(centimetres(r.targetX, r.targetY, r.targetZ));
      out.setCurrent();
      out.setViewFlag2(true);
      out.setRoll(radians(r.roll));
      out.setFocal(degrees(r.viewAngle));
      c = r.nextCamera;
    }
  }
}

} // namespace VEL
