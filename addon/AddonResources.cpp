/*
 * Holds the add-on's texts, alerts, identifier and options dialog as constant tables, gathered in
 * one resource table. A static object registers that table on load and withdraws it on unload.
 * resourceString then reads single items by list id and item number. Ids need to differ only
 * within a kind: 130 is both a string list and the dialog, and 128 both a string list and an
 * alert.
 */
#include "AddonResources.h"

#include "ACAPinc.h"

namespace VEL {
namespace {

// Item numbers count from 1: the file type registration uses item 1, and QueryEnvironment takes
// items 3 and 4 as name and description. The last two literals have no comma between them and form
// a single item.
const char* const kAddonStringItems[] = {
    "Velmorine R File",
    "Vel*morine Render 3.0, 3.5, 4.0 File",
    "Vel*morine Out",
    "Vel*morine Render is a rendering package for Windows and Macintosh, too. Vel*morine Out add-on can export "
    "the 3D model (the geometry and the attributes) into native Vel*morine files."};

// The order must match the ExportText values in the header, which are used as item numbers;
// inserting a text in the middle shifts all that follow.
const char* const kExportTextItems[] = {"Sun",           "Light %d",        "ACCamera",
                                        "Saving Velmorine R File", "Saving points", "Saving polygons",
                                        "Precalculating", "Texture",        "Textures"};

// Listed below as a fixed string list, so a caller of resourceString must pass
// RSFixedStringListType instead of relying on the default kind.
const char* const kLegacyLabelItems[] = {"NoShader", "HELIODON", ".OPT", ".DB"};

// The item counts 4, 9 and 4 are written by hand and must change with the arrays above.
const RSStringListResource kStringLists[] = {
    {RSStringListType, kAddonStrings, kAddonStringItems, 4},
    {RSStringListType, kExportTexts, kExportTextItems, 9},
    {RSFixedStringListType, kLegacyLabels, kLegacyLabelItems, 4},
};

const RSAlertResource kAlerts[] = {
    {kAlertParallelProjection, "Error!", "Velmorine R can not process parallel projections.",
     "Please set a perspective view in the 3D Projection Settings dialog box.", {"OK", nullptr, nullptr}},
    {kAlertNoLights, "Error!", "Velmorine R can not process models without light sources.",
     "Please place Lamps on the floor plan and/or switch on the Sun in the PhotoRendering Effects dialog box.",
     {"OK", nullptr, nullptr}},
    {kAlertNot3DWindow, "Error!", "Please, change to 3D Window for saving as Velmorine R format.", nullptr,
     {"OK", nullptr, nullptr}},
    {kAlertTooManyMaterials30, "Warning: too many materials!",
     "There are more than 254 materials. Since you chose 'Save as Vel*morine Render 3.0 format', some of the "
     "materials are dismissed.",
     nullptr, {"OK", nullptr, nullptr}},
    {kAlertTooManyMaterials, "Warning: too many materials!",
     "There are more than 65534 materials, thus some of the materials are dismissed.", nullptr,
     {"OK", nullptr, nullptr}},
};

// Two 32-bit identifiers of the add-on for the host: developer and add-on.
const UInt32 kIdentifier[2] = {0x564C4D52u, 0x00000001u};

// The size is that of the whole array, two 32-bit values or 8 bytes.
const RSDataResource kData[] = {{GSTypeCode("MDID"), kAddonIdentifier, kIdentifier, sizeof kIdentifier}};

// Each row gives the kind, left, top, width, height, text and a last number that is zero except on
// radio buttons: the two template choices share 1 and the two Sun choices share 3. In the export
// section, controls at left 222 belong to the ArchiCAD column and those at 312 to the Template
// File column. Array order is not screen order: the VR Objects row comes last but sits at top 240,
// between the cameras at 220 and 260.
const RSDialogItemResource kOptionsDialogItems[] = {
    {RSButton, 330, 358, 70, 24, "OK", 0},
    {RSButton, 250, 358, 70, 24, "Cancel", 0},
    {RSButton, 7, 358, 70, 24, "Default", 0},
    {RSStaticText, 7, 10, 180, 16, "Output format:", 0},
    {RSPopUp, 22, 30, 250, 44, "Vel*morine 3.0\nVel*morine 3.5\nVel*morine 4.0", 0},
    {RSSeparator, 7, 60, 395, 1, "", 0},
    {RSStaticText, 7, 70, 258, 16, "Template file for conversion:", 0},
    {RSRadioButton, 22, 90, 63, 16, "None", 1},
    {RSRadioButton, 22, 110, 300, 32, "- no file selected -", 1},
    {RSButton, 325, 88, 75, 24, "Select...", 0},
    {RSSeparator, 7, 150, 395, 1, "", 0},
    {RSStaticText, 7, 160, 150, 16, "Export Elements From:", 0},
    {RSStaticText, 202, 160, 75, 16, "ArchiCAD", 0},
    {RSStaticText, 282, 160, 120, 16, "Template File", 0},
    {RSStaticText, 22, 180, 180, 16, "Shader/Color definitions", 0},
    {RSCheckBox, 312, 180, 16, 16, "", 0},
    {RSStaticText, 22, 200, 180, 16, "Applied Textures", 0},
    {RSCheckBox, 222, 200, 16, 16, "", 0},
    {RSCheckBox, 312, 200, 16, 16, "", 0},
    {RSStaticText, 22, 220, 180, 16, "Perspective Cameras", 0},
    {RSCheckBox, 222, 220, 16, 16, "", 0},
    {RSCheckBox, 312, 220, 16, 16, "", 0},
    {RSStaticText, 22, 260, 180, 16, "VR Panorama Cameras", 0},
    {RSCheckBox, 222, 260, 16, 16, "", 0},
    {RSCheckBox, 312, 260, 16, 16, "", 0},
    {RSStaticText, 22, 280, 180, 16, "Lights", 0},
    {RSCheckBox, 222, 280, 16, 16, "", 0},
    {RSCheckBox, 312, 280, 16, 16, "", 0},
    {RSStaticText, 22, 300, 180, 16, "Sun", 0},
    {RSRadioButton, 222, 300, 16, 16, "", 3},
    {RSRadioButton, 312, 300, 16, 16, "", 3},
    {RSStaticText, 22, 320, 180, 16, "Additional Velmorine Information", 0},
    {RSCheckBox, 312, 320, 16, 16, "", 0},
    {RSSeparator, 7, 340, 395, 1, "", 0},
    {RSStaticText, 22, 240, 180, 16, "VR Objects", 0},
    {RSCheckBox, 222, 240, 16, 16, "", 0},
    {RSCheckBox, 312, 240, 16, 16, "", 0},
};

// The item count is computed from the array, so a new dialog item needs no change here.
const RSDialogResource kDialogs[] = {{kOptionsDialog, "Save Velmorine R Document", 40, 40, 412, 390,
                                      kOptionsDialogItems,
                                      static_cast<Int32>(sizeof kOptionsDialogItems / sizeof kOptionsDialogItems[0])}};

// The counts for the string lists and alerts follow their arrays, but the two counts of 1, for
// data and dialogs, must be raised by hand when an entry is added.
const RSResourceTable kTable = {"VelmorineR_Out",
                                kStringLists,
                                static_cast<Int32>(sizeof kStringLists / sizeof kStringLists[0]),
                                kAlerts,
                                static_cast<Int32>(sizeof kAlerts / sizeof kAlerts[0]),
                                kData,
                                1,
                                kDialogs,
                                1};

// Opens the resource module when the library is loaded, closes it when unloaded.
struct ResourceModule {
  // Objects in one source file are initialised in order of definition, so this one must stay below
  // the tables whose address it passes on.
  ResourceModule() { ACAPI_OpenOwnResModule(&kTable); }
  ~ResourceModule() { ACAPI_CloseOwnResModule(); }
} gResourceModule;

} // namespace

const RSResourceTable& addonResources() { return kTable; }

// The switch of module is undone before returning, so the caller goes on with the module it had.
GS::String resourceString(Int32 list, Int32 item, RSType kind) {
  GSResModule previous = ACAPI_UseOwnResModule();
  GS::String text;
  RSGetIndString(&text, list, item, kind);
  ACAPI_ResetResModule(previous);
  return text;
}

} // namespace VEL
