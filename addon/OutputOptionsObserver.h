// VEL::OutputOptionsObserver: watches the options dialog's panel and items.
// It reacts to the panel opening, button clicks, radio changes of "None" and
// the template button, check changes of the template's "Applied Textures"
// box and changes of the format popup; every other event is ignored.
#pragma once
#include "DGDialog.h"

namespace VEL {

class OutputOptionsDialog;

class OutputOptionsObserver : public DG::PanelObserver,
                              public DG::ButtonItemObserver,
                              public DG::CheckItemObserver,
                              public DG::RadioItemObserver,
                              public DG::PopUpObserver {
public:
  explicit OutputOptionsObserver(OutputOptionsDialog& dialog) : mDialog(dialog) {}

  void PanelOpened(const DG::PanelOpenEvent& event) override;
  void ButtonClicked(const DG::ButtonClickEvent& event) override;
  void CheckItemChanged(const DG::CheckItemChangeEvent& event) override;
  void RadioItemChanged(const DG::RadioItemChangeEvent& event) override;
  void PopUpChanged(const DG::PopUpChangeEvent& event) override;

private:
  OutputOptionsDialog& mDialog;
};

} // namespace VEL
