/*
 * Gathers the lights, cameras, camera paths and heliodons of a document into a summary, then
 * renders that summary as text or JSON. Only of() touches the document; text() and addTo() work
 * from the gathered values and can be called in either order. Null objects are skipped on the way
 * in, and missing names become empty strings. Angles and time zones stay whole minutes in the
 * summary and are turned into degrees or hours only for the text form.
 */
#include "CSceneSummary.h"
#include "SummaryText.h"

#include <cstdio>
#include <cstdlib>

#include "COrvCamera.h"
#include "COrvHeliodon.h"
#include "COrvLight.h"
#include "IOrvAnimation.h"
#include "IOrvCameraPath.h"
#include "IOrvLightsGroup.h"
#include "UuidText.h"

namespace orvtool {
namespace {

using namespace TdOrv;
using Json = nlohmann::ordered_json;
using namespace SummaryText;

// The range test keeps a type value outside the table from indexing past it; such a light is
// listed as "unknown".
const char* lightType(int type) {
  static const char* const kTypes[] = {"point", "spot", "parallel"};
  return type >= 0 && type < 3 ? kTypes[type] : "unknown";
}

// Minutes of arc as degrees and minutes, the sign in front: 2932 gives 48°52'.
std::string angle(int minutes) {
  // Widened first, because the absolute value of the smallest int does not fit an int. The sign is
  // printed separately since the division would lose it: -30 minutes has 0 whole degrees and must
  // give -0°30', not 0°30'.
  long long m = minutes;
  char text[64];
  std::snprintf(text, sizeof text, "%s%lld\xC2\xB0%02lld'", m < 0 ? "-" : "", std::llabs(m) / 60, std::llabs(m) % 60);
  return text;
}

// Minutes as a signed hh:mm offset: 60 gives +01:00, -210 gives -03:30, and zero counts as
// positive.
std::string zone(int minutes) {
  long long m = minutes;
  char text[64];
  std::snprintf(text, sizeof text, "%c%02lld:%02lld", m < 0 ? '-' : '+', std::llabs(m) / 60, std::llabs(m) % 60);
  return text;
}

} // namespace

CSceneSummary CSceneSummary::of(COrvMgr* document) {
  CSceneSummary summary;
  TOrvObjectMgr<IOrvLightsGroup>* groups = document->getLightsGroups();
  TOrvObjectMgr<COrvLight>* lights = document->getLights();
  for (int i = 0; i < countOf(lights); ++i) {
    COrvLight* light = lights->getOrvObject(i);
    if (!light) continue;
    // The group list starts empty and is filled by the loop below.
    Light entry{light->getName() ? light->getName() : "", light->getType(), light->getActive(),
                *light->getPosition(), *light->getTarget(), light->getPower(), {}};
    TOrvObjectMgr<COrvUUID>* ids = light->getLightsGroups();
    for (int g = 0; g < countOf(ids); ++g) {
      const COrvUUID* id = ids->getOrvObject(g);
      if (!id) continue;
      std::string shown = uuidText(*id);
      // A light names its groups by identifier; show the name of the group
      // that has it, when the document holds one.
      for (int k = 0; k < countOf(groups); ++k) {
        IOrvLightsGroup* group = groups->getOrvObject(k);
        // Identifiers are compared in their text form. A group without a name does not match, so
        // the identifier itself stays in the list, as it does when no group has it.
        if (group && uuidText(*group->getID()) == shown && group->getName() && *group->getName()) {
          shown = group->getName();
          // From here "shown" holds a name and no longer an identifier, so it must not be compared
          // with further groups.
          break;
        }
      }
      entry.groups.push_back(shown);
    }
    summary.lights.push_back(entry);
  }
  TOrvObjectMgr<COrvCamera>* cameras = document->getCameras();
  for (int i = 0; i < countOf(cameras); ++i) {
    COrvCamera* camera = cameras->getOrvObject(i);
    if (!camera) continue;
    summary.cameras.push_back({camera->getName() ? camera->getName() : "", camera->isCurrent(), *camera->getPosition(),
                               *camera->getTarget(), camera->getFocal()});
  }
  TOrvObjectMgr<IOrvAnimation>* animations = document->getAnimations();
  for (int a = 0; a < countOf(animations); ++a) {
    IOrvAnimation* animation = animations->getOrvObject(a);
    TOrvObjectMgr<IOrvCameraPath>* paths = animation ? animation->getCameraPaths() : nullptr;
    for (int i = 0; i < countOf(paths); ++i) {
      IOrvCameraPath* path = paths->getOrvObject(i);
      if (!path) continue;
      // Both numbers are positions in the document: the first path of the second animation is
      // stored as 1 and 0 and printed as "Camera path 1.0". Points and keys are kept only as
      // counts.
      summary.cameraPaths.push_back({a, i, path->getName() ? path->getName() : "", countOf(path->getPoints()),
                                     countOf(path->getCamKeys()), path->getDuration()});
    }
  }
  TOrvObjectMgr<COrvHeliodon>* heliodons = document->getHeliodons();
  for (int i = 0; i < countOf(heliodons); ++i) {
    COrvHeliodon* sun = heliodons->getOrvObject(i);
    if (!sun) continue;
    const COrvTime* time = sun->getTime();
    const COrvPlace* place = sun->getPlace();
    // Longitude and latitude are kept in minutes of arc and the time zone in minutes, the units
    // that angle() and zone() expect.
    summary.heliodons.push_back({sun->getName() ? sun->getName() : "", sun->getActive(), time->getYear(),
                                 time->getMonth(), time->getDay(), time->getHour(), time->getMinute(),
                                 place->getLongitude(), place->getLatitude(), place->getTimeZone(),
                                 place->getDaylight()});
  }
  return summary;
}

std::string CSceneSummary::text() const {
  std::string out;
  // Lights, cameras and heliodons are numbered by their place in the summary, so objects that were
  // skipped as null are not counted, unlike the stored positions of the camera paths.
  for (std::size_t i = 0; i < lights.size(); ++i) {
    const Light& l = lights[i];
    std::string value = "\"" + l.name + "\"  " + lightType(l.type) + (l.active ? ", on" : ", off") + ", power " +
                        number(l.power) + ", at " + vectorText(l.position) + " to " + vectorText(l.target);
    std::string groupList;
    for (const std::string& group : l.groups) groupList += (groupList.empty() ? "" : ", ") + group;
    // A light in no group says so, rather than ending in an empty list.
    value += groupList.empty() ? ", no group" : ", groups " + groupList;
    line(out, "Light " + std::to_string(i), value);
  }
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const Camera& c = cameras[i];
    line(out, "Camera " + std::to_string(i),
         "\"" + c.name + "\"  " + (c.current ? "current, " : "") + "at " + vectorText(c.position) + " to " +
             vectorText(c.target) + ", focal " + number(c.focal));
  }
  for (const CameraPath& p : cameraPaths)
    line(out, "Camera path " + std::to_string(p.animation) + "." + std::to_string(p.index),
         "\"" + p.name + "\"  " + std::to_string(p.points) + " points, " + std::to_string(p.keys) + " keys, " +
             number(p.duration) + " s");
  for (std::size_t i = 0; i < heliodons.size(); ++i) {
    const Heliodon& h = heliodons[i];
    // Five ints of at most 11 characters each, four separators and the terminator need 60 bytes,
    // so even dates far out of range fit.
    char date[96];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d %02d:%02d", h.year, h.month, h.day, h.hour, h.minute);
    // Only the exceptions are spelled out: an active heliodon and one without daylight saving get
    // no word for it.
    line(out, "Heliodon " + std::to_string(i),
         "\"" + h.name + "\"  " + (h.active ? "" : "inactive, ") + date + ", longitude " + angle(h.longitude) +
             ", latitude " + angle(h.latitude) + ", time zone " + zone(h.timeZone) +
             (h.daylight ? ", daylight saving" : ""));
  }
  return out;
}

