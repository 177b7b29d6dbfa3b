// The host's add-on interface as an add-on calls it. The interface layer
// (linked into the add-on) keeps the host's function table and routes every
// call through it; a call whose slot is empty answers APIERR_MISSINGSLOT.
#pragma once
#include "APIFunctionTable.h"
#include "GSString.h"
#include "HostKitExport.h"
#include "RSResources.h"

// Entry functions the host finds in the add-on by name.
extern "C" {
HOSTKIT_ADDON_ENTRY GSErrCode GetExportedFuncAddrs(API_ExportedFuncs* table);
HOSTKIT_ADDON_ENTRY GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable* table);
}

// Defined by the add-on; GetExportedFuncAddrs puts them into the entry table.
API_AddonType QueryEnvironment(API_EnvirParams* envir);
GSErrCode RegisterFileTypes();
GSErrCode Initialize();
GSErrCode ReleaseData();

// True once SetImportedFuncAddrs has delivered the host's table.
bool ACAPI_HasFunctionTable();

GSErrCode ACAPI_Install_FileTypeHandler(Int16 referenceNumber, APIIOCommandProc* handler);
GSErrCode ACAPI_Register_FileType(const API_FTypeReg* reg);
GSErrCode ACAPI_GetPreferences(Int32* version, GSSize* nBytes, void* data);
GSErrCode ACAPI_SetPreferences(Int32 version, GSSize nBytes, const void* data);
GSErrCode ACAPI_Environment(API_RequestCode code, void* par1 = nullptr, void* par2 = nullptr);
GSErrCode ACAPI_Interface(API_RequestCode code, void* par1 = nullptr, void* par2 = nullptr);
GSErrCode ACAPI_Element_GetNum(API_ElemTypeID typeID, Int32* count);
GSErrCode ACAPI_Element_Get(API_Element* element);
GSErrCode ACAPI_Element_GetMemo(API_ElemTypeID typeID, Int32 index, API_ElementMemo* memo);
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo);
GSErrCode ACAPI_3D_GetNum(API_3DTypeID typeID, Int32* count);
GSErrCode ACAPI_3D_GetComponent(API_Component3D* component);
// The convex parts of polygon polygonIndex of the body read last: a handle of
// Int32 values, -(number of parts), then per part -(vertex count) and its
// vertex numbers (0-based within the body). Free it with BMKillHandle.
GSErrCode ACAPI_3D_DecomposePgon(Int32 polygonIndex, Int32*** decomposition);
GSErrCode ACAPI_Convert(Int32 request, void* par1, void* par2);
// Shows alert alertId of the add-on's resources; answers the button chosen.
GSErrCode ACAPI_Alert(Int32 alertId);

// The add-on's resource module: opened when the add-on is loaded, closed when
// it is unloaded. UseOwnResModule makes it current and answers the module that
// was current, which ResetResModule restores.
void ACAPI_OpenOwnResModule(const RSResourceTable* table);
void ACAPI_CloseOwnResModule();
GSResModule ACAPI_GetOwnResModule();
GSResModule ACAPI_UseOwnResModule();
void ACAPI_ResetResModule(GSResModule previous);
