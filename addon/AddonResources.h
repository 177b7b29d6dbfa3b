// The add-on's resources: string lists, alerts, its identifier record and the
// options dialog. They form the add-on's resource module, opened when the
// library is loaded and closed when it is unloaded.
#pragma once
#include "GSString.h"
#include "RSResources.h"

namespace VEL {

// Resource ids.
constexpr Int32 kAddonStrings = 32500;   // file type descriptions, name and description
constexpr Int32 kExportTexts = 130;      // texts of the exports
constexpr Int32 kLegacyLabels = 128;     // fixed labels of the legacy export (STRF)
constexpr Int32 kAddonIdentifier = 32500;  // MDID
constexpr Int32 kOptionsDialog = 130;

// Items of string list kExportTexts.
enum ExportText : Int32 {
  kTextSun = 1,             // "Sun"
  kTextLight = 2,           // "Light %d"
  kTextCamera = 3,          // "ACCamera"
  kTextSaving = 4,          // "Saving Velmorine R File"
  kTextSavingPoints = 5,    // "Saving points"
  kTextSavingPolygons = 6,  // "Saving polygons"
  kTextPrecalculating = 7,  // "Precalculating"
  kTextTexture = 8,         // "Texture"
  kTextTextures = 9         // "Textures"
};

constexpr Int32 kAlertParallelProjection = 128;
constexpr Int32 kAlertNoLights = 129;
constexpr Int32 kAlertNot3DWindow = 133;
constexpr Int32 kAlertTooManyMaterials30 = 134;
constexpr Int32 kAlertTooManyMaterials = 136;

const RSResourceTable& addonResources();

// Item `item` of string list `list`, read with the add-on's resource module
// made current (the previous module is current again afterwards); empty when
// there is no such item.
GS::String resourceString(Int32 list, Int32 item, RSType kind = RSStringListType);

} // namespace VEL
