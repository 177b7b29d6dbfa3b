// The legacy export's options dialog played from dialog scripts in this
// process, where its items and the record it edits can be seen: the items of
// its resource, the layout without the format row, each control, "Default",
// the template choice and the rules that tie the rows to the format, the
// source and the photorendering settings. Then through velhost: "OK" stores
// the record in the preferences, "Cancel" leaves them as they were.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AddonHost.h"
#include "DialogScript.h"
#include "ExportCheck.h"
#include "OutputOptions.h"
#include "OutputOptionsDialog.h"
#include "TempFolder.h"

namespace {

using HostKitTest::TempFolder;
using VEL::OutputOptions;
using VEL::OutputOptionsDialog;

struct ItemSeen {
  RSDialogItemKind kind;
  Int16 x, y, width, height;
  const char* text;
};

const ItemSeen kItems[] = {
    {RSButton, 330, 358, 70, 24, "OK"},
    {RSButton, 250, 358, 70, 24, "Cancel"},
    {RSButton, 7, 358, 70, 24, "Default"},
    {RSStaticText, 7, 10, 180, 16, "Output format:"},
    {RSPopUp, 22, 30, 250, 44, nullptr},
    {RSSeparator, 7, 60, 395, 1, ""},
    {RSStaticText, 7, 70, 258, 16, "Template file for conversion:"},
    {RSRadioButton, 22, 90, 63, 16, "None"},
    {RSRadioButton, 22, 110, 300, 32, "- no file selected -"},
    {RSButton, 325, 88, 75, 24, "Select..."},
    {RSSeparator, 7, 150, 395, 1, ""},
    {RSStaticText, 7, 160, 150, 16, "Export Elements From:"},
    {RSStaticText, 202, 160, 75, 16, "ArchiCAD"},
    {RSStaticText, 282, 160, 120, 16, "Template File"},
    {RSStaticText, 22, 180, 180, 16, "Shader/Color definitions"},
    {RSCheckBox, 312, 180, 16, 16, ""},
    {RSStaticText, 22, 200, 180, 16, "Applied Textures"},
    {RSCheckBox, 222, 200, 16, 16, ""},
    {RSCheckBox, 312, 200, 16, 16, ""},
    {RSStaticText, 22, 220, 180, 16, "Perspective Cameras"},
    {RSCheckBox, 222, 220, 16, 16, ""},
    {RSCheckBox, 312, 220, 16, 16, ""},
    {RSStaticText, 22, 260, 180, 16, "VR Panorama Cameras"},
    {RSCheckBox, 222, 260, 16, 16, ""},
    {RSCheckBox, 312, 260, 16, 16, ""},
    {RSStaticText, 22, 280, 180, 16, "Lights"},
    {RSCheckBox, 222, 280, 16, 16, ""},
    {RSCheckBox, 312, 280, 16, 16, ""},
    {RSStaticText, 22, 300, 180, 16, "Sun"},
    {RSRadioButton, 222, 300, 16, 16, ""},
    {RSRadioButton, 312, 300, 16, 16, ""},
    {RSStaticText, 22, 320, 180, 16, "Additional Velmorine Information"},
    {RSCheckBox, 312, 320, 16, 16, ""},
    {RSSeparator, 7, 340, 395, 1, ""},
    {RSStaticText, 22, 240, 180, 16, "VR Objects"},
    {RSCheckBox, 222, 240, 16, 16, ""},
    {RSCheckBox, 312, 240, 16, 16, ""},
};

// A record as the legacy export hands it to the dialog: every row from the
// host, format 4.0.
OutputOptions hostRecord() {
  OutputOptions o;
  o.materials = o.textures = o.cameras = o.viewObjects = o.panoramas = o.lights = o.sun = VEL::kFromHost;
  o.format = VEL::kFormat40;
  return o;
}

// The rows of a record, for readable comparisons.
std::string rows(const OutputOptions& o) {
  char text[160];
  std::snprintf(text, sizeof text,
                "format %d useTemplate %d materials %d textures %d cameras %d viewObjects %d panoramas %d lights %d "
                "sun %d additionalInfo %d",
                static_cast<int>(o.format), o.useTemplate, o.materials, o.textures, o.cameras, o.viewObjects,
                o.panoramas, o.lights, o.sun, o.additionalInfo);
  return text;
}

class OptionsDialog : public AddonTest::AddonHost {
protected:
  void SetUp() override {
    AddonHost::SetUp();
    params.referenceNumber = 2;
    params.sourceKind = 5;
    effects.sunOn = 1;
    effects.lampsOn = 1;
  }
  void TearDown() override {
    HostKit::dialogScript().clear();
    HostKit::dialogLog().clear();
    AddonHost::TearDown();
  }

