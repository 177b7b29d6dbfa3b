// The in-memory host: the loaded host model and everything the add-on's calls
// change or leave behind (registrations, handlers, preferences, the process
// window, alerts, debug lines, handles). One host per process.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "APIFunctionTable.h"
#include "GSModelerExport.h"
#include "HostKitExport.h"
#include "HostModel.h"
#include "IOLocation.h"

namespace HostKit {

struct RegisteredFileType {
  API_FTypeReg reg{};
  std::string description;
};

struct ProcessEvent {
  std::string code;     // "IPWD", "SPRP", "CPWD"
  std::string title;
  Int32 value = 0;      // phase count or maximum
};

struct AlertRecord {
  Int32 id = 0;
  std::string title, message, explanation;
  std::vector<std::string> buttons;
};

class HOSTKIT_API Host {
public:
  // Forgets everything and takes model as the host's content.
  void reset(const HostModel& model = HostModel());
  // The same, taking the model over without a copy (a large model is loaded once).
  void reset(HostModel&& model);
  HostModel& model() { return mModel; }

  // The table handed to an add-on; slots named in the model's emptySlots are null.
  API_HostFunctionTable functionTable() const;
  static const char* serviceName(int slot);

  // An injected failure for service, if any: the most specific of
  // "service:qualifier:index", "service:qualifier" and "service" that is set.
  std::optional<GSErrCode> fault(const std::string& service, const std::string& qualifier = "",
                                 const std::string& index = "") const;

  // Cancelling: from a value given to "SPRV" on (0: never), or right away.
  void setCancelAt(Int32 value) { mCancelAt = value; }
  void requestCancel() { mCancelRequested = true; }
  bool cancelRequested() const { return mCancelRequested; }

  // What the add-on left behind.
  const std::vector<RegisteredFileType>& fileTypes() const { return mFileTypes; }
  const std::map<Int16, APIIOCommandProc*>& handlers() const { return mHandlers; }
  const std::vector<Int16>& installAttempts() const { return mInstallAttempts; }
  const std::vector<ProcessEvent>& processEvents() const { return mProcessEvents; }
  bool processWindowOpen() const { return mProcessWindowOpen; }
  Int32 lastProcessValue() const { return mLastProcessValue; }
  Int32 cancelChecks() const { return mCancelChecks; }
  // The highest value given to "SPRV", and whether the add-on asked for a
  // cancel ("PCAN") after one was requested.
  Int32 highestProcessValue() const { return mHighestProcessValue; }
  bool cancelSeen() const { return mCancelSeen; }
  const std::vector<AlertRecord>& alerts() const { return mAlerts; }
  const std::vector<std::string>& debugLines() const { return mDebugLines; }
  const std::vector<Int32>& accessChanges() const { return mAccessChanges; }
  bool access3D() const { return mAccess3D; }
  Int32 currentDatabase() const { return mDatabase; }
  Int32 liveModels() const { return mLiveModels; }
  size_t liveModelRecords() const { return mLiveRecords; }
  // The add-on module whose strings describe registered file types.
  void setAddonModule(GSResModule module) { mAddonModule = module; }

  // Called by the services.
  GSErrCode installHandler(Int16 referenceNumber, APIIOCommandProc* handler);
  GSErrCode registerFileType(const API_FTypeReg* reg);
  GSErrCode getPreferences(Int32* version, GSSize* nBytes, void* data);
  GSErrCode setPreferences(Int32 version, GSSize nBytes, const void* data);
  GSErrCode environment(API_RequestCode code, void* par1, void* par2);
  GSErrCode processWindow(API_RequestCode code, void* par1, void* par2);
  GSErrCode elementGetNum(API_ElemTypeID typeID, Int32* count);
  GSErrCode elementGet(API_Element* element);
  GSErrCode elementGetMemo(API_ElemTypeID typeID, Int32 index, API_ElementMemo* memo);
  GSErrCode get3DNum(API_3DTypeID typeID, Int32* count);
  GSErrCode get3DComponent(API_Component3D* component);
  GSErrCode decomposePolygon(Int32 polygonIndex, Int32*** decomposition);
  GSErrCode convert(Int32 request, void* par1, void* par2);
  GSErrCode alert(GSResModule module, Int32 alertId);
  void debugLine(const std::string& line) { mDebugLines.push_back(line); }

  // GSModeler bookkeeping.
  struct ModelRecord {
    int kind;           // 1 element, 2 body, 3 polygon, 4 material, 5 texture
    int element, body, polygon;  // 0-based
    const HostBody* data = nullptr;  // of body and polygon records: the body
  };
  EXPHandle newRecord(const ModelRecord& record);
  // The same from its fields (the services' way: no record to read back).
  EXPHandle newRecord(int kind, int element, int body, int polygon, const HostBody* data = nullptr);
  // The live record of handle if it is of kind; valid until the next record
  // is made or released.
  const ModelRecord* record(EXPHandle handle, int kind) const {
    // Mostly the record made last.
    const RecordEntry* found = !mRecords.empty() && mRecords.back().handle == handle ? &mRecords.back()
                                                                                      : findRecord(handle);
    return found != nullptr && found->record.kind != 0 && found->record.kind == kind ? &found->record : nullptr;
  }
  GSErrCode releaseRecord(EXPHandle handle);
  void modelCreated() { ++mLiveModels; }
  void modelDestroyed() { --mLiveModels; }
  // The GSModeler view of an element's bodies: the present ones.
  const HostBody* modelBody(int element, int body) const;
  int modelBodyCount(int element) const;

private:
  const HostBody* bodyByComponentIndex(Int32 index) const;

  HostModel mModel;
  IO::Location mBackgroundPicture;
  std::vector<RegisteredFileType> mFileTypes;
  std::map<Int16, APIIOCommandProc*> mHandlers;
  std::vector<Int16> mInstallAttempts;
  std::vector<ProcessEvent> mProcessEvents;
  bool mProcessWindowOpen = false;
  Int32 mLastProcessValue = 0;
  Int32 mCancelAt = 0;
  bool mCancelRequested = false;
  Int32 mCancelChecks = 0;
  Int32 mHighestProcessValue = 0;
  bool mCancelSeen = false;
  std::vector<AlertRecord> mAlerts;
  std::vector<std::string> mDebugLines;
  std::vector<Int32> mAccessChanges;
  bool mAccess3D = false;
  Int32 mDatabase = APIWind_3D;
  Int32 mLastBody = 0;  // 1-based component index of the body read last
  const HostBody* mLastBodyData = nullptr;  // that body
  // The records by handle, looked up on every model call. Handles rise and
  // are never used again. A released record is kind 0 until it is dropped:
  // at once from the end (most are released right after the next is made),
  // else once the released ones outnumber the live ones.
  struct RecordEntry {
    EXPHandle handle;
    ModelRecord record;
  };
  const RecordEntry* findRecord(EXPHandle handle) const;
  std::vector<RecordEntry> mRecords;
  EXPHandle mNextHandle = 1;
  size_t mLiveRecords = 0;
  Int32 mLiveModels = 0;
  GSResModule mAddonModule = RSInvalidModule;
};

// The host of this process.
HOSTKIT_API Host& host();

} // namespace HostKit
