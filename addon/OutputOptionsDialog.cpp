/*
 * Edits an OutputOptions record through a modal dialog. The record belongs to the caller and is
 * changed in place, so it has to outlive the dialog. Two methods keep the record and the controls
 * in step: readRecord takes the state of the controls into the record, and refresh corrects the
 * record and shows it. An action that needs both reads first, because refresh overwrites the
 * boxes. The constructor wraps the resource's items and attaches one observer to the dialog's
 * buttons, boxes and popups.
 */
#include "OutputOptionsDialog.h"

#include <cstring>

#include "ACAPinc.h"
#include "AddonResources.h"
#include "COrvMgr.h"
#include "DGFileDialog.h"
#include "FileTypeManager.h"
#include "GSException.h"
#include "IOFile.h"
#include "LegacyScene.h"
#include "OutputOptionsObserver.h"

namespace VEL {
namespace {

// The template column: its heading and the template's boxes.
const Int32 kTemplateColumn[] = {14, 16, 19, 22, 25, 28, 31, 33, 37};

// Opens the file for reading and closes it at once, so a file that exists but cannot be opened
// counts as unreadable too. A null or empty path is refused before any file access.
bool readable(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  IO::File file{IO::Location(path)};
  if (file.GetStatus() != NoError || file.Open(IO::File::ReadMode) != NoError) return false;
  file.Close();
  return true;
}

} // namespace

OutputOptionsDialog::OutputOptionsDialog(Int32 resourceId, OutputOptions* options, const HandlerParams* params,
                                         const API_PhotoRenderEffects* effects)
    : mDialog(ACAPI_GetOwnResModule(), resourceId), mOptions(options), mParams(), mEffects() {
  if (options == nullptr || params == nullptr) throw GS::NullPointerException();
  mParams = *params;
  // Without effects the member stays zeroed, so lampsOn and sunOn are 0 and refresh disables the
  // host's lights and sun.
  if (effects != nullptr) mEffects = *effects;
  // A template is never active at the start, even when the record still holds a path. The path
  // itself is kept, and refresh shows it if the file can be read.
  options->useTemplate = 0;
  options->reserved1 = 0;
  // Created before the loop, since the controls attach to it as they are made.
  mObserver.reset(new OutputOptionsObserver(*this));
  for (Int32 id = 1; id <= kItemCount; ++id) {
    DG::ModalDialog::ItemState* state = mDialog.GetItemState(id);
    // An id without an item state falls to the default case below, so each slot gets an object.
    // Ids count from 1 and slots from 0: item 14 is in mItems[13].
    RSDialogItemKind kind = state != nullptr ? state->kind : RSStaticText;
    std::unique_ptr<DG::Item>& slot = mItems[id - 1];
    switch (kind) {
      case RSButton: {
        auto* button = new DG::Button(mDialog, id);
        button->Attach(*mObserver);
        slot.reset(button);
        break;
      }
      case RSCheckBox: {
        auto* box = new DG::CheckBox(mDialog, id);
        box->Attach(*mObserver);
        slot.reset(box);
        break;
      }
      case RSRadioButton: {
        auto* radio = new DG::RadioButton(mDialog, id);
        radio->Attach(*mObserver);
        slot.reset(radio);
        break;
      }
      case RSPopUp: {
        auto* popup = new DG::PopUp(mDialog, id);
        popup->Attach(*mObserver);
        slot.reset(popup);
        break;
      }
      case RSSeparator: slot.reset(new DG::Separator(mDialog, id)); break;
      default: slot.reset(new DG::StaticText(mDialog, id)); break;
    }
  }
  // Keeps the resource's own text before refresh replaces it with a path; it is shown again
  // whenever there is no template file.
  mNoFileText = item(kTemplate).GetText();
}

OutputOptionsDialog::~OutputOptionsDialog() { mDialog.Detach(*mObserver); }

bool OutputOptionsDialog::invoke() {
  mDialog.Attach(*mObserver);
  return mDialog.Invoke();
}

void OutputOptionsDialog::panelOpened() {
  // Goes before refresh, which makes the window shorter for the native format.
  mDialog.SetClientSize(mDialog.GetOriginalClientWidth(), mDialog.GetOriginalClientHeight());
  refresh();
}

// Corrects the record first and sets the boxes afterwards, so they show the corrected values. It
// can run many times while the dialog is open, so each step has to give the same result when
// repeated.
void OutputOptionsDialog::refresh() {
  OutputOptions& o = *mOptions;
  mTemplateValid = readable(o.templatePath);
  // A path that cannot be opened is erased from the record, and the template is switched off with
  // it.
  if (!mTemplateValid) {
    std::memset(o.templatePath, 0, sizeof o.templatePath);
    o.useTemplate = 0;
  }
  // The popup's item numbers equal the format values 1 to 3. The native format, 4, has no item
  // there.
  if (o.format >= kFormat30 && o.format <= kFormat40) popup().SelectItem(o.format);
  if (o.useTemplate != 0) radio(kTemplate).Select();
  else radio(kNone).Select();

  if (o.templatePath[0] == '\0') mTemplateValid = false;
  GS::String display;
  if (o.templatePath[0] != '\0' && IO::Location(o.templatePath).ToDisplayText(&display) == NoError)
    item(kTemplate).SetText(display);
  else
    item(kTemplate).SetText(mNoFileText);
  item(kTemplate).SetStatus(mTemplateValid);

  // A readable file alone is not enough; the template must also be chosen. Otherwise the whole
  // template column is disabled.
  const bool useTemplate = mTemplateValid && o.useTemplate != 0;
  for (Int32 id : kTemplateColumn) item(id).SetStatus(useTemplate);
  if (!useTemplate) {
    // Without a template, materials come from the host, while the other rows lose just their
    // template bit: 3 becomes 1, and 2 becomes 0.
    o.materials = kFromHost;
    for (UInt8* row : {&o.textures, &o.cameras, &o.viewObjects, &o.panoramas, &o.lights})
      *row = static_cast<UInt8>(*row & ~kFromTemplate);
    o.sun = kFromHost;
    o.additionalInfo = 0;
  }

  // Enabled first because the conditions below mostly disable; without this, a box switched off by
  // an earlier refresh would stay off.
  item(kPanoramasHost).Enable();
  item(kViewObjectsHost).Enable();
  if (o.format < kFormat40) {
    item(kViewObjectsHost).Disable();
    item(kViewObjectsTemplate).Disable();
  } else if (o.format == kFormat40) {
    item(kViewObjectsHost).Enable();
  }
  // Comes after the format cases so that it overrides their Enable.
  if (mParams.sourceKind == 6) {
    item(kViewObjectsHost).Disable();
    item(kPanoramasHost).Disable();
  }

  // Clears the bit as well as disabling the box, so the record cannot ask for lamps the host has
  // off: 3 becomes 2.
  if (mEffects.lampsOn == 0) {
    item(kLightsHost).Disable();
    o.lights = static_cast<UInt8>(o.lights & ~kFromHost);
  }
  if (mEffects.sunOn == 0) {
    item(kSunHost).Disable();
    o.sun = static_cast<UInt8>(o.sun & ~kFromHost);
  }

  checkBox(kMaterialsTemplate).SetState(o.materials & kFromTemplate);
  checkBox(kTexturesHost).SetState(o.textures & kFromHost);
  checkBox(kTexturesTemplate).SetState(o.textures & kFromTemplate);
  checkBox(kCamerasHost).SetState(o.cameras & kFromHost);
  checkBox(kCamerasTemplate).SetState(o.cameras & kFromTemplate);
  checkBox(kPanoramasHost).SetState(o.panoramas & kFromHost);
  checkBox(kPanoramasTemplate).SetState(o.panoramas & kFromTemplate);
  // For the two oldest formats the box is shown unchecked even if the bit is set. The next
  // readRecord goes by the box and drops the bit.
  checkBox(kViewObjectsHost).SetState((o.viewObjects & kFromHost) && o.format >= kFormat40);
  checkBox(kViewObjectsTemplate).SetState(o.viewObjects & kFromTemplate);
  checkBox(kLightsHost).SetState(o.lights & kFromHost);
  checkBox(kLightsTemplate).SetState(o.lights & kFromTemplate);
  // The host wins if both bits are set, as the two radio buttons allow one choice.
  if (o.sun & kFromHost) radio(kSunHost).Select();
  else if (o.sun & kFromTemplate) radio(kSunTemplate).Select();
  checkBox(kAdditionalTemplate).SetState(o.additionalInfo != 0);

  // The native format offers no format choice, so its three items are hidden and the rest close
  // the gap. Move is relative, so mLayoutDone limits this to one pass; a second would shift
  // everything again. With the label at 10 and the separator at 40, the items move up by 30 and
  // the window loses 30.
  if (o.format == kFormatNative && !mLayoutDone) {
    mLayoutDone = true;
    const Int16 distance = static_cast<Int16>(item(kFormatSeparator).GetY() - item(kFormatLabel).GetY());
    for (Int32 id = 1; id <= kItemCount; ++id) {
      if (id == kFormatLabel || id == kFormatPopup || id == kFormatSeparator) item(id).Hide();
      else item(id).Move(0, static_cast<Int16>(-distance));
    }
    mDialog.SetClientSize(mDialog.GetClientWidth(), static_cast<Int16>(mDialog.GetClientHeight() - distance));
  }
}

// Rebuilds the option rows from the controls. The template path is not read from its item, whose
// text is made for display; selectTemplate and refresh maintain it.
void OutputOptionsDialog::readRecord() {
  OutputOptions& o = *mOptions;
  // The popup counts just for reference number 2; in other cases the format is native whatever the
  // popup holds.
  o.format = mParams.referenceNumber == 2 ? popup().GetSelectedItem() : kFormatNative;
  const bool useTemplate = radio(kTemplate).IsSelected();
  o.useTemplate = useTemplate ? 1 : 0;
  // A template box counts only while the template is chosen, so a check mark left in a disabled
  // box has no effect. With both boxes checked the row is 3 with a template and 1 without.
  auto row = [&](Int32 host, Int32 fromTemplate) {
    return static_cast<UInt8>((checkBox(host).IsChecked() ? kFromHost : 0) |
                              (useTemplate && checkBox(fromTemplate).IsChecked() ? kFromTemplate : 0));
  };
  // The host bit is set unconditionally, so this row is 1 or 3.
  o.materials = static_cast<UInt8>(kFromHost | (useTemplate && checkBox(kMaterialsTemplate).IsChecked() ? kFromTemplate : 0));
  o.textures = checkBox(kTexturesHost).IsChecked() ? kFromHost : 0;
  if (useTemplate && checkBox(kTexturesTemplate).IsChecked()) {
    o.textures = static_cast<UInt8>(o.textures | kFromTemplate);
    // Template textures need the template's materials.
    o.materials = static_cast<UInt8>(o.materials | kFromTemplate);
  }
  o.cameras = row(kCamerasHost, kCamerasTemplate);
  o.viewObjects = row(kViewObjectsHost, kViewObjectsTemplate);
  o.panoramas = row(kPanoramasHost, kPanoramasTemplate);
  o.lights = row(kLightsHost, kLightsTemplate);
  o.sun = radio(kSunHost).IsSelected() ? kFromHost : kFromTemplate;
  o.additionalInfo = useTemplate && checkBox(kAdditionalTemplate).IsChecked() ? 1 : 0;
}

void OutputOptionsDialog::accept() {
  // The record has to be complete before the dialog closes.
  readRecord();
  mDialog.PostCloseRequest(DG::ModalDialog::Accept);
}

void OutputOptionsDialog::cancel() { mDialog.PostCloseRequest(DG::ModalDialog::Cancel); }

void OutputOptionsDialog::resetToDefaults() {
  // nativeExport survives the reset, so the default format still fits the kind of export: 4 for
  // native, 3 for legacy.
  mOptions->resetFromHost(mEffects);
  refresh();
}

void OutputOptionsDialog::selectTemplate() {
  const GS::String native = resourceString(kAddonStrings, 1);
  const GS::String legacy = resourceString(kAddonStrings, 2);
  FTM::FileTypeManager manager("TemplateFileFTM");
  const FTM::TypeID optType =
      manager.AddType(FTM::FileType(legacy.ToCStr(), "opt", GSTypeCode("TEXT"), GSTypeCode("ORV2")), FTM::RootGroup);
  const TdOrv::COrvFileType* const* list = TdOrv::COrvMgr::getFileTypeList();
  const char* extension = "";
  GSType type = 0, creator = 0;
  // The first entry of the library's list describes the native file type. If there is none, the
  // type is registered with an empty extension and zero codes.
  if (list != nullptr && list[0] != nullptr) {
    extension = list[0]->extension != nullptr ? list[0]->extension : "";
    // The library's extension may begin with a dot, which is dropped: ".abc" becomes "abc".
    if (*extension == '.') ++extension;
    type = static_cast<GSType>(list[0]->fileType);
    creator = static_cast<GSType>(list[0]->creator);
  }
  const FTM::TypeID nativeType = manager.AddType(FTM::FileType(native.ToCStr(), extension, type, creator), FTM::RootGroup);
  if (optType == FTM::UnknownType || nativeType == FTM::UnknownType) return;
  DG::FileDialog fileDialog(DG::FileDialog::OpenFile);
  // Native documents are offered for the native format alone and come first in the filter; the opt
  // type is offered in both cases.
  if (mOptions->format == kFormatNative) fileDialog.AddFilter(manager, nativeType);
  fileDialog.AddFilter(manager, optType);
  if (fileDialog.Invoke()) {
    GS::String path;
    // A path the record cannot hold whole is not taken: cut, it would name another file.
    if (fileDialog.GetSelectedFile().ToPath(&path) == NoError && path.GetLength() < sizeof mOptions->templatePath) {
      setField(mOptions->templatePath, path.ToCStr());
      mOptions->useTemplate = 1;
      // Needed because readRecord below derives useTemplate from this button and would otherwise
      // set it back to 0.
      radio(kTemplate).Select();
    }
  }
  // Also runs when the file dialog was cancelled. It saves the boxes the user has changed so far
  // before refresh sets them from the record.
  readRecord();
  refresh();
}

} // namespace VEL