// Sets four keys on the caller's object, replacing values already under those names. Each key is
// written even when its list is empty, so a reader of the JSON finds an empty array and not a
// missing key.
void CSceneSummary::addTo(Json& out) const {
  Json lightList = Json::array();
  for (const Light& l : lights)
    lightList.push_back({{"name", l.name},
                         {"type", lightType(l.type)},
                         {"active", l.active},
                         {"power", l.power},
                         {"position", vectorJson(l.position)},
                         {"target", vectorJson(l.target)},
                         {"groups", l.groups}});
  out["lights"] = lightList;
  Json cameraList = Json::array();
  for (const Camera& c : cameras)
    cameraList.push_back({{"name", c.name},
                          {"current", c.current},
                          {"position", vectorJson(c.position)},
                          {"target", vectorJson(c.target)},
                          {"focal", c.focal}});
  out["cameras"] = cameraList;
  Json pathList = Json::array();
  for (const CameraPath& p : cameraPaths)
    pathList.push_back({{"animation", p.animation},
                        {"index", p.index},
                        {"name", p.name},
                        {"points", p.points},
                        {"keys", p.keys},
                        {"duration", p.duration}});
  out["cameraPaths"] = pathList;
  // Place values go out as the raw minutes: a latitude shown as 48°52' in the text is 2932 here.
  // Time and place are nested objects, so their fields do not mix with those of the heliodon.
  Json heliodonList = Json::array();
  for (const Heliodon& h : heliodons)
    heliodonList.push_back(
        {{"name", h.name},
         {"active", h.active},
         {"time", {{"year", h.year}, {"month", h.month}, {"day", h.day}, {"hour", h.hour}, {"minute", h.minute}}},
         {"place",
          {{"longitude", h.longitude}, {"latitude", h.latitude}, {"timeZone", h.timeZone}, {"daylight", h.daylight}}}});
  out["heliodons"] = heliodonList;
}

} // namespace orvtool
