// DG dialogs played from the dialog script: observers hear the changes the
// actions make, disabled or mistaken actions are ignored and logged, and the
// file dialog takes its answer from the script.
#include <algorithm>

#include <gtest/gtest.h>

#include "DGDialog.h"
#include "DGFileDialog.h"
#include "DialogScript.h"
#include "GSException.h"

namespace {

// Plays a small modal dialog without a user. Static resources describe it, the Dialogs fixture
// opens them as a module, and each run takes its actions from a script that must be loaded before
// Invoke. TestDialog ties its members to the items and notes the callbacks in events, while the
// host keeps its own log; tests compare the two to tell what was played from what was ignored.
// Script and log are shared by the whole process, so the fixture clears them to keep tests apart.
const RSDialogItemResource kItems[] = {
    {RSButton, 10, 100, 60, 20, "OK", 0},      {RSButton, 80, 100, 60, 20, "Cancel", 0},
    {RSCheckBox, 10, 10, 16, 16, "", 0},       {RSRadioButton, 10, 30, 60, 16, "One", 1},
    {RSRadioButton, 10, 50, 60, 16, "Two", 1}, {RSPopUp, 10, 70, 120, 20, "a\nb\nc", 0},
    {RSStaticText, 10, 90, 60, 16, "Text", 0}, {RSButton, 150, 10, 60, 20, "Select...", 0},
};
// TestDialog asks for id 7. The last number is the length of kItems and has to follow any change
// to that array.
const RSDialogResource kDialog = {7, "Test", 40, 40, 300, 130, kItems, 8};

// The dialog is its own observer: it derives from one observer base per kind of event and attaches
// itself to its items.
class TestDialog : public DG::ModalDialog,
                   DG::PanelObserver,
                   DG::ButtonItemObserver,
                   DG::CheckItemObserver,
                   DG::RadioItemObserver,
                   DG::PopUpObserver {
public:
  // Items are numbered from 1 in the order of kItems, so select is 8; number 7, the static text,
  // has no member. Reordering kItems means renumbering here and in the scripts.
  explicit TestDialog(GSResModule module)
      : DG::ModalDialog(module, 7), ok(*this, 1), cancel(*this, 2), box(*this, 3), one(*this, 4), two(*this, 5),
        popup(*this, 6), select(*this, 8) {
    // The class has several observer bases, so each cast names the one meant for that item.
    Attach(static_cast<DG::PanelObserver&>(*this));
    ok.Attach(static_cast<DG::ButtonItemObserver&>(*this));
    cancel.Attach(static_cast<DG::ButtonItemObserver&>(*this));
    select.Attach(static_cast<DG::ButtonItemObserver&>(*this));
    box.Attach(static_cast<DG::CheckItemObserver&>(*this));
    one.Attach(static_cast<DG::RadioItemObserver&>(*this));
    two.Attach(static_cast<DG::RadioItemObserver&>(*this));
    popup.Attach(static_cast<DG::PopUpObserver&>(*this));
  }

  DG::Button ok, cancel;
  DG::CheckBox box;
  DG::RadioButton one, two;
  DG::PopUp popup;
  DG::Button select;
  std::vector<std::string> events;
  bool disableBox = false;
  bool failOnOpen = false;
  std::string picked;

private:
  void PanelOpened(const DG::PanelOpenEvent&) override {
    events.push_back("opened");
    // Puts the radio group in a known state before the first action. This selection made by code
    // adds no "radio 4" to events.
    one.Select();
    if (disableBox) box.Disable();
    // Thrown after "opened" is noted, so a test can see that the callback was reached.
    if (failOnOpen) throw GS::GeneralException();
  }
  void ButtonClicked(const DG::ButtonClickEvent& event) override {
    events.push_back("clicked " + std::to_string(event.source->GetId()));
    // An accepted close makes Invoke return true.
    if (event.source == &ok) PostCloseRequest(Accept);
    if (event.source == &cancel) PostCloseRequest(Cancel);
    if (event.source == &select) {
      FTM::FileTypeManager manager("TestFTM");
      DG::FileDialog dialog;
      // The filter refers to its type by the value AddType returns, so the type has to be in the
      // manager first.
      dialog.AddFilter(manager, manager.AddType(FTM::FileType("Options", "opt", 0, 0)));
      EXPECT_EQ(manager.AddType(FTM::FileType("None", "", 0, 0)), FTM::UnknownType);
      // A cancelled file dialog leaves the earlier choice in picked.
      if (dialog.Invoke()) picked = dialog.GetSelectedFile().ToFileSystemPath();
    }
  }
  void CheckItemChanged(const DG::CheckItemChangeEvent& event) override {
    events.push_back("checked " + std::to_string(event.source->GetId()) + (event.source->IsChecked() ? " on" : " off"));
  }
  void RadioItemChanged(const DG::RadioItemChangeEvent& event) override {
    events.push_back("radio " + std::to_string(event.source->GetId()));
  }
  void PopUpChanged(const DG::PopUpChangeEvent& event) override {
    // Entries count from 1, so going from "a" to "c" is noted as "popup 1 -> 3".
    events.push_back("popup " + std::to_string(event.previousSelection) + " -> " +
                     std::to_string(event.source->GetSelectedItem()));
  }
};

class Dialogs : public ::testing::Test {
protected:
  void SetUp() override {
    RSResourceTable table{};
    mTable = table;
    mTable.dialogs = &kDialog;
    mTable.dialogCount = 1;
    // The module is opened on the address of mTable. Being a member, the table outlives the
    // module, which TearDown closes.
    module = RSOpenModule(&mTable);
    HostKit::dialogLog().clear();
  }
  void TearDown() override {
    RSCloseModule(module);
    // Actions that were not reached would otherwise be played by the next test.
    HostKit::dialogScript().clear();
    HostKit::dialogLog().clear();
  }
  void script(const char* text) {
    std::string error;
    ASSERT_TRUE(HostKit::dialogScript().parse(text, error)) << error;
  }
  GSResModule module = RSInvalidModule;

private:
  RSResourceTable mTable{};
};

TEST_F(Dialogs, ActionsChangeItemsAndObserversHearThem) {
  script("check 3\nradio 5   # the second one\npopup 6 3\ncheck 7\ncheck 3 on\nclick 1\nclick 2\n");
  TestDialog dialog(module);
  ASSERT_TRUE(dialog.IsValid());
  EXPECT_TRUE(dialog.Invoke());
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened", "checked 3 on", "radio 5", "popup 1 -> 3",
                                                     "clicked 1"}));
  EXPECT_TRUE(dialog.box.IsChecked());
  EXPECT_TRUE(dialog.two.IsSelected());
  EXPECT_FALSE(dialog.one.IsSelected());
  EXPECT_EQ(dialog.popup.GetSelectedItem(), 3);
  EXPECT_EQ(HostKit::dialogScript().size(), 1u);  // "click 2" was not reached
  EXPECT_EQ(HostKit::dialogLog(),
            (std::vector<std::string>{"open 7 \"Test\"", "check 3", "radio 5", "popup 6 3",
                                      "ignored line 4: item 7 is a static text, not a check box", "check 3",
                                      "click 1", "close accept"}));
}

