// The host's function table, handed to an add-on through SetImportedFuncAddrs.
// Each slot is a host service; a slot the host left empty is null, and the
// add-on's interface layer then answers APIERR_MISSINGSLOT.
#pragma once
#include "APIdefs_3D.h"
#include "APIdefs_Base.h"
#include "APIdefs_Elements.h"
#include "APIdefs_Environment.h"
#include "APIdefs_Interface.h"
#include "RSResources.h"

struct API_HostServices {
  GSErrCode (*installFileTypeHandler)(Int16 referenceNumber, APIIOCommandProc* handler);
  GSErrCode (*registerFileType)(const API_FTypeReg* reg);
  // Without data: the stored record's version and size; with data: also its bytes.
  GSErrCode (*getPreferences)(Int32* version, GSSize* nBytes, void* data);
  GSErrCode (*setPreferences)(Int32 version, GSSize nBytes, const void* data);
  GSErrCode (*environment)(API_RequestCode code, void* par1, void* par2);
  GSErrCode (*processWindow)(API_RequestCode code, void* par1, void* par2);
  GSErrCode (*elementGetNum)(API_ElemTypeID typeID, Int32* count);
  GSErrCode (*elementGet)(API_Element* element);
  GSErrCode (*elementGetMemo)(API_ElemTypeID typeID, Int32 index, API_ElementMemo* memo);
  GSErrCode (*elementDisposeMemo)(API_ElementMemo* memo);
  GSErrCode (*get3DNum)(API_3DTypeID typeID, Int32* count);
  GSErrCode (*get3DComponent)(API_Component3D* component);
  GSErrCode (*decomposePolygon)(Int32 polygonIndex, Int32*** decomposition);
  GSErrCode (*convert)(Int32 request, void* par1, void* par2);
  // Shows alert alertId of module modally; answers the button chosen (1-based).
  GSErrCode (*alert)(GSResModule module, Int32 alertId);
};

constexpr int APIHostTableSlots = 391;

union API_HostFunctionTable {
  API_HostServices services;
  void* slots[APIHostTableSlots];
};

// The named services in slot order, for the host's diagnostics.
constexpr int APIHostServiceCount = 15;
