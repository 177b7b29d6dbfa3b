// The add-on's entries: the entry table, the environment check, the file type
// registration and the installation of both save handlers.
#include <cstring>

#include "AddonEntry.h"
#include "AddonHost.h"
#include "GSMemory.h"
#include "RSResources.h"

namespace {

using AddonTest::AddonHost;
using HostKit::host;

class Registration : public AddonHost {};

// The table starts filled with 0xAB, so the reserved entries can be null only if the add-on
// cleared them itself.
TEST_F(Registration, EntryTableHoldsTheVersionAndFourEntries) {
  API_ExportedFuncs table;
  std::memset(&table, 0xAB, sizeof table);
  ASSERT_EQ(GetExportedFuncAddrs(&table), NoError);
  EXPECT_EQ(table.interfaceVersion, 0x60001);
  EXPECT_EQ(table.queryEnvironment, &QueryEnvironment);
  EXPECT_EQ(table.registerFileTypes, &RegisterFileTypes);
  EXPECT_EQ(table.initialize, &Initialize);
  EXPECT_EQ(table.releaseData, &ReleaseData);
  for (void* reserved : table.reserved) EXPECT_EQ(reserved, nullptr);
}

// The whole structure is compared with a copy taken before the call, so a write to any field would
// be noticed, even though the call declines.
TEST_F(Registration, EnvironmentOfKindOneIsDeclinedUntouched) {
  API_EnvirParams envir;
  std::memset(&envir, 0x5A, sizeof envir);
  envir.applicationKind = 1;
  API_EnvirParams before = envir;
  EXPECT_EQ(QueryEnvironment(&envir), APIAddon_DontRegister);
  EXPECT_EQ(std::memcmp(&envir, &before, sizeof envir), 0);
}

// The add-on keeps a copy of what the host passed and then writes its own name and description
// into the host's structure. The old name and the 7 in a reserved field mark the copy as taken
// from the incoming data.
TEST_F(Registration, EnvironmentOfKindZeroOrTwoGetsNameAndDescriptionAndIsKept) {
  for (Int32 kind : {0, 2}) {
    API_EnvirParams envir;
    std::memset(&envir, 0, sizeof envir);
    envir.applicationKind = kind;
    std::strcpy(envir.addOnName, "host's");
    envir.reserved[0] = 7;
    ASSERT_EQ(QueryEnvironment(&envir), APIAddon_Normal);
    EXPECT_STREQ(envir.addOnName, "Vel*morine Out");
    EXPECT_STREQ(envir.addOnDescription,
                 "Vel*morine Render is a rendering package for Windows and Macintosh, too. Vel*morine Out add-on "
                 "can export the 3D model (the geometry and the attributes) into native Vel*morine files.");
    // A reference to the add-on's own copy, not to the local structure, whose name has been
    // overwritten by now.
    const API_EnvirParams& kept = VEL::keptEnvironment();
    EXPECT_EQ(kept.applicationKind, kind);
    EXPECT_EQ(kept.reserved[0], 7);
    EXPECT_STREQ(kept.addOnName, "host's");  // copied before the name was written
  }
  EXPECT_EQ(RSGetCurrentModule(), RSHostModule);  // the resource module is switched back
}

// The size is asserted before the entry is read, since index 0 needs one to be there.
TEST_F(Registration, RegistersExactlyTheLibrarysFirstFileType) {
  ASSERT_EQ(RegisterFileTypes(), NoError);
  ASSERT_EQ(host().fileTypes().size(), 1u);
  const API_FTypeReg& reg = host().fileTypes()[0].reg;
  EXPECT_EQ(reg.referenceNumber, 1);
  EXPECT_STREQ(reg.extension, "orv");
  EXPECT_EQ(reg.typeCode, GSTypeCode("TEXT"));
  EXPECT_EQ(reg.creatorCode, GSTypeCode("alhe"));
  EXPECT_EQ(reg.iconId, 0);
  EXPECT_EQ(reg.descriptionListId, 32500);
  EXPECT_EQ(reg.descriptionItem, 1);
  EXPECT_EQ(reg.methodFlags, 0x30u);
}

// The handler numbers are those the host later uses to pick a save handler, so both must be there
// after one call.
TEST_F(Registration, InitializeInstallsBothHandlersInOrder) {
  ASSERT_EQ(Initialize(), NoError);
  EXPECT_EQ(host().installAttempts(), (std::vector<Int16>{1, 2}));
  EXPECT_EQ(host().handlers().size(), 2u);
  EXPECT_TRUE(host().debugLines().empty());
  EXPECT_EQ(ReleaseData(), NoError);
}

// The host is set up again with the fault, replacing the empty model from SetUp. The fault's code
// is passed on unchanged, and handler 2 is not attempted.
TEST_F(Registration, FailedInstallationOfHandlerOneStopsAndIsLoggedOnce) {
  use(R"({"faults": {"installFileTypeHandler:1": -12}})");
  EXPECT_EQ(Initialize(), -12);
  EXPECT_EQ(host().installAttempts(), (std::vector<Int16>{1}));
  EXPECT_TRUE(host().handlers().empty());
  EXPECT_EQ(host().debugLines(),
            (std::vector<std::string>{"Velmorine_Out:: Initialize() ACAPI_Install_FileTypeHandler failed\n"}));
}

// The first handler stays installed when the second fails: nothing is rolled back. Unlike a
// failure of the first, this one writes no debug line.
TEST_F(Registration, FailedInstallationOfHandlerTwoIsAnsweredWithoutALine) {
  use(R"({"faults": {"installFileTypeHandler:2": -13}})");
  EXPECT_EQ(Initialize(), -13);
  EXPECT_EQ(host().handlers().size(), 1u);
  EXPECT_TRUE(host().debugLines().empty());
}

// A slot left empty in the function table is answered with a fixed error code and not called, so
// the add-on can run under a host that lacks some functions.
TEST_F(Registration, EmptySlotsAnswerTheMissingSlotCode) {
  use(R"({"emptySlots": ["registerFileType", "installFileTypeHandler", "environment"]})");
  EXPECT_EQ(RegisterFileTypes(), static_cast<GSErrCode>(0x81060387));
  EXPECT_EQ(Initialize(), static_cast<GSErrCode>(0x81060387));
  EXPECT_EQ(ACAPI_Environment(APIEnv_3DProjectionID, nullptr), static_cast<GSErrCode>(0x81060387));
  // The slot behind this call is not among the emptied ones, so it still answers, with 0 for not
  // cancelled.
  EXPECT_EQ(ACAPI_Interface(APIIo_IsProcessCanceledID), 0);
}

// Looks resources up in the add-on's own module by passing it explicitly, so the current module
// does not matter.
TEST_F(Registration, ResourcesOpenWithTheLibrary) {
  GSResModule module = ACAPI_GetOwnResModule();
  // Asserted first, because the lookups below depend on this module.
  ASSERT_NE(module, RSInvalidModule);
  const RSDataResource* id = RSLoadData(GSTypeCode("MDID"), 32500, module);
  ASSERT_NE(id, nullptr);
  EXPECT_EQ(id->size, 8);
  const RSDialogResource* dialog = RSLoadDialog(130, module);
  ASSERT_NE(dialog, nullptr);
  EXPECT_STREQ(dialog->title, "Save Velmorine R Document");
  EXPECT_EQ(dialog->itemCount, 37);
  // Items are stored from index 0, so index 36 is the last of the 37.
  EXPECT_STREQ(dialog->items[36].text, "");
  EXPECT_EQ(dialog->items[34].y, 240);  // item 35, "VR Objects"
}

} // namespace