TEST_F(Dialogs, DisabledItemsIgnoreTheirActionsAndRunningOutCancels) {
  script("check 3\npopup 6 4\n");
  TestDialog dialog(module);
  dialog.disableBox = true;
  EXPECT_FALSE(dialog.Invoke());
  EXPECT_FALSE(dialog.box.IsChecked());
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened"}));
  EXPECT_EQ(HostKit::dialogLog(),
            (std::vector<std::string>{"open 7 \"Test\"", "ignored line 1: item 3 is disabled",
                                      "ignored line 2: item 6 has no entry 4", "the actions ran out",
                                      "close cancel"}));
}

// The observer runs inside the host's library (a DLL of its own on Windows):
// its exception passes the host's frames and reaches the caller of Invoke.
TEST_F(Dialogs, AnExceptionOfAnObserverReachesTheCaller) {
  // This click is not reached, since the exception leaves while the panel opens.
  script("click 1\n");
  TestDialog dialog(module);
  dialog.failOnOpen = true;
  try {
    dialog.Invoke();
    ADD_FAILURE() << "Invoke returned";
  } catch (const GS::GeneralException& e) {
    EXPECT_STREQ(e.what(), "Logic exception hierarchy root");
  }
  EXPECT_EQ(dialog.events, (std::vector<std::string>{"opened"}));
}

TEST_F(Dialogs, TheFileDialogTakesTheNextFileAction) {
#ifdef _WIN32
  // The path is written with forward slashes and comes back with backslashes.
  script("click 8\nfile C:/tmp/template one.orv\nclick 8\nfile -\nclick 8\nclick 1\n");
  const std::string expected = "C:\\tmp\\template one.orv";
#else
  script("click 8\nfile /tmp/template one.orv\nclick 8\nfile -\nclick 8\nclick 1\n");
  const std::string expected = "/tmp/template one.orv";
#endif
  // Item 8 is clicked three times. The first file dialog takes the path, space included; the
  // second is cancelled by "-"; the third finds "click 1" next, cancels for want of a file action
  // and leaves that click to close the main dialog.
  TestDialog dialog(module);
  EXPECT_TRUE(dialog.Invoke());
  EXPECT_EQ(dialog.picked, expected);
  const std::vector<std::string>& log = HostKit::dialogLog();
  EXPECT_EQ(std::count(log.begin(), log.end(), "file dialog (opt)"), 3);
  // Whole lines are counted, so the longer message of the third dialog is not included here.
  EXPECT_EQ(std::count(log.begin(), log.end(), "file dialog cancelled"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "file dialog cancelled: no file action"), 1);
}

TEST_F(Dialogs, ScriptLinesThatCannotBeReadAreRefused) {
  std::string error;
  // The lines fail in different ways: no item or one that is not a number, a bad state word, no
  // entry, an unknown action, a surplus number, no path. The comment put in front makes the
  // failing line number 2, so comments count as lines.
  for (const char* text : {"click", "click x", "check 3 maybe", "popup 5", "jump 3", "click 1 2", "file"}) {
    EXPECT_FALSE(HostKit::dialogScript().parse(std::string("# comment\n") + text, error)) << text;
    EXPECT_EQ(error.rfind("dialog script line 2: cannot read", 0), 0u) << error;
  }
  // No resource has id 99. The constructor still completes, and the failure shows in IsValid and
  // Invoke.
  DG::ModalDialog missing(module, 99);
  EXPECT_FALSE(missing.IsValid());
  EXPECT_FALSE(missing.Invoke());
}

} // namespace
