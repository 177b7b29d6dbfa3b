// The element database: camera sets and their cameras (floor plan elements).
#pragma once
#include "APIdefs_Base.h"

enum API_ElemTypeID : Int32 { API_CameraID = 26, API_CamSetID = 27 };

// Kinds of camera sets.
enum API_CamSetKind : Int32 { APICamSet_Path = 0, APICamSet_VRObject = 1, APICamSet_VRScene = 2 };

struct API_ElemHead {
  API_ElemTypeID typeID;
  Int32 index;                  // 1-based
};

struct API_CamSetType {
  char name[64];
  bool inUse;
  Int32 kind;                   // API_CamSetKind
  Int32 firstCamera;            // index of its first camera, 0 when none
};

// A camera of a set; lengths in metres.
struct API_CameraType {
  char name[64];
  double eyeX, eyeY, eyeZ;
  double targetX, targetY, targetZ;
  double roll;                  // degrees
  double viewAngle;             // radians
  Int32 nextCamera;             // next camera of the set, 0 ends
  // VR object cameras:
  double centerX, centerY, centerZ;
  double radius;
  double objectViewAngle;       // radians
  Int32 horizontalViews;
  Int32 verticalViews;
};

struct API_Element {
  API_ElemHead header;
  API_CamSetType camSet;        // filled for API_CamSetID
  API_CameraType camera;        // filled for API_CameraID
};

// A link of a VR scene camera, as kept in the camera's attached data.
struct API_CamLink {
  Int32 targetCamera;           // 0
  Int32 reserved4;
  double x;                     // 8, the link's place
  double y;                     // 16
  UInt8 reserved24[32];
};
static_assert(sizeof(API_CamLink) == 56, "camera link record");

// Attached data of an element; free it with ACAPI_DisposeElemMemoHdls.
struct API_ElementMemo {
  GSHandle linkData;            // API_CamLink records; null when none
};
