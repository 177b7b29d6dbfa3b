// The 3D components of the current 3D model. Polygons, polygon edges, edges and
// vertices are numbered within the body read last. Lengths in metres.
#pragma once
#include <cstddef>

#include "APIdefs_Base.h"

enum API_3DTypeID : Int32 {
  API_BodyID = 1,
  API_PgonID = 2,
  API_PedgID = 3,
  API_EdgeID = 4,
  API_VertID = 5,
  API_UmatID = 7,
  API_LightID = 8
};

// Polygon status bits.
enum API_PgonStatus : Int32 {
  APIPgon_Invisible = 0x02,
  APIPgon_Concave = 0x10,
  APIPgon_HasHoles = 0x20
};

struct API_3DHeader {
  API_3DTypeID typeID;
  Int32 index;                  // 1-based
};

struct API_BodyType {
  API_3DHeader head;
  Int32 status;
  Int32 nVert, nEdge, nPgon, nPedg;
  double tranmat[3][4];         // row k gives coordinate k: m[k][0] x + m[k][1] y + m[k][2] z + m[k][3]
};

struct API_PgonType {
  API_3DHeader head;
  Int32 status;                 // API_PgonStatus bits
  Int32 fpedg, lpedg;           // first and last position in the body's polygon edge list
  Int32 iumat;                  // material component, 1-based
  Int32 ivect;                  // signed normal index
};

struct API_PedgType {
  API_3DHeader head;
  Int32 pedg;                   // signed edge index; 0 separates contours
};

struct API_EdgeType {
  API_3DHeader head;
  Int32 vert1, vert2;           // 1-based within the body
};

struct API_VertType {
  API_3DHeader head;
  double x, y, z;
};

// A material; byte offsets from the record's start (after the header) are the host's.
struct API_UmatData {
  char name[64];                // 0
  Int32 reserved64;             // 64
  Int32 mtype;                  // 68
  Int16 transparencyPc;         // 72
  Int16 diffusePc;              // 74
  Int16 specularPc;             // 76
  Int16 emissionPc;             // 78
  Int16 shininessPc;            // 80
  Int16 transpAttenuation;      // 82
  Int16 emissionAttenuation;    // 84
  Int16 reserved86;             // 86
  double surfaceColor[3];       // 88
  double specularColor[3];      // 112
  double emissionColor[3];      // 136
  Int16 fillIndex;              // 160
  Int16 fillColorIndex;         // 162
  Int32 reserved164;            // 164
  Int16 textureFlags;           // 168
  UInt8 textureIrregular;       // 170
  UInt8 reserved171[5];         // 171
  double textureSizeX;          // 176
  double textureSizeY;          // 184
  double textureRotation;       // 192, radians
  Int32 reserved200;            // 200
  Int32 textureIndex;           // 204
};
static_assert(sizeof(API_UmatData) == 208, "material record size");
static_assert(offsetof(API_UmatData, mtype) == 68 && offsetof(API_UmatData, transparencyPc) == 72 &&
                  offsetof(API_UmatData, surfaceColor) == 88 && offsetof(API_UmatData, fillIndex) == 160 &&
                  offsetof(API_UmatData, textureFlags) == 168 && offsetof(API_UmatData, textureIrregular) == 170 &&
                  offsetof(API_UmatData, textureSizeX) == 176 && offsetof(API_UmatData, textureRotation) == 192 &&
                  offsetof(API_UmatData, textureIndex) == 204,
              "material record offsets");

struct API_UmatType {
  API_3DHeader head;
  API_UmatData data;
};

enum API_LightKind : Int32 { APILight_Parallel = 0, APILight_Point = 1, APILight_Spot = 2 };

struct API_LightType {
  API_3DHeader head;
  Int32 type;                   // API_LightKind
  double colorR, colorG, colorB;
  double posX, posY, posZ;
  double dirX, dirY, dirZ;
  double cosCone;               // cosine of the cone's half angle
  double radius;
  double falloff;               // distance
};

union API_Component3D {
  API_3DHeader header;
  API_BodyType body;
  API_PgonType pgon;
  API_PedgType pedg;
  API_EdgeType edge;
  API_VertType vert;
  API_UmatType umat;
  API_LightType light;
};
