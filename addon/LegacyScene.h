// The scene records of the legacy options file, filled from a template and
// from the host before the file is written. Every record starts empty with
// its present flag cleared; a record still not present when its section is
// due writes nothing. Lists hold at most their limit of entries: entries
// offered beyond it are counted as dropped and never stored.
#pragma once
#include <cstddef>
#include <vector>

#include "GSTypes.h"

namespace VEL {

struct LegacyVector {
  double x = 0, y = 0, z = 0;
};

struct LegacyColor {
  Int32 r = 0, g = 0, b = 0;
};

// Copies text into a fixed field of size bytes, cut to at most size - 1
// bytes and always terminated.
void copyField(char* field, std::size_t size, const char* text);
template <std::size_t N>
void setField(char (&field)[N], const char* text) {
  copyField(field, N, text);
}

// Two points the same within 0.001 in each coordinate.
bool sameVector(const LegacyVector& a, const LegacyVector& b);

template <typename Entry, std::size_t Limit>
struct LegacyList {
  static constexpr std::size_t kLimit = Limit;
  bool present = false;
  std::vector<Entry> entries;
  std::size_t dropped = 0;

  bool full() const { return entries.size() >= Limit; }
  // Stores entry unless the list is full; false (and counted) when it is.
  bool add(const Entry& entry) {
    if (full()) {
      ++dropped;
      return false;
    }
    entries.push_back(entry);
    present = true;
    return true;
  }
};

struct LegacyAmbient {
  bool present = false;
  Int32 values[3] = {0, 0, 0};
};

struct LegacyBackground {
  bool present = false;
  bool map = false, metasphere = false, motif = false;
  char mapPath[256] = {};
  double metasphereAngle = 0, metasphereOrigin = 0;
  LegacyColor bottom, top;
  double power = 0, level = 0;
  LegacyVector up;
};

struct LegacyFog {
  bool present = false;
  Int32 on = 0;
  LegacyColor color;
  double minimum = 0, maximum = 0;
  double low = 0, middle = 0, high = 0;
  double scale = 0;
  bool noise = false;
  double noiseValue = 0;
};

// The settings of one kind of output.
struct LegacyOutput {
  char file[256] = {};
  Int32 folderKind = 0;
  char folder[256] = {};
  Int32 type = 0;
  Int32 width = 0, height = 0;
  Int32 antialias = 0, reflex = 0, refrac = 0;
  bool raytracing = false, shadows = false, transparency = false, alpha = false;
  Int32 codec = 0, quality = 0, depth = 0;
};

struct LegacyRenderOptions {
  bool present = false;
  bool previewOnly = false;  // only the preview and the rendering parameters are written
  bool previewRaytracing = false, previewShadows = false, previewTransparency = false;
  Int32 previewReflex = 0, previewRefrac = 0;
  LegacyOutput render;
  LegacyOutput vr;
  Int32 vrResolution = 0;
  LegacyOutput anim;
  Int32 animTemporalQuality = 0;
  double animFrameRate = 0;
  Int32 animKeyFrameRate = 0;
  bool animAntiFlicker = false;
  LegacyOutput helio;  // the sun study
  double helioFilmFrameRate = 0;
  Int32 helioFreqHours = 0, helioFreqMinutes = 0, helioFreqDays = 0, helioFreqMonths = 0;
  Int32 helioYearlyType = 0, helioDailyType = 0;
  Int32 helioImageDuration = 0, helioImageCount = 0;
  Int32 helioMonthPeriod[4] = {0, 0, 0, 0};
  Int32 helioHourPeriod[2] = {0, 0};
  bool helioInYear = false, helioThisDay = false, helioThisHour = false;
  LegacyOutput vrObject;

  // Zero everywhere except the view object output: 375 by 500, one
  // reflection and refraction, compression 1918990112, 512, 0.
  LegacyRenderOptions();
};

struct LegacyCamera {
  Int32 kind = 0;
  double roll = 0;   // radians
  double focal = 0;  // degrees
  LegacyVector position, target, up, third;
  Int32 integer = 0;
  double real1 = 0, real2 = 0;
  char name[24] = {};
};

struct LegacyViewObject {
  char name[32] = {};
  Int32 flags = 0;
  LegacyVector center;
  double radius = 0, focal = 0;
  Int32 horizontalAngle = 0, verticalAngle = 0, horizontalStep = 0, verticalStep = 0;
  Int32 horizontalShift = 0, verticalShift = 0;
  double real1 = 0, real2 = 0;
  Int32 originAngle = 0;
};

struct LegacyPanorama {
  Int32 flags = 0;
  char name[24] = {};
  LegacyVector position, direction;
  double real1 = 0, real2 = 0, real3 = 0;
  Int32 links = 0;
};

struct LegacyLink {
  Int32 integer = 0;
  Int32 source = 0, target = 0;
  LegacyVector vector1, vector2;
  bool flag1 = false, flag2 = false;
  double reals[4] = {0, 0, 0, 0};
  double outline1[5][2] = {};
  double outline2[5][2] = {};
};

struct LegacyCameraKey {
  double pitch = 0, focal = 0;
  Int32 keyType = 0, fadingDuration = 0, fadingImages = 0;
  double horizontalAngle = 0, verticalAngle = 0, anticipation = 0;
  Int32 bezierSection = 0;
  double bezierT = 0;
  Int32 bezierTransition = 0;
  double bezierTransitionT = 0;
  LegacyVector target;
};

struct LegacyAnimation {
  char name[32] = {};
  Int32 integer = 0;
  double real1 = 0;
  UInt8 byte1 = 0, byte2 = 0;
  double real2 = 0;
  Int32 pathInteger = 0;
  // The path's count, then count + 2 points.
  Int32 pointCount = 0;
  std::vector<LegacyVector> points;
  std::vector<LegacyCameraKey> keys;
};

struct LegacyHeliodon {
  bool present = false;
  float on = 0, north = 0;
  Int32 day = 0, month = 0, hour = 0, minute = 0;
  Int32 longitude = 0, latitude = 0, timeZone = 0, daylight = 0;
};

using LegacyCameras = LegacyList<LegacyCamera, 254>;
using LegacyViewObjects = LegacyList<LegacyViewObject, 100>;
using LegacyPanoramas = LegacyList<LegacyPanorama, 150>;
using LegacyLinks = LegacyList<LegacyLink, 255>;
using LegacyAnimations = LegacyList<LegacyAnimation, 255>;

struct LegacyScene {
  LegacyAmbient ambient;
  LegacyBackground background;
  LegacyFog fog;
  LegacyRenderOptions render;
  LegacyCameras cameras;
  LegacyViewObjects viewObjects;
  LegacyPanoramas panoramas;  // written with the links when present
  LegacyLinks links;
  LegacyAnimations animations;
  LegacyHeliodon heliodon;
};

} // namespace VEL