  // Plays the script on a dialog over `record`; the dialog stays open for
  // inspection until the next play.
  bool play(const std::string& script) {
    std::string error;
    EXPECT_TRUE(HostKit::dialogScript().parse(script, error)) << error;
    HostKit::dialogLog().clear();
    dialog.reset(new OutputOptionsDialog(130, &record, &params, &effects));
    return dialog->invoke();
  }
  const DG::ModalDialog::ItemState& item(Int32 id) { return *dialog->dialog().GetItemState(id); }
  std::string log() const {
    std::string text;
    for (const std::string& line : HostKit::dialogLog()) text += line + "\n";
    return text;
  }

  OutputOptions record = hostRecord();
  HandlerParams params{};
  API_PhotoRenderEffects effects{};
  std::unique_ptr<OutputOptionsDialog> dialog;
  TempFolder folder;
};

TEST_F(OptionsDialog, TheResourceItemsStandWhereTheyBelong) {
  EXPECT_FALSE(play("click 2\n"));
  const DG::ModalDialog& d = dialog->dialog();
  EXPECT_EQ(d.GetTitle().ToStdString(), "Save Velmorine R Document");
  EXPECT_EQ(d.GetClientWidth(), 412);
  EXPECT_EQ(d.GetClientHeight(), 390);
  ASSERT_EQ(d.GetItemCount(), 37);
  for (Int32 id = 1; id <= 37; ++id) {
    const ItemSeen& want = kItems[id - 1];
    const DG::ModalDialog::ItemState& got = item(id);
    EXPECT_EQ(got.kind, want.kind) << "item " << id;
    EXPECT_EQ(got.x, want.x) << "item " << id;
    EXPECT_EQ(got.y, want.y) << "item " << id;
    EXPECT_EQ(got.width, want.width) << "item " << id;
    EXPECT_EQ(got.height, want.height) << "item " << id;
    if (want.text != nullptr) {
      EXPECT_EQ(got.text.ToStdString(), want.text) << "item " << id;
    }
    EXPECT_TRUE(got.visible) << "item " << id;
  }
  ASSERT_EQ(item(5).entries.size(), 3u);
  EXPECT_EQ(item(5).entries[0].ToStdString(), "Vel*morine 3.0");
  EXPECT_EQ(item(5).entries[1].ToStdString(), "Vel*morine 3.5");
  EXPECT_EQ(item(5).entries[2].ToStdString(), "Vel*morine 4.0");
  EXPECT_EQ(item(8).group, item(9).group);
  EXPECT_EQ(item(30).group, item(31).group);
  EXPECT_NE(item(8).group, item(30).group);
  // Without a template the template column is disabled and "None" chosen.
  for (Int32 id : {14, 16, 19, 22, 25, 28, 31, 33, 37}) EXPECT_FALSE(item(id).enabled) << "item " << id;
  EXPECT_TRUE(item(8).checked);
  EXPECT_FALSE(item(9).enabled);
}

TEST_F(OptionsDialog, TheNativeFormatHidesTheFormatRowAndMovesTheRestUpOnce) {
  // The record of a native export, edited for reference number 1.
  record.format = VEL::kFormatNative;
  record.nativeExport = 1;
  params.referenceNumber = 1;
  // "Default" refreshes a second time: the layout moves once only. The file
  // dialog offers native documents and legacy templates.
  EXPECT_FALSE(play("click 3\nclick 10\nfile -\nclick 2\n"));
  EXPECT_EQ(record.format, VEL::kFormatNative);
  EXPECT_NE(log().find("file dialog (orv, opt)\n"), std::string::npos) << log();
  EXPECT_EQ(dialog->dialog().GetClientHeight(), 340);
  for (Int32 id = 1; id <= 37; ++id) {
    const bool formatRow = id >= 4 && id <= 6;
    EXPECT_EQ(item(id).visible, !formatRow) << "item " << id;
    EXPECT_EQ(item(id).y, formatRow ? kItems[id - 1].y : kItems[id - 1].y - 50) << "item " << id;
    EXPECT_EQ(item(id).x, kItems[id - 1].x) << "item " << id;
  }
}

// Each control of the host column and the format popup, read back into the
// record by "OK"; what the rules disable.
struct Case {
  const char* what;
  const char* script;
  Int16 sourceKind;
  bool lampsOn, sunOn;
  const char* rowsAfter;
  std::vector<Int32> disabled;  // host-column items that end disabled
  std::vector<Int32> refused;   // items the script touched while disabled
};

TEST_F(OptionsDialog, EachControlAndRuleOfTheHostColumn) {
  const Case cases[] = {
      {"3.0 has no view objects", "popup 5 1\nclick 1\n", 5, true, true,
       "format 1 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 0 panoramas 1 lights 1 sun 1 "
       "additionalInfo 0",
       {36}, {}},
      {"3.5 has no view objects", "popup 5 2\ncheck 36\nclick 1\n", 5, true, true,
       "format 2 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 0 panoramas 1 lights 1 sun 1 "
       "additionalInfo 0",
       {36}, {36}},
      {"back to 4.0 the view objects box comes back", "popup 5 1\npopup 5 3\ncheck 36 on\nclick 1\n", 5, true, true,
       "format 3 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 1 panoramas 1 lights 1 sun 1 "
       "additionalInfo 0",
       {}, {}},
      {"every host box cleared",
       "check 18 off\ncheck 21 off\ncheck 36 off\ncheck 24 off\ncheck 27 off\nclick 1\n", 5, true, true,
       "format 3 useTemplate 0 materials 1 textures 0 cameras 0 viewObjects 0 panoramas 0 lights 0 sun 1 "
       "additionalInfo 0",
       {}, {}},
      {"the front window's model has no view objects or panoramas", "click 1\n", 6, true, true,
       "format 3 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 1 panoramas 1 lights 1 sun 1 "
       "additionalInfo 0",
       {24, 36}, {}},
      {"lamps off: no lights from the host", "check 27 on\nclick 1\n", 5, false, true,
       "format 3 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 1 panoramas 1 lights 0 sun 1 "
       "additionalInfo 0",
       {27}, {27}},
      {"sun off: the host's sun cannot be chosen", "radio 30\nclick 1\n", 5, true, false,
       "format 3 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 1 panoramas 1 lights 1 sun 2 "
       "additionalInfo 0",
       {30}, {30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    record = hostRecord();
    params.sourceKind = c.sourceKind;
    effects.lampsOn = c.lampsOn ? 1 : 0;
    effects.sunOn = c.sunOn ? 1 : 0;
    EXPECT_TRUE(play(c.script)) << log();
    EXPECT_EQ(rows(record), c.rowsAfter) << log();
    for (Int32 id : {18, 21, 24, 27, 30, 36}) {
      const bool off = std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
      EXPECT_EQ(item(id).enabled, !off) << "item " << id;
    }
    for (Int32 id : c.refused)
      EXPECT_NE(log().find("item " + std::to_string(id) + " is disabled"), std::string::npos) << log();
  }
}

TEST_F(OptionsDialog, AChosenTemplateOpensTheTemplateColumn) {
  folder.write("scene.opt", "opt db version 4 0\n");
  const std::string path = folder.file("scene.opt");
  struct TemplateCase {
    const char* what;
    std::string script;
    const char* rowsAfter;
  };
  const TemplateCase cases[] = {
      {"template textures take the template's materials too", "check 19 on\n",
       "format 3 useTemplate 1 materials 3 textures 3 cameras 1 viewObjects 1 panoramas 1 lights 1 sun 1 "
       "additionalInfo 0"},
      {"every template box", "check 16 on\ncheck 22 on\ncheck 37 on\ncheck 25 on\ncheck 28 on\nradio 31\ncheck 33 on\n",
       "format 3 useTemplate 1 materials 3 textures 1 cameras 3 viewObjects 3 panoramas 3 lights 3 sun 2 "
       "additionalInfo 1"},
      {"None clears every template bit and gives the sun back to the host",
       "check 16 on\ncheck 19 on\ncheck 22 on\nradio 31\ncheck 33 on\nradio 8\n",
       "format 3 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 1 panoramas 1 lights 1 sun 1 "
       "additionalInfo 0"},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.what);
    record = hostRecord();
    EXPECT_TRUE(play("click 10\nfile " + path + "\n" + c.script + "click 1\n")) << log();
    EXPECT_EQ(rows(record), c.rowsAfter) << log();
    // A legacy format offers legacy templates only.
    EXPECT_NE(log().find("file dialog (opt)\n"), std::string::npos) << log();
    EXPECT_STREQ(record.templatePath, path.c_str());
    EXPECT_EQ(item(9).text.ToStdString(), path);
    EXPECT_TRUE(item(9).enabled);
    const bool open = record.useTemplate != 0;
    EXPECT_EQ(item(9).checked, open);
    for (Int32 id : {14, 16, 19, 22, 25, 28, 31, 33, 37}) EXPECT_EQ(item(id).enabled, open) << "item " << id;
  }
}

TEST_F(OptionsDialog, AStoredTemplateOpensWithNoneAndAMissingOneIsForgotten) {
  folder.write("scene.opt", "opt db version 4 0\n");
  // A stored, existing template: the dialog opens with "None", the path names radio 9.
  record = hostRecord();
  record.useTemplate = 1;
  std::strcpy(record.templatePath, folder.file("scene.opt").c_str());
  EXPECT_FALSE(play("click 2\n"));
  EXPECT_EQ(record.useTemplate, 0);
  EXPECT_STREQ(record.templatePath, folder.file("scene.opt").c_str());
  EXPECT_TRUE(item(8).checked);
  EXPECT_TRUE(item(9).enabled);
  EXPECT_EQ(item(9).text.ToStdString(), folder.file("scene.opt"));

  // A template that no longer exists.
  record = hostRecord();
  record.useTemplate = 1;
  std::strcpy(record.templatePath, folder.file("gone.opt").c_str());
  EXPECT_FALSE(play("click 2\n"));
  EXPECT_EQ(record.templatePath[0], '\0');
  EXPECT_FALSE(item(9).enabled);
  EXPECT_EQ(item(9).text.ToStdString(), "- no file selected -");
}

TEST_F(OptionsDialog, DefaultTakesTheHostsSettingsAndCancelKeepsTheLastRead) {
  // A record with every host row off and format 3.0.
  record = OutputOptions();
  record.format = VEL::kFormat30;
  record.sun = VEL::kFromHost;
  effects.lampsOn = 0;
  EXPECT_TRUE(play("click 3\nclick 1\n")) << log();
  EXPECT_EQ(rows(record),
            "format 3 useTemplate 0 materials 1 textures 1 cameras 1 viewObjects 1 panoramas 1 lights 0 sun 1 "
            "additionalInfo 0");
  EXPECT_EQ(item(5).selectedEntry, 3);

  // Cancel after a popup change: the record holds what that change read.
  record = hostRecord();
  EXPECT_FALSE(play("popup 5 2\ncheck 21 off\nclick 2\n")) << log();
  EXPECT_EQ(record.format, VEL::kFormat35);
  EXPECT_EQ(record.cameras, VEL::kFromHost);  // a check box of the host column reads nothing by itself
  // Actions that run out cancel the dialog.
  record = hostRecord();
  EXPECT_FALSE(play("check 18 off\n"));
  EXPECT_NE(log().find("the actions ran out"), std::string::npos) << log();
}

// Through velhost: the preferences after a save with the dialog.
class DialogVelhost : public ::testing::Test {
protected:
  int save(const std::string& script, const std::string& extra = "") {
    folder.write("actions.txt", script);
    return HostKitTest::runCommand(std::string(VELHOST_PATH) + " save --addon '" + ADDON_PATH + "' --model '" +
                                       std::string(ORV_TEST_DATA) + "/legexp/wall.json' --type 2 --out '" +
                                       folder.file("wall.opt") + "' --prefs '" + folder.file("prefs.json") +
                                       "' --dialog-script '" + folder.file("actions.txt") + "' " + extra,
                                   output);
  }
  TempFolder folder;
  std::string output;
};

TEST_F(DialogVelhost, OKStoresTheRecordAndCancelLeavesTheStoredOneAlone) {
  ASSERT_EQ(save("", "--no-dialog"), 0) << output;
  const std::string stored = folder.read("prefs.json");
  ASSERT_NE(stored.find("\"version\": 4"), std::string::npos) << stored;

  const std::string written = folder.read("wall.opt");
  ASSERT_EQ(save("popup 5 1\ncheck 21 off\nclick 2\n"), 1) << output;
  EXPECT_EQ(folder.read("prefs.json"), stored);
  EXPECT_EQ(folder.read("wall.opt"), written);

  ASSERT_EQ(save("popup 5 1\ncheck 21 off\nclick 1\n"), 0) << output;
  const std::string changed = folder.read("prefs.json");
  EXPECT_NE(changed, stored);
  // The record's bytes 268 to 280 (hex digits from 536 on within the data).
  const std::string::size_type data = changed.find("\"data\": \"");
  ASSERT_NE(data, std::string::npos) << changed;
  const std::string hex = changed.substr(data + 9, 284 * 2);
  EXPECT_EQ(hex.substr(268 * 2, 13 * 2), "01010000010101000100000000") << changed;
  // The 3.0 options file; the current view's camera is written whatever the cameras row says.
  const std::string format30 = AddonTest::readFile(std::string(ORV_TEST_DATA) + "/legexp/wall-30.opt");
  EXPECT_EQ(folder.read("wall.opt"), format30);
  // The next save opens on the stored choices.
  ASSERT_EQ(save("click 1\n"), 0) << output;
  EXPECT_EQ(folder.read("prefs.json"), changed);
  EXPECT_EQ(folder.read("wall.opt"), format30);
}

} // namespace
