// The host's function table: each slot forwards to the host of this process.
#include "GSMemory.h"
#include "Host.h"

namespace HostKit {
namespace Slots {

// A C function pointer carries no object, so the slots are free functions that find their host
// through host() on each call and hand its result code back unchanged.
GSErrCode installFileTypeHandler(Int16 referenceNumber, APIIOCommandProc* handler) {
  return host().installHandler(referenceNumber, handler);
}
GSErrCode registerFileType(const API_FTypeReg* reg) { return host().registerFileType(reg); }
GSErrCode getPreferences(Int32* version, GSSize* nBytes, void* data) {
  return host().getPreferences(version, nBytes, data);
}
GSErrCode setPreferences(Int32 version, GSSize nBytes, const void* data) {
  return host().setPreferences(version, nBytes, data);
}
GSErrCode environment(API_RequestCode code, void* par1, void* par2) { return host().environment(code, par1, par2); }
GSErrCode processWindow(API_RequestCode code, void* par1, void* par2) {
  return host().processWindow(code, par1, par2);
}
GSErrCode elementGetNum(API_ElemTypeID typeID, Int32* count) { return host().elementGetNum(typeID, count); }
GSErrCode elementGet(API_Element* element) { return host().elementGet(element); }
GSErrCode elementGetMemo(API_ElemTypeID typeID, Int32 index, API_ElementMemo* memo) {
  return host().elementGetMemo(typeID, index, memo);
}
// Needs nothing from the host's state, so this slot does its work here instead of forwarding.
// BMKillHandle gets the address of the handle in the caller's memo, and a null memo is refused
// before that address is formed.
GSErrCode elementDisposeMemo(API_ElementMemo* memo) {
  if (memo == nullptr) return APIERR_BADPARS;
  BMKillHandle(&memo->linkData);
  return NoError;
}
GSErrCode get3DNum(API_3DTypeID typeID, Int32* count) { return host().get3DNum(typeID, count); }
GSErrCode get3DComponent(API_Component3D* component) { return host().get3DComponent(component); }
GSErrCode decomposePolygon(Int32 polygonIndex, Int32*** decomposition) {
  return host().decomposePolygon(polygonIndex, decomposition);
}
GSErrCode convert(Int32 request, void* par1, void* par2) { return host().convert(request, par1, par2); }
GSErrCode alert(GSResModule module, Int32 alertId) { return host().alert(module, alertId); }

// Same order as the HOSTKIT_SLOT lines below, because serviceName finds a name by slot number:
// slot 0 is installFileTypeHandler, slot 3 is setPreferences.
const char* const kServiceNames[APIHostServiceCount] = {
    "installFileTypeHandler", "registerFileType", "getPreferences", "setPreferences", "environment",
    "processWindow",          "elementGetNum",    "elementGet",     "elementGetMemo", "elementDisposeMemo",
    "get3DNum",               "get3DComponent",   "decomposePolygon", "convert",      "alert"};

} // namespace Slots

// Null for a negative slot or one at or past APIHostServiceCount, so callers can pass an unchecked
// number.
const char* Host::serviceName(int slot) {
  return slot >= 0 && slot < APIHostServiceCount ? Slots::kServiceNames[slot] : nullptr;
}

// Builds a fresh table by value. The braces zero it first, so a member that gets no HOSTKIT_SLOT
// line stays null.
API_HostFunctionTable Host::functionTable() const {
  API_HostFunctionTable table{};
  API_HostServices& s = table.services;
  // A slot named in the model's emptySlots is left null, which lets a model describe a host
  // lacking that service.
  auto present = [this](const char* name) { return mModel.emptySlots.count(name) == 0; };
// One token serves as table member, as function in Slots and, through #name, as the text looked up
// in emptySlots, so the three spellings must agree.
#define HOSTKIT_SLOT(name) s.name = present(#name) ? Slots::name : nullptr
  HOSTKIT_SLOT(installFileTypeHandler);
  HOSTKIT_SLOT(registerFileType);
  HOSTKIT_SLOT(getPreferences);
  HOSTKIT_SLOT(setPreferences);
  HOSTKIT_SLOT(environment);
  HOSTKIT_SLOT(processWindow);
  HOSTKIT_SLOT(elementGetNum);
  HOSTKIT_SLOT(elementGet);
  HOSTKIT_SLOT(elementGetMemo);
  HOSTKIT_SLOT(elementDisposeMemo);
  HOSTKIT_SLOT(get3DNum);
  HOSTKIT_SLOT(get3DComponent);
  HOSTKIT_SLOT(decomposePolygon);
  HOSTKIT_SLOT(convert);
  HOSTKIT_SLOT(alert);
#undef HOSTKIT_SLOT
  // Breaks the build when a service is added to the struct without raising the count. It does not
  // notice a forgotten HOSTKIT_SLOT line.
  static_assert(sizeof(API_HostServices) == APIHostServiceCount * sizeof(void*), "one slot per service");
  return table;
}

} // namespace HostKit
