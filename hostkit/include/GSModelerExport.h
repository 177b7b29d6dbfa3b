// GSModeler's model access. The model of the current 3D view is built from a
// sight and read through the model function table, whose sub-tables each
// confirm the interface version the caller was built for. Every record read
// carries a handle that goes back to its sub-table's release when done.
// Indices are 1-based; lengths in metres; vertices are in model coordinates.
#pragma once
#include "GSTypes.h"
#include "HostKitExport.h"

struct EXPSight;
struct EXPModel;

using EXPHandle = Int32;

// The version these declarations describe.
constexpr Int32 EXPInterfaceVersion = 3;
constexpr GSErrCode EXPErr_BadVersion = -7100;
constexpr GSErrCode EXPErr_BadIndex = -7101;
constexpr GSErrCode EXPErr_BadHandle = -7102;

struct EXPElementRec {
  EXPHandle handle;
  Int32 bodyCount;
};

struct EXPBodyRec {
  EXPHandle handle;
  Int32 vertexCount;
  Int32 edgeCount;
  Int32 normalCount;
  Int32 polygonCount;
};

struct EXPVertexRec {
  double x, y, z;
};

struct EXPEdgeRec {
  Int32 vertex1, vertex2;       // 1-based within the body
};

struct EXPNormalRec {
  double x, y, z;
};

struct EXPPolygonRec {
  EXPHandle handle;
  Int32 edgeCount;
  Int32 normalIndex;            // signed: negative means the normal reversed
  Int32 materialIndex;          // 1-based
  Int32 textureIndex;           // 0: none
};

struct EXPMaterialRec {
  EXPHandle handle;
  Int32 textureIndex;           // 0: none
  double textureAngle;          // radians
};

struct EXPTextureRec {
  EXPHandle handle;
  bool valid;
  Int32 width, height;          // pixels
  double sizeX, sizeY;          // metres
  const UInt32* pixels;         // width x height, rows from the top; bytes B, G, R, A
};

struct EXPModelFuncs {
  GSErrCode (*confirmVersion)(Int32 version);
  GSErrCode (*getElementCount)(EXPModel* model, Int32* count);
  GSErrCode (*getElement)(EXPModel* model, Int32 index, EXPElementRec* element);
  GSErrCode (*getMaterialCount)(EXPModel* model, Int32* count);
  GSErrCode (*getTextureCount)(EXPModel* model, Int32* count);
  GSErrCode (*release)(EXPHandle handle);
};

struct EXPElementFuncs {
  GSErrCode (*confirmVersion)(Int32 version);
  GSErrCode (*getBody)(const EXPElementRec* element, Int32 index, EXPBodyRec* body);
  GSErrCode (*release)(EXPHandle handle);
};

struct EXPBodyFuncs {
  GSErrCode (*confirmVersion)(Int32 version);
  GSErrCode (*getVertex)(const EXPBodyRec* body, Int32 index, EXPVertexRec* vertex);
  GSErrCode (*getEdge)(const EXPBodyRec* body, Int32 index, EXPEdgeRec* edge);
  GSErrCode (*getNormal)(const EXPBodyRec* body, Int32 index, EXPNormalRec* normal);
  GSErrCode (*getPolygon)(const EXPBodyRec* body, Int32 index, EXPPolygonRec* polygon);
  GSErrCode (*release)(EXPHandle handle);
};

struct EXPPolygonFuncs {
  GSErrCode (*confirmVersion)(Int32 version);
  // Signed edge index at position 1 to the edge count; 0 separates contours.
  GSErrCode (*getEdgeIndex)(const EXPPolygonRec* polygon, Int32 position, Int32* edge);
  // Texture coordinates (metres) of point on the polygon whose normal is given.
  GSErrCode (*getTextureCoordinate)(const EXPPolygonRec* polygon, const EXPVertexRec* point,
                                    const EXPNormalRec* normal, double* x, double* y);
  GSErrCode (*release)(EXPHandle handle);
};

struct EXPMaterialFuncs {
  GSErrCode (*confirmVersion)(Int32 version);
  GSErrCode (*getMaterial)(EXPModel* model, Int32 index, EXPMaterialRec* material);
  GSErrCode (*release)(EXPHandle handle);
};

struct EXPTextureFuncs {
  GSErrCode (*confirmVersion)(Int32 version);
  GSErrCode (*getTexture)(EXPModel* model, Int32 index, EXPTextureRec* texture);
  // The texture's name with its terminator, cut to size - 1 bytes.
  GSErrCode (*getTextureName)(const EXPTextureRec* texture, char* buffer, Int32 size);
  GSErrCode (*release)(EXPHandle handle);
};

struct EXPModelFunctionTable {
  const EXPModelFuncs* model;
  const EXPElementFuncs* element;
  const EXPBodyFuncs* body;
  const EXPPolygonFuncs* polygon;
  const EXPMaterialFuncs* material;
  const EXPTextureFuncs* texture;
};

// Null when the host has no model access.
HOSTKIT_API const EXPModelFunctionTable* EXPGetModelFunctionTable();
HOSTKIT_API EXPSight* EXPGetCurrentSight();
// The model seen from sight, or null.
HOSTKIT_API EXPModel* EXPCreateModel(EXPSight* sight);
HOSTKIT_API void EXPDestroyModel(EXPModel* model);
