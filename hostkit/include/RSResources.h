// Resource modules of GSRoot. An add-on carries its resources as a table that it
// opens as a module when it is loaded and closes when it is unloaded. Strings,
// alerts, data records and dialogs are read from the current module; the
// host's own module (RSHostModule) holds nothing.
#pragma once
#include "GSString.h"
#include "GSTypes.h"
#include "HostKitExport.h"

using GSResModule = Int32;
using RSType = GSType;

constexpr GSResModule RSHostModule = 0;
constexpr GSResModule RSInvalidModule = -1;
constexpr RSType RSStringListType = GSTypeCode("STR#");
constexpr RSType RSFixedStringListType = GSTypeCode("STRF");

// A list of strings; items[0] is item 1.
struct RSStringListResource {
  RSType kind;  // RSStringListType or RSFixedStringListType
  Int32 id;
  const char* const* items;
  Int32 count;
};

// An alert: a title, up to two lines of text and up to three buttons.
struct RSAlertResource {
  Int32 id;
  const char* title;
  const char* message;
  const char* explanation;  // may be null
  const char* buttons[3];   // unused ones null; buttons[0] is the default
};

struct RSDataResource {
  RSType type;
  Int32 id;
  const void* data;
  Int32 size;
};

enum RSDialogItemKind : Int32 {
  RSButton = 1,
  RSStaticText = 2,
  RSPopUp = 3,
  RSSeparator = 4,
  RSRadioButton = 5,
  RSCheckBox = 6
};

struct RSDialogItemResource {
  RSDialogItemKind kind;
  Int16 x, y, width, height;
  const char* text;             // a popup's item texts separated by '\n'
  Int32 group;                  // radio buttons of one group
};

// Items are numbered from 1 in table order.
struct RSDialogResource {
  Int32 id;
  const char* title;
  Int16 x, y, width, height;    // client area
  const RSDialogItemResource* items;
  Int32 itemCount;
};

struct RSResourceTable {
  const char* moduleName;
  const RSStringListResource* stringLists;
  Int32 stringListCount;
  const RSAlertResource* alerts;
  Int32 alertCount;
  const RSDataResource* data;
  Int32 dataCount;
  const RSDialogResource* dialogs;
  Int32 dialogCount;
};

// The table must outlive the module. Returns the new module.
HOSTKIT_API GSResModule RSOpenModule(const RSResourceTable* table);
HOSTKIT_API void RSCloseModule(GSResModule module);
HOSTKIT_API GSResModule RSGetCurrentModule();
// Makes module current and returns the one that was.
HOSTKIT_API GSResModule RSSetCurrentModule(GSResModule module);

// Item `index` of string list `id` of the current module; false (and an empty
// text) when there is no such item.
HOSTKIT_API bool RSGetIndString(GS::String* text, Int32 id, Int32 index, RSType kind = RSStringListType);
HOSTKIT_API const RSAlertResource* RSLoadAlert(Int32 id, GSResModule module);
HOSTKIT_API const RSDataResource* RSLoadData(RSType type, Int32 id, GSResModule module);
HOSTKIT_API const RSDialogResource* RSLoadDialog(Int32 id, GSResModule module);
HOSTKIT_API const RSResourceTable* RSGetModuleTable(GSResModule module);
