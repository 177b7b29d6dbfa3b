/*
 * Runs modal dialogs from scripted actions and records what happens in the dialog log. ModalDialog
 * loads the state of its items from a resource, and the Item classes read and change that state
 * through a 1-based index. Invoke tells the panel observers that the dialog is open, then play
 * takes actions from the shared script until the dialog is closed or the script holds nothing more
 * for it. Scripted actions notify the observers of an item, whereas the setters of the item
 * classes change the state silently.
 */
#include "DGDialog.h"

#include <algorithm>
#include <string>

#include "DialogScript.h"

namespace DG {
namespace {

void log(const std::string& line) { HostKit::dialogLog().push_back(line); }

// Empty entries are kept: null or empty text gives one empty entry, and a text that ends in a line
// break gives an empty last one.
std::vector<GS::String> splitEntries(const char* text) {
  std::vector<GS::String> entries;
  std::string all = text != nullptr ? text : "";
  std::string::size_type start = 0;
  while (start <= all.size()) {
    std::string::size_type end = all.find('\n', start);
    if (end == std::string::npos) end = all.size();
    entries.emplace_back(all.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

const char* kindName(RSDialogItemKind kind) {
  switch (kind) {
    case RSButton: return "button";
    case RSStaticText: return "static text";
    case RSPopUp: return "popup";
    case RSSeparator: return "separator";
    case RSRadioButton: return "radio button";
    case RSCheckBox: return "check box";
  }
  return "item";
}

} // namespace

// The default handlers do nothing, so an observer overrides just the events it wants.
void PanelObserver::PanelOpened(const PanelOpenEvent&) {}
PanelObserver::~PanelObserver() = default;
void ButtonItemObserver::ButtonClicked(const ButtonClickEvent&) {}
ButtonItemObserver::~ButtonItemObserver() = default;
void CheckItemObserver::CheckItemChanged(const CheckItemChangeEvent&) {}
CheckItemObserver::~CheckItemObserver() = default;
void RadioItemObserver::RadioItemChanged(const RadioItemChangeEvent&) {}
RadioItemObserver::~RadioItemObserver() = default;
void PopUpObserver::PopUpChanged(const PopUpChangeEvent&) {}
PopUpObserver::~PopUpObserver() = default;

ModalDialog::ModalDialog(GSResModule module, Int32 resourceId) : mResourceId(resourceId) {
  const RSDialogResource* resource = RSLoadDialog(resourceId, module);
  // Leaves before mValid is set; Invoke refuses to open a dialog that is not valid.
  if (resource == nullptr) return;
  mValid = true;
  mTitle = GS::String(resource->title);
  // The size from the resource is kept apart from the current one, which SetClientSize changes.
  mWidth = mResourceWidth = resource->width;
  mHeight = mResourceHeight = resource->height;
  for (Int32 i = 0; i < resource->itemCount; ++i) {
    const RSDialogItemResource& r = resource->items[i];
    ItemState state;
    state.kind = r.kind;
    state.x = r.x;
    state.y = r.y;
    state.width = r.width;
    state.height = r.height;
    state.group = r.group;
    // A popup's resource text is its list of entries, so it is split and not stored as the item's
    // text.
    if (r.kind == RSPopUp) state.entries = splitEntries(r.text);
    else state.text = GS::String(r.text);
    mItems.push_back(state);
  }
}

ModalDialog::~ModalDialog() = default;

// Item 1 is mItems[0]. A number outside 1 to the item count gives null, which play reports as a
// missing item.
ModalDialog::ItemState* ModalDialog::GetItemState(Int32 index) {
  if (index < 1 || index > static_cast<Int32>(mItems.size())) return nullptr;
  return &mItems[static_cast<size_t>(index - 1)];
}

void ModalDialog::SetClientSize(Int16 width, Int16 height) {
  mWidth = width;
  mHeight = height;
}

// Only the address is kept, so an observer has to be detached before it is destroyed if the dialog
// may still be invoked. One attached twice is told twice; Detach removes both entries.
void ModalDialog::Attach(PanelObserver& observer) { mPanelObservers.push_back(&observer); }

void ModalDialog::Detach(PanelObserver& observer) {
  mPanelObservers.erase(std::remove(mPanelObservers.begin(), mPanelObservers.end(), &observer), mPanelObservers.end());
}

// Records the request without interrupting anything: play sees mClosed once the handlers of the
// current action have returned. A later request replaces the response of an earlier one.
void ModalDialog::PostCloseRequest(ModalResponse response) {
  mClosed = true;
  mResponse = response;
}

bool ModalDialog::Invoke() {
  // The reset allows the same dialog to be invoked again. It has to precede PanelOpened, since an
  // observer may close the dialog there, and play then takes no action.
  mClosed = false;
  mResponse = Cancel;
  if (!mValid) {
    log("dialog " + std::to_string(mResourceId) + " has no resource");
    return false;
  }
  log("open " + std::to_string(mResourceId) + " \"" + mTitle.ToStdString() + "\"");
  // Looping over a copy keeps the iteration valid when an observer attaches or detaches one during
  // the call.
  std::vector<PanelObserver*> observers = mPanelObservers;
  for (PanelObserver* observer : observers) observer->PanelOpened({this});
  play();
  log(std::string("close ") + (mResponse == Accept ? "accept" : "cancel"));
  return mResponse == Accept;
}

void ModalDialog::play() {
  HostKit::DialogScript& script = HostKit::dialogScript();
  while (!mClosed) {
    // A file action belongs to FileDialog::Invoke, so it stays in the script; meeting one here
    // means that this dialog has no actions left.
    if (script.empty() || script.front().kind == HostKit::DialogAction::File) {
      log("the actions ran out");
      PostCloseRequest(Cancel);
      return;
    }
    // The action leaves the script before it is played, because a handler may open another dialog
    // that continues with the next action. Ignored actions are used up as well.
    HostKit::DialogAction action = script.take();
    ItemState* state = GetItemState(action.item);
    std::string where = "line " + std::to_string(action.line) + ": item " + std::to_string(action.item);
    static const RSDialogItemKind kinds[] = {RSButton, RSCheckBox, RSRadioButton, RSPopUp};
    // The item kind this action needs. File was ruled out above, so the last case is the popup.
    RSDialogItemKind wanted = kinds[action.kind == HostKit::DialogAction::Click   ? 0
                                    : action.kind == HostKit::DialogAction::Check ? 1
                                    : action.kind == HostKit::DialogAction::Radio ? 2
                                                                                  : 3];
    // This test has to come first, as the branches after it dereference state.
    if (state == nullptr) {
      log("ignored " + where + " does not exist");
    } else if (state->kind != wanted) {
      log("ignored " + where + " is a " + kindName(state->kind) + ", not a " + kindName(wanted));
    } else if (!state->enabled || !state->visible) {
      log("ignored " + where + " is " + (state->enabled ? "hidden" : "disabled"));
    } else if (action.kind == HostKit::DialogAction::Click) {
      log("click " + std::to_string(action.item));
      click(action.item);
    } else if (action.kind == HostKit::DialogAction::Check) {
      log("check " + std::to_string(action.item));
      check(action.item, action.value);
    } else if (action.kind == HostKit::DialogAction::Radio) {
      log("radio " + std::to_string(action.item));
      selectRadio(action.item);
    } else if (action.value < 1 || action.value > static_cast<Int32>(state->entries.size())) {
      // Entries count from 1, so a popup with three of them accepts 1 to 3, and a request for
      // entry 4 ends here.
      log("ignored " + where + " has no entry " + std::to_string(action.value));
    } else {
      log("popup " + std::to_string(action.item) + " " + std::to_string(action.value));
      selectEntry(action.item, action.value);
    }
  }
}

void ModalDialog::click(Int32 index) {
  ItemState* state = GetItemState(index);
  // The copy lets a handler attach or detach observers of this item. The item pointer is tested
  // before each call because a handler may also destroy the item object, whose destructor clears
  // it.
  std::vector<std::pair<RSDialogItemKind, void*>> observers = state->observers;
  for (const auto& observer : observers)
    if (observer.first == RSButton && state->item != nullptr)
      static_cast<ButtonItemObserver*>(observer.second)->ButtonClicked({static_cast<Button*>(state->item)});
}

void ModalDialog::check(Int32 index, Int32 value) {
  ItemState* state = GetItemState(index);
  // A negative value toggles, 0 clears and any other value sets: -1 on a checked box unchecks it.
  bool checked = value < 0 ? !state->checked : value != 0;
  // Asking for the state the box already has is no change, so no observer is told.
  if (checked == state->checked) return;
  state->checked = checked;
  std::vector<std::pair<RSDialogItemKind, void*>> observers = state->observers;
  for (const auto& observer : observers)
    if (observer.first == RSCheckBox && state->item != nullptr)
      static_cast<CheckItemObserver*>(observer.second)->CheckItemChanged({static_cast<CheckBox*>(state->item)});
}

void ModalDialog::selectRadio(Int32 index) {
  ItemState* state = GetItemState(index);
  if (state->checked) return;
  // The chosen button is in the group too, so it can be set only after this loop.
  for (ItemState& other : mItems)
    if (other.kind == RSRadioButton && other.group == state->group) other.checked = false;
  state->checked = true;
  std::vector<std::pair<RSDialogItemKind, void*>> observers = state->observers;
  for (const auto& observer : observers)
    if (observer.first == RSRadioButton && state->item != nullptr)
      static_cast<RadioItemObserver*>(observer.second)->RadioItemChanged({static_cast<RadioButton*>(state->item)});
}

void ModalDialog::selectEntry(Int32 index, Int32 entry) {
  ItemState* state = GetItemState(index);
  // Read before it is overwritten, because PopUpChanged passes the earlier entry on. play has
  // already checked the range of the new one.
  Int32 previous = state->selectedEntry;
  if (previous == entry) return;
  state->selectedEntry = entry;
  std::vector<std::pair<RSDialogItemKind, void*>> observers = state->observers;
  for (const auto& observer : observers)
    if (observer.first == RSPopUp && state->item != nullptr)
      static_cast<PopUpObserver*>(observer.second)->PopUpChanged({static_cast<PopUp*>(state->item), previous});
}

Item::Item(ModalDialog& dialog, Int32 index) : mDialog(dialog), mIndex(index) {
  // Events for this item carry the object registered here; a second Item made for the same index
  // takes over.
  if (ModalDialog::ItemState* s = state()) s->item = this;
}

Item::~Item() {
  if (ModalDialog::ItemState* s = state()) {
    // An older object must not clear the pointer once a newer one has registered itself.
    if (s->item == this) s->item = nullptr;
  }
}

// Without a state behind the item, the setters do nothing and the getters return false, 0 or an
// empty string.
void Item::SetStatus(bool enabled) {
  if (ModalDialog::ItemState* s = state()) s->enabled = enabled;
}
bool Item::IsEnabled() const { return state() != nullptr && state()->enabled; }
void Item::SetVisibility(bool visible) {
  if (ModalDialog::ItemState* s = state()) s->visible = visible;
}
bool Item::IsVisible() const { return state() != nullptr && state()->visible; }
void Item::SetText(const GS::String& text) {
  if (ModalDialog::ItemState* s = state()) s->text = text;
}
GS::String Item::GetText() const { return state() != nullptr ? state()->text : GS::String(); }
Int16 Item::GetX() const { return state() != nullptr ? state()->x : 0; }
Int16 Item::GetY() const { return state() != nullptr ? state()->y : 0; }
Int16 Item::GetWidth() const { return state() != nullptr ? state()->width : 0; }
Int16 Item::GetHeight() const { return state() != nullptr ? state()->height : 0; }
// The arguments are offsets, not a position: x = 10 with dx = -3 becomes 7.
void Item::Move(Int16 dx, Int16 dy) {
  if (ModalDialog::ItemState* s = state()) {
    s->x = static_cast<Int16>(s->x + dx);
    s->y = static_cast<Int16>(s->y + dy);
  }
}

// The kind selects the class that the void pointer is cast back to when an event is sent, so the
// pointer must have been converted from exactly that observer class. detachObserver compares
// addresses and needs the same pointer.
void Item::attachObserver(RSDialogItemKind kind, void* observer) {
  if (ModalDialog::ItemState* s = state()) s->observers.push_back({kind, observer});
}

void Item::detachObserver(void* observer) {
  if (ModalDialog::ItemState* s = state())
    s->observers.erase(std::remove_if(s->observers.begin(), s->observers.end(),
                                      [observer](const std::pair<RSDialogItemKind, void*>& o) {
                                        return o.second == observer;
                                      }),
                       s->observers.end());
}

// Tells no observer, so a CheckItemChanged handler can call it without being called again.
void CheckBox::SetState(bool checked) {
  if (ModalDialog::ItemState* s = state()) s->checked = checked;
}
bool CheckBox::IsChecked() const { return state() != nullptr && state()->checked; }

// Clears the group and then sets this button, as selectRadio does, but without an event.
void RadioButton::Select() {
  ModalDialog::ItemState* s = state();
  if (s == nullptr) return;
  for (Int32 i = 1; i <= GetDialog().GetItemCount(); ++i) {
    ModalDialog::ItemState* other = GetDialog().GetItemState(i);
    if (other->kind == RSRadioButton && other->group == s->group) other->checked = false;
  }
  s->checked = true;
}
bool RadioButton::IsSelected() const { return state() != nullptr && state()->checked; }

Int32 PopUp::GetItemCount() const { return state() != nullptr ? static_cast<Int32>(state()->entries.size()) : 0; }
// An entry out of range is ignored and the present selection stays.
void PopUp::SelectItem(Int32 entry) {
  ModalDialog::ItemState* s = state();
  if (s != nullptr && entry >= 1 && entry <= static_cast<Int32>(s->entries.size())) s->selectedEntry = entry;
}
Int32 PopUp::GetSelectedItem() const { return state() != nullptr ? state()->selectedEntry : 0; }

} // namespace DG
