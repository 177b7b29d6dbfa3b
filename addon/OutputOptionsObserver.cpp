/*
 * Forwards the events of the options dialog to the OutputOptionsDialog it refers to and keeps no
 * state of its own. A button's item number picks one action, while a change of a watched box,
 * radio button or popup runs readRecord and then refresh, in that order.
 */
#include "OutputOptionsObserver.h"

#include "OutputOptionsDialog.h"

namespace VEL {

void OutputOptionsObserver::PanelOpened(const DG::PanelOpenEvent&) { mDialog.panelOpened(); }

void OutputOptionsObserver::ButtonClicked(const DG::ButtonClickEvent& event) {
  switch (event.source->GetId()) {
    case OutputOptionsDialog::kOK: mDialog.accept(); break;
    case OutputOptionsDialog::kCancel: mDialog.cancel(); break;
    case OutputOptionsDialog::kDefault: mDialog.resetToDefaults(); break;
    case OutputOptionsDialog::kSelect: mDialog.selectTemplate(); break;
    default: break;
  }
}

void OutputOptionsObserver::CheckItemChanged(const DG::CheckItemChangeEvent& event) {
  // Other check boxes stop here, so toggling them calls neither readRecord nor refresh.
  if (event.source->GetId() != OutputOptionsDialog::kTexturesTemplate) return;
  mDialog.readRecord();
  mDialog.refresh();
}

void OutputOptionsObserver::RadioItemChanged(const DG::RadioItemChangeEvent& event) {
  const Int32 id = event.source->GetId();
  if (id != OutputOptionsDialog::kNone && id != OutputOptionsDialog::kTemplate) return;
  mDialog.readRecord();
  mDialog.refresh();
}

void OutputOptionsObserver::PopUpChanged(const DG::PopUpChangeEvent& event) {
  if (event.source->GetId() != OutputOptionsDialog::kFormatPopup) return;
  mDialog.readRecord();
  mDialog.refresh();
}

} // namespace VEL
