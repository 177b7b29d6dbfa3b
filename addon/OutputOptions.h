// VEL::OutputOptions: the options of one export, kept in the host's
// preferences between exports (the native export stores it with version 1,
// the legacy export with version 4). The byte layout is the stored form.
#pragma once
#include <cstddef>

#include "APIdefs_Environment.h"
#include "GSTypes.h"

namespace VEL {

// Where a row of the options takes its content from (bits of the row's byte).
enum OptionSource : UInt8 { kFromHost = 1, kFromTemplate = 2 };

// Output formats.
enum OutputFormat : Int32 { kFormat30 = 1, kFormat35 = 2, kFormat40 = 3, kFormatNative = 4 };

constexpr Int32 kNativeOptionsVersion = 1;
constexpr Int32 kLegacyOptionsVersion = 4;

struct OutputOptions {
  UInt8 useTemplate;         // nonzero: templatePath is used
  UInt8 reserved1;
  UInt8 reserved2[2];
  UInt8 reserved4[4];
  char templatePath[256];    // zero-terminated
  UInt8 reserved264[4];
  UInt8 materials;           // "Shader/Color definitions"
  UInt8 textures;            // "Applied Textures"
  UInt8 cameras;             // "Perspective Cameras"
  UInt8 viewObjects;         // "VR Objects"
  UInt8 panoramas;           // "VR Panorama Cameras"
  UInt8 lights;              // "Lights"
  UInt8 sun;                 // "Sun": kFromHost or kFromTemplate
  UInt8 additionalInfo;      // nonzero: background, ambient light, fog and the rest from the template
  Int32 format;              // OutputFormat
  UInt8 nativeExport;        // 1 native export, 0 legacy export; decides the default format
  UInt8 reserved281[3];

  // Every byte zero.
  OutputOptions();

  // No template, no rows, the sun from the host, the default format;
  // nativeExport is kept.
  void plainReset();
  // As plainReset, with materials, textures, cameras, view objects and
  // panoramas from the host, and lights and sun from the host when the
  // photorendering settings have them on.
  void resetFromHost(const API_PhotoRenderEffects& effects);
  Int32 defaultFormat() const { return nativeExport != 0 ? kFormatNative : kFormat40; }
};

static_assert(sizeof(OutputOptions) == 284, "options record size");
static_assert(offsetof(OutputOptions, useTemplate) == 0 && offsetof(OutputOptions, reserved1) == 1 &&
                  offsetof(OutputOptions, reserved4) == 4 && offsetof(OutputOptions, templatePath) == 8 &&
                  offsetof(OutputOptions, reserved264) == 264 && offsetof(OutputOptions, materials) == 268 &&
                  offsetof(OutputOptions, textures) == 269 && offsetof(OutputOptions, cameras) == 270 &&
                  offsetof(OutputOptions, viewObjects) == 271 && offsetof(OutputOptions, panoramas) == 272 &&
                  offsetof(OutputOptions, lights) == 273 && offsetof(OutputOptions, sun) == 274 &&
                  offsetof(OutputOptions, additionalInfo) == 275 && offsetof(OutputOptions, format) == 276 &&
                  offsetof(OutputOptions, nativeExport) == 280 && offsetof(OutputOptions, reserved281) == 281,
              "options record offsets");

} // namespace VEL
