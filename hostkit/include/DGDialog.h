// DG: modal dialogs built from a dialog resource, their items and observers.
// Here no window opens: Invoke plays the user's actions of the host's dialog
// script (see the host's documentation) against the dialog's items and tells
// the observers, until an observer closes the dialog or the actions run out
// (which cancels it).
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "GSString.h"
#include "GSTypes.h"
#include "HostKitExport.h"
#include "RSResources.h"

namespace DG {

class ModalDialog;
class Item;
class Button;
class CheckBox;
class RadioButton;
class PopUp;

struct PanelOpenEvent {
  ModalDialog* source;
};
struct ButtonClickEvent {
  Button* source;
};
struct CheckItemChangeEvent {
  CheckBox* source;
};
struct RadioItemChangeEvent {
  RadioButton* source;
};
struct PopUpChangeEvent {
  PopUp* source;
  Int32 previousSelection;
};

class HOSTKIT_API PanelObserver {
public:
  virtual void PanelOpened(const PanelOpenEvent& event);
  virtual ~PanelObserver();
};
class HOSTKIT_API ButtonItemObserver {
public:
  virtual void ButtonClicked(const ButtonClickEvent& event);
  virtual ~ButtonItemObserver();
};
class HOSTKIT_API CheckItemObserver {
public:
  virtual void CheckItemChanged(const CheckItemChangeEvent& event);
  virtual ~CheckItemObserver();
};
class HOSTKIT_API RadioItemObserver {
public:
  virtual void RadioItemChanged(const RadioItemChangeEvent& event);
  virtual ~RadioItemObserver();
};
class HOSTKIT_API PopUpObserver {
public:
  virtual void PopUpChanged(const PopUpChangeEvent& event);
  virtual ~PopUpObserver();
};

class HOSTKIT_API ModalDialog {
public:
  enum ModalResponse { Accept = 1, Cancel = 2 };

  // Built from dialog resource resourceId of module; IsValid is false when
  // there is no such resource (Invoke then cancels at once).
  ModalDialog(GSResModule module, Int32 resourceId);
  virtual ~ModalDialog();
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;

  bool IsValid() const { return mValid; }
  // Runs the dialog; true when it closed with Accept.
  bool Invoke();
  void PostCloseRequest(ModalResponse response);

  Int32 GetItemCount() const { return static_cast<Int32>(mItems.size()); }
  const GS::String& GetTitle() const { return mTitle; }
  Int16 GetClientWidth() const { return mWidth; }
  Int16 GetClientHeight() const { return mHeight; }
  Int16 GetOriginalClientWidth() const { return mResourceWidth; }
  Int16 GetOriginalClientHeight() const { return mResourceHeight; }
  void SetClientSize(Int16 width, Int16 height);

  void Attach(PanelObserver& observer);
  void Detach(PanelObserver& observer);

  // The state of item index (1-based) as the items and the player see it.
  struct ItemState {
    RSDialogItemKind kind = RSStaticText;
    Int16 x = 0, y = 0, width = 0, height = 0;
    GS::String text;
    std::vector<GS::String> entries;  // popup entries
    Int32 group = 0;
    bool enabled = true, visible = true, checked = false;
    Int32 selectedEntry = 1;          // popup
    Item* item = nullptr;             // the item object bound to it, if any
    std::vector<std::pair<RSDialogItemKind, void*>> observers;
  };
  ItemState* GetItemState(Int32 index);

private:
  void play();
  void click(Int32 index);
  void check(Int32 index, Int32 value);
  void selectRadio(Int32 index);
  void selectEntry(Int32 index, Int32 entry);

  bool mValid = false;
  Int32 mResourceId = 0;
  GS::String mTitle;
  Int16 mWidth = 0, mHeight = 0, mResourceWidth = 0, mResourceHeight = 0;
  std::vector<ItemState> mItems;
  std::vector<PanelObserver*> mPanelObservers;
  bool mClosed = false;
  ModalResponse mResponse = Cancel;
};

class HOSTKIT_API Item {
public:
  Item(ModalDialog& dialog, Int32 index);
  virtual ~Item();
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  Int32 GetId() const { return mIndex; }
  ModalDialog& GetDialog() const { return mDialog; }
  void Enable() { SetStatus(true); }
  void Disable() { SetStatus(false); }
  void SetStatus(bool enabled);
  bool IsEnabled() const;
  void Show() { SetVisibility(true); }
  void Hide() { SetVisibility(false); }
  void SetVisibility(bool visible);
  bool IsVisible() const;
  void SetText(const GS::String& text);
  GS::String GetText() const;
  Int16 GetX() const;
  Int16 GetY() const;
  Int16 GetWidth() const;
  Int16 GetHeight() const;
  void Move(Int16 dx, Int16 dy);

protected:
  ModalDialog::ItemState* state() const { return mDialog.GetItemState(mIndex); }
  void attachObserver(RSDialogItemKind kind, void* observer);
  void detachObserver(void* observer);

private:
  ModalDialog& mDialog;
  Int32 mIndex;
};

class HOSTKIT_API Button : public Item {
public:
  using Item::Item;
  void Attach(ButtonItemObserver& observer) { attachObserver(RSButton, &observer); }
  void Detach(ButtonItemObserver& observer) { detachObserver(&observer); }
};

class HOSTKIT_API StaticText : public Item {
public:
  using Item::Item;
};

class HOSTKIT_API Separator : public Item {
public:
  using Item::Item;
};

class HOSTKIT_API CheckBox : public Item {
public:
  using Item::Item;
  void Check() { SetState(true); }
  void Uncheck() { SetState(false); }
  void SetState(bool checked);
  bool IsChecked() const;
  void Attach(CheckItemObserver& observer) { attachObserver(RSCheckBox, &observer); }
  void Detach(CheckItemObserver& observer) { detachObserver(&observer); }
};

class HOSTKIT_API RadioButton : public Item {
public:
  using Item::Item;
  // Selects this button and clears the others of its group.
  void Select();
  bool IsSelected() const;
  void Attach(RadioItemObserver& observer) { attachObserver(RSRadioButton, &observer); }
  void Detach(RadioItemObserver& observer) { detachObserver(&observer); }
};

class HOSTKIT_API PopUp : public Item {
public:
  using Item::Item;
  Int32 GetItemCount() const;
  void SelectItem(Int32 entry);  // 1-based; others are ignored
  Int32 GetSelectedItem() const;
  void Attach(PopUpObserver& observer) { attachObserver(RSPopUp, &observer); }
  void Detach(PopUpObserver& observer) { detachObserver(&observer); }
};

} // namespace DG
