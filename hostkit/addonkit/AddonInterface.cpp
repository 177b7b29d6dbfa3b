// The add-on's side of the host interface: the two entry functions the host
// finds by name, the copy of the host's function table, and every ACAPI call
// routed through it.
#include <cstring>

#include "ACAPinc.h"

namespace {

// Static storage starts zeroed, so until SetImportedFuncAddrs runs every service slot is null and
// the calls below answer APIERR_MISSINGSLOT instead of jumping through a wild pointer.
API_HostFunctionTable gTable;
bool gTableArrived = false;
// RSInvalidModule doubles as the "not open" mark that the open and close functions test.
GSResModule gOwnModule = RSInvalidModule;

const API_HostServices& services() { return gTable.services; }

} // namespace

extern "C" GSErrCode GetExportedFuncAddrs(API_ExportedFuncs* table) {
  if (table == nullptr) return APIERR_BADPARS;
  // Clearing must come before the assignments; it leaves the reserved entries null for the host.
  std::memset(table, 0, sizeof *table);
  table->interfaceVersion = APIInterfaceVersion;
  table->queryEnvironment = QueryEnvironment;
  table->registerFileTypes = RegisterFileTypes;
  table->initialize = Initialize;
  table->releaseData = ReleaseData;
  return NoError;
}

extern "C" GSErrCode SetImportedFuncAddrs(const API_HostFunctionTable* table) {
  if (table == nullptr) return APIERR_BADPARS;
  // Copies the whole union, all APIHostTableSlots pointers and not just the named services, so the
  // host must pass a table of full size. Later changes to the host's own table are not seen here;
  // a second call replaces the copy.
  std::memcpy(&gTable, table, sizeof gTable);
  gTableArrived = true;
  return NoError;
}

bool ACAPI_HasFunctionTable() { return gTableArrived; }

// The slot argument is a member name of API_HostServices. The arguments are evaluated only when
// the slot is filled, so they should carry no needed side effects.
#define ACAPI_CALL(slot, ...) \
  (services().slot != nullptr ? services().slot(__VA_ARGS__) : APIERR_MISSINGSLOT)

GSErrCode ACAPI_Install_FileTypeHandler(Int16 referenceNumber, APIIOCommandProc* handler) {
  return ACAPI_CALL(installFileTypeHandler, referenceNumber, handler);
}
GSErrCode ACAPI_Register_FileType(const API_FTypeReg* reg) { return ACAPI_CALL(registerFileType, reg); }
GSErrCode ACAPI_GetPreferences(Int32* version, GSSize* nBytes, void* data) {
  return ACAPI_CALL(getPreferences, version, nBytes, data);
}
GSErrCode ACAPI_SetPreferences(Int32 version, GSSize nBytes, const void* data) {
  return ACAPI_CALL(setPreferences, version, nBytes, data);
}
GSErrCode ACAPI_Environment(API_RequestCode code, void* par1, void* par2) {
  return ACAPI_CALL(environment, code, par1, par2);
}
GSErrCode ACAPI_Interface(API_RequestCode code, void* par1, void* par2) {
  return ACAPI_CALL(processWindow, code, par1, par2);
}
GSErrCode ACAPI_Element_GetNum(API_ElemTypeID typeID, Int32* count) { return ACAPI_CALL(elementGetNum, typeID, count); }
GSErrCode ACAPI_Element_Get(API_Element* element) { return ACAPI_CALL(elementGet, element); }
GSErrCode ACAPI_Element_GetMemo(API_ElemTypeID typeID, Int32 index, API_ElementMemo* memo) {
  return ACAPI_CALL(elementGetMemo, typeID, index, memo);
}
GSErrCode ACAPI_DisposeElemMemoHdls(API_ElementMemo* memo) { return ACAPI_CALL(elementDisposeMemo, memo); }
GSErrCode ACAPI_3D_GetNum(API_3DTypeID typeID, Int32* count) { return ACAPI_CALL(get3DNum, typeID, count); }
GSErrCode ACAPI_3D_GetComponent(API_Component3D* component) { return ACAPI_CALL(get3DComponent, component); }
GSErrCode ACAPI_3D_DecomposePgon(Int32 polygonIndex, Int32*** decomposition) {
  return ACAPI_CALL(decomposePolygon, polygonIndex, decomposition);
}
GSErrCode ACAPI_Convert(Int32 request, void* par1, void* par2) { return ACAPI_CALL(convert, request, par1, par2); }
// On success the result is a button number such as 1 or 2, so a caller must not read every nonzero
// value as an error.
GSErrCode ACAPI_Alert(Int32 alertId) { return ACAPI_CALL(alert, gOwnModule, alertId); }

#undef ACAPI_CALL

void ACAPI_OpenOwnResModule(const RSResourceTable* table) {
  // A repeated call keeps the module already open and ignores its table.
  if (gOwnModule == RSInvalidModule) gOwnModule = RSOpenModule(table);
}

void ACAPI_CloseOwnResModule() {
  if (gOwnModule == RSInvalidModule) return;
  RSCloseModule(gOwnModule);
  // Resetting the handle makes a second close harmless and lets a later open work again.
  gOwnModule = RSInvalidModule;
}

GSResModule ACAPI_GetOwnResModule() { return gOwnModule; }
// The caller keeps the returned module and hands it to ACAPI_ResetResModule; nested uses must
// restore in reverse order.
GSResModule ACAPI_UseOwnResModule() { return RSSetCurrentModule(gOwnModule); }
void ACAPI_ResetResModule(GSResModule previous) { RSSetCurrentModule(previous); }
