// Records of the add-on protocol: the entry table an add-on fills, the
// environment record, file type registration and the save handler's parameters.
#pragma once
#include <cstddef>

#include "APIErrors.h"
#include "GSTypes.h"

namespace IO {
class Location;
}

// Four-character request codes ("GMAP", "IPWD", ...).
using API_RequestCode = GSType;
constexpr API_RequestCode APIRequest(const char (&code)[5]) { return GSTypeCode(code); }

// The interface version of the entry table.
constexpr Int32 APIInterfaceVersion = 0x60001;

// Application kinds of the environment record.
enum API_ApplicationKind : Int32 { APIApp_ArchiCAD = 0, APIApp_PlotMaker = 1, APIApp_GSModeler = 2 };

// Handed to QueryEnvironment; owned by the host. Byte offsets are part of the protocol.
struct API_EnvirParams {
  Int32 applicationKind;        // 0
  char reserved[124];           // 4
  char addOnName[256];          // 128
  char addOnDescription[1024];  // 384
};
static_assert(sizeof(API_EnvirParams) == 1408, "environment record layout");

// Answers of QueryEnvironment.
enum API_AddonType : Int32 { APIAddon_DontRegister = 0, APIAddon_Normal = 1 };

// One save: what the host hands to a file type handler.
struct HandlerParams {
  Int16 referenceNumber;        // the chosen file type: 1 or 2
  Int16 sourceKind;             // 5: the 3D window's view; 6: the 3D model of the front window
  Int32 reserved0;
  IO::Location* destination;    // the file to write
  const char* destinationName;  // its name
  bool noDialog;                // the legacy export runs without its options dialog
  char reserved[47];
};
// Two pointers: 72 bytes with 64-bit pointers, 64 with 32-bit ones.
static_assert(sizeof(HandlerParams) == (sizeof(void*) == 8 ? 72 : 64), "handler parameter record size");
static_assert(offsetof(HandlerParams, destination) == 8 && offsetof(HandlerParams, noDialog) == 8 + 2 * sizeof(void*),
              "handler parameter record layout");

using APIIOCommandProc = GSErrCode(const HandlerParams* params);

// Method flags of a registered file type.
enum API_FileTypeMethod : UInt32 {
  APIFType_SaveFrom3DWindow = 0x10,
  APIFType_SaveFrom3DModel = 0x20
};

struct API_FTypeReg {
  Int16 referenceNumber;
  Int16 iconId;
  GSType typeCode;
  GSType creatorCode;
  char extension[16];           // without its dot
  Int32 descriptionListId;      // string list of the add-on's resources
  Int32 descriptionItem;
  UInt32 methodFlags;
};

using QueryEnvironmentProc = API_AddonType(API_EnvirParams* envir);
using RegisterFileTypesProc = GSErrCode();
using InitializeProc = GSErrCode();
using ReleaseDataProc = GSErrCode();

// Filled by GetExportedFuncAddrs after it has been cleared.
struct API_ExportedFuncs {
  Int32 interfaceVersion;
  QueryEnvironmentProc* queryEnvironment;
  RegisterFileTypesProc* registerFileTypes;
  InitializeProc* initialize;
  ReleaseDataProc* releaseData;
  void* reserved[10];
};
