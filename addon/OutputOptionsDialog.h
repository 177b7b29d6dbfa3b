// VEL::OutputOptionsDialog: the modal dialog (resource 130) in which the user
// picks the legacy output format, optionally a template file, and row by row
// whether each kind of scene element comes from the host, the template or
// both. It edits an options record in place; the legacy export stores it.
#pragma once
#include <memory>

#include "APIdefs_Base.h"
#include "APIdefs_Environment.h"
#include "DGDialog.h"
#include "OutputOptions.h"

namespace VEL {

class OutputOptionsObserver;

class OutputOptionsDialog {
public:
  // Items by their numbers in the resource.
  enum ItemId : Int32 {
    kOK = 1, kCancel = 2, kDefault = 3, kFormatLabel = 4, kFormatPopup = 5, kFormatSeparator = 6,
    kNone = 8, kTemplate = 9, kSelect = 10,
    kMaterialsTemplate = 16, kTexturesHost = 18, kTexturesTemplate = 19,
    kCamerasHost = 21, kCamerasTemplate = 22, kPanoramasHost = 24, kPanoramasTemplate = 25,
    kLightsHost = 27, kLightsTemplate = 28, kSunHost = 30, kSunTemplate = 31, kAdditionalTemplate = 33,
    kViewObjectsHost = 36, kViewObjectsTemplate = 37,
    kItemCount = 37
  };

  // Keeps the record to edit and copies of the parameters and of
  // photorendering record 0; clears the record's useTemplate and the byte
  // after it, so that every dialog opens with "None". A null record or
  // parameter record raises GS::NullPointerException.
  OutputOptionsDialog(Int32 resourceId, OutputOptions* options, const HandlerParams* params,
                      const API_PhotoRenderEffects* effects);
  ~OutputOptionsDialog();
  OutputOptionsDialog(const OutputOptionsDialog&) = delete;
  OutputOptionsDialog& operator=(const OutputOptionsDialog&) = delete;

  // Runs the dialog; true when the user accepted it.
  bool invoke();

  // The observer's actions.
  void panelOpened();
  void refresh();
  void readRecord();
  void accept();
  void cancel();
  void resetToDefaults();
  void selectTemplate();

  DG::ModalDialog& dialog() { return mDialog; }
  DG::Item& item(Int32 id) { return *mItems[static_cast<std::size_t>(id - 1)]; }
  DG::CheckBox& checkBox(Int32 id) { return static_cast<DG::CheckBox&>(item(id)); }
  DG::RadioButton& radio(Int32 id) { return static_cast<DG::RadioButton&>(item(id)); }
  DG::PopUp& popup() { return static_cast<DG::PopUp&>(item(kFormatPopup)); }

private:
  DG::ModalDialog mDialog;
  std::unique_ptr<DG::Item> mItems[kItemCount];
  OutputOptions* mOptions;
  HandlerParams mParams;
  API_PhotoRenderEffects mEffects;
  bool mTemplateValid = false;
  bool mLayoutDone = false;
  GS::String mNoFileText;
  std::unique_ptr<OutputOptionsObserver> mObserver;
};

} // namespace VEL
