// Records of the environment queries. Byte offsets are the host's and are
// checked below; unnamed bytes are reserved.
#pragma once
#include <cstddef>

#include "APIdefs_Base.h"

constexpr API_RequestCode APIEnv_ApplicationVersionID = APIRequest("GMAP");  // par1: GS::String*
constexpr API_RequestCode APIEnv_3DProjectionID = APIRequest("GP3D");        // par1: API_3DProjectionInfo*
constexpr API_RequestCode APIEnv_PhotoRenderID = APIRequest("GREN");         // par1: record, par2: Int32* index (0 or 1)
constexpr API_RequestCode APIEnv_SunID = APIRequest("GSUN");                 // par1: API_SunInfo*
constexpr API_RequestCode APIEnv_PlaceID = APIRequest("GPLA");               // par1: API_PlaceInfo*
constexpr API_RequestCode APIEnv_FrontWindowID = APIRequest("GWIN");         // par1: API_WindowInfo*
constexpr API_RequestCode APIEnv_GetDatabaseID = APIRequest("GDAT");         // par1: API_DatabaseInfo*
constexpr API_RequestCode APIEnv_ChangeDatabaseID = APIRequest("CDAT");      // par1: API_DatabaseInfo*
constexpr API_RequestCode APIEnv_3DAccessID = APIRequest("C3DM");            // par1: Int32* (1 on, 0 off)

// Window and database kinds.
enum API_WindowKind : Int32 { APIWind_FloorPlan = 1, APIWind_Section = 2, APIWind_Detail = 3, APIWind_3D = 4 };

// "GREN" index 0: the photorendering effects.
struct API_PhotoRenderEffects {
  Int16 method;                 // 0
  Int16 antialiasLevel;         // 2
  UInt8 shadowsOn;              // 4
  UInt8 fogOn;                  // 5
  UInt8 reflectionsOn;          // 6
  UInt8 transparencyOn;         // 7
  UInt8 reserved8[8];           // 8
  UInt8 sunOn;                  // 16
  UInt8 lampsOn;                // 17
  UInt8 sunShadows;             // 18
  UInt8 lampShadows;            // 19
  UInt8 reserved20[68];         // 20
};
static_assert(sizeof(API_PhotoRenderEffects) == 88, "photorendering record 0");
static_assert(offsetof(API_PhotoRenderEffects, fogOn) == 5 && offsetof(API_PhotoRenderEffects, sunOn) == 16 &&
                  offsetof(API_PhotoRenderEffects, lampShadows) == 19, "photorendering record 0 offsets");

// "GREN" index 1: the picture.
struct API_PhotoRenderImage {
  Int16 width;                  // 0
  Int16 height;                 // 2
  UInt8 reserved4[3];           // 4
  UInt8 useBackgroundPicture;   // 7
  double skyColor[3];           // 8
  double groundColor[3];        // 32
  UInt8 reserved56[8];          // 56
  IO::Location* backgroundPicture;  // 64, null when none; owned by the host
  UInt8 reserved72[16];         // 72
};
static_assert(sizeof(API_PhotoRenderImage) == 88, "photorendering record 1");
static_assert(offsetof(API_PhotoRenderImage, skyColor) == 8 && offsetof(API_PhotoRenderImage, groundColor) == 32 &&
                  offsetof(API_PhotoRenderImage, backgroundPicture) == 64, "photorendering record 1 offsets");

// "GSUN": sun, ambient light and fog.
struct API_SunInfo {
  double sunColor[3];           // 0
  double ambient[3];            // 24
  Int16 sunIntensity;           // 48
  UInt8 reserved50[6];          // 50
  double fogColor[3];           // 56
  Int16 fogLevel;               // 80
  UInt8 reserved82[86];         // 82
  double azimuth;               // 168, degrees
  double altitude;              // 176, degrees
};
static_assert(sizeof(API_SunInfo) == 184, "sun record");
static_assert(offsetof(API_SunInfo, sunIntensity) == 48 && offsetof(API_SunInfo, fogColor) == 56 &&
                  offsetof(API_SunInfo, fogLevel) == 80 && offsetof(API_SunInfo, azimuth) == 168,
              "sun record offsets");

// "GP3D": the 3D projection; lengths in metres, angles in degrees.
struct API_3DProjectionInfo {
  UInt8 isPersp;                // 0
  UInt8 reserved1[63];          // 1
  double viewAngle;             // 64
  double roll;                  // 72
  UInt8 reserved80[8];          // 80
  double eyeZ;                  // 88
  double targetZ;               // 96
  UInt8 reserved104[64];        // 104
  double eyeX;                  // 168
  double eyeY;                  // 176
  double targetX;               // 184
  double targetY;               // 192
};
static_assert(sizeof(API_3DProjectionInfo) == 200, "3D projection record");
static_assert(offsetof(API_3DProjectionInfo, viewAngle) == 64 && offsetof(API_3DProjectionInfo, eyeZ) == 88 &&
                  offsetof(API_3DProjectionInfo, eyeX) == 168 && offsetof(API_3DProjectionInfo, targetY) == 192,
              "3D projection record offsets");

// "GPLA": place, date and time.
struct API_PlaceInfo {
  Int16 placeCode;              // 0
  UInt8 daylightSaving;         // 2
  UInt8 reserved3;              // 3
  Int16 dayOfYear;              // 4, 0 is the first of January
  Int16 minutes;                // 6, minutes of the day
  double north;                 // 8, radians
  UInt8 reserved16[32];         // 16
};
static_assert(sizeof(API_PlaceInfo) == 48, "place record");

// "GWIN": the front window.
struct API_WindowInfo {
  Int32 typeID;                 // API_WindowKind
  Int32 index;
  UInt8 reserved[56];
};

// "GDAT" and "CDAT": the current database.
struct API_DatabaseInfo {
  Int32 typeID;                 // API_WindowKind
  Int32 index;
  UInt8 reserved[56];
};

// The place-code conversion (ACAPI_Convert with APIConvert_PlaceCodeID):
// par1 Int16* place code, par2 API_PlaceRecord*.
constexpr Int32 APIConvert_PlaceCodeID = 7;

struct API_PlaceRecord {
  char name[48];                // 0
  Int16 latitude;               // 48, degrees
  Int16 longitude;              // 50, degrees
  Int16 timeZone;               // 52, hours
  UInt8 reserved54[10];         // 54
};
static_assert(offsetof(API_PlaceRecord, latitude) == 48 && offsetof(API_PlaceRecord, longitude) == 50 &&
                  offsetof(API_PlaceRecord, timeZone) == 52, "place conversion record offsets");
