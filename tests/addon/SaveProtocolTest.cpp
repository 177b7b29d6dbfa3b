// The save handlers' protocol: result codes, the model's and the exporter's
// clean-up, the destination left as it was after a cancel or a failure and
// the cause of a failure named on the debug output; driven
// with exporters of the test's own and with the add-on's two handlers.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <memory>
#include <sys/stat.h>

#include "AddonHost.h"
#include "Cancel.h"
#include "GSException.h"
#include "IOLocation.h"
#include "GSOrvFileStream.h"
#include "SaveHandlers.h"
#include "SaveProtocol.h"
#include "TempFolder.h"

namespace {

using AddonTest::AddonHost;
using HostKit::host;

enum class Behaviour { Succeed, CancelAfterWriting, FailAfterWriting, ThrowGSException, ThrowOther, FailInConstructor };

// Global because runSaveProtocol constructs the exporter itself from a model and the parameters,
// which leaves a test no argument to pass the wanted ending through. The value outlives a test, so
// each test that runs the exporter sets it first.
Behaviour gBehaviour = Behaviour::Succeed;
// Exporters alive now: raised at the end of the constructor, lowered in the destructor, so
// anything but 0 after a save means a leaked exporter.
int gExporters = 0;

// Writes part of a document through the add-on's stream, then ends as told.
class ScriptedExporter {
public:
  ScriptedExporter(EXPModel* model, const HandlerParams* params) {
    if (model == nullptr || params == nullptr) throw GS::NullPointerException();
    // Thrown before the count goes up, because C++ runs no destructor for an object whose
    // constructor threw.
    if (gBehaviour == Behaviour::FailInConstructor) throw std::bad_alloc();
    mParams = *params;
    ++gExporters;
  }
  ~ScriptedExporter() { --gExporters; }
  void run() {
    VEL::GSOrvFileStream stream(mParams.destination, VEL::GSOrvFileStream::kWrite);
    stream.write("<?xml partial", 13);
    // By now 13 bytes have gone to the stream. The throwing cases leave with the stream still
    // open, so its clean-up during unwinding is part of what the tests cover.
    switch (gBehaviour) {
      case Behaviour::CancelAfterWriting: throw VEL::Cancel();
      case Behaviour::FailAfterWriting: throw std::runtime_error("write failed");
      case Behaviour::ThrowGSException: throw GS::GeneralException();
      // An int has no what() text and no base class, so only a catch-all handler can take it; the
      // expected line is therefore "unknown failure".
      case Behaviour::ThrowOther: throw 42;
      default: break;
    }
    stream.write(" and the rest", 13);
    // Closed by hand so that a failure to finish the file becomes a failed save; a destructor
    // could not report it.
    if (!stream.close()) throw std::runtime_error("close failed");
  }

private:
  HandlerParams mParams{};
};

class SaveProtocol : public AddonHost {
protected:
  // The parameters hold a pointer to the location member, so both live in the fixture and stay
  // valid for the whole test.
  void SetUp() override {
    AddonHost::SetUp();
    temp.reset(new HostKitTest::TempFolder());
    folder = temp->path();
    path = temp->file("house.orv");
    location = IO::Location(path.c_str());
    params.referenceNumber = 1;
    params.sourceKind = 5;
    params.destination = &location;
    params.destinationName = "house.orv";
  }
  void TearDown() override {
    std::remove(path.c_str());
    temp.reset();
    AddonHost::TearDown();
  }
  bool destinationExists() const {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
  }
  // A missing file reads as an empty string, so comparing with "an older file" also fails when the
  // file was deleted.
  std::string destination() const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::unique_ptr<HostKitTest::TempFolder> temp;
  std::string folder, path;
  IO::Location location;
  HandlerParams params{};
};

// The debug line shows a GS exception's ID as unsigned 32-bit hex: 0xFFFFE4A5 is -7003, since
// 0x1B5B is 7003. A null debugLine also marks the one case that succeeds, and so picks the
// expected file content.
TEST_F(SaveProtocol, ResultCodesAndCleanUp) {
  struct Case {
    Behaviour behaviour;
    GSErrCode result;
    const char* debugLine;  // null: none
  } cases[] = {
      {Behaviour::Succeed, NoError, nullptr},
      {Behaviour::CancelAfterWriting, static_cast<GSErrCode>(0x81060003), "Velmorine_Out:: save failed: cancelled\n"},
      {Behaviour::FailAfterWriting, static_cast<GSErrCode>(0x81060001),
       "Velmorine_Out:: save failed: write failed\n"},
      {Behaviour::ThrowGSException, static_cast<GSErrCode>(0x81060001),
       "Velmorine_Out:: save failed: Logic exception hierarchy root (error 0xFFFFE4A5)\n"},
      {Behaviour::ThrowOther, static_cast<GSErrCode>(0x81060001), "Velmorine_Out:: save failed: unknown failure\n"},
      {Behaviour::FailInConstructor, static_cast<GSErrCode>(0x81060001),
       "Velmorine_Out:: save failed: out of memory\n"},
  };
  for (const Case& c : cases) {
    // Written anew each turn because a successful save replaces it. The temporary stream closes at
    // the end of the statement, so the text is on disk before the save starts.
    std::ofstream(path) << "an older file";
    gBehaviour = c.behaviour;
    use("{}");
    EXPECT_EQ(VEL::runSaveProtocol<ScriptedExporter>(&params), c.result) << static_cast<int>(c.behaviour);
    // A failed save leaves the older file as it was, with nothing beside it.
    EXPECT_EQ(destination(), c.debugLine ? "an older file" : "<?xml partial and the rest")
        << static_cast<int>(c.behaviour);
    EXPECT_EQ(host().debugLines(), c.debugLine ? std::vector<std::string>{c.debugLine} : std::vector<std::string>{})
        << static_cast<int>(c.behaviour);
    EXPECT_EQ(gExporters, 0);
    EXPECT_EQ(host().liveModels(), 0);
  }
}

TEST_F(SaveProtocol, WithoutModelAccessNothingRunsAndNothingIsDeleted) {
  for (const char* model : {R"({"modeler": {"table": false}})", R"({"modeler": {"version": 1}})",
                            R"({"modeler": {"sight": false}})", R"({"modeler": {"model": false}})"}) {
    use(model);
    std::ofstream(path) << "an older file";
    // This exporter would succeed, so the failure code can only come from the step that obtains
    // the model.
    gBehaviour = Behaviour::Succeed;
    EXPECT_EQ(VEL::runSaveProtocol<ScriptedExporter>(&params), static_cast<GSErrCode>(0x81060001)) << model;
    EXPECT_TRUE(destinationExists()) << model;
    EXPECT_EQ(host().liveModels(), 0);
  }
}

TEST_F(SaveProtocol, NullParametersFailWithoutCrashing) {
  EXPECT_EQ(VEL::SaveAsOrv(nullptr), static_cast<GSErrCode>(0x81060001));
  EXPECT_EQ(VEL::SaveAsLegacy(nullptr), static_cast<GSErrCode>(0x81060001));
  EXPECT_EQ(host().liveModels(), 0);
}

// A refusal returns 0x81060003, the code a cancel gives in the table above, not the failure code
// 0x81060001; the alert's number tells the reasons apart.
TEST_F(SaveProtocol, HandlersRefuseAnUnsuitableSourceWithTheirAlert) {
  struct Case {
    const char* model;
    Int16 source;
    Int32 alert;
  } cases[] = {
      {R"({"projection": {"perspective": false}})", 5, 128},
      {R"({"frontWindow": 2, "projection": {"perspective": false}})", 6, 133},
  };
  for (VEL::SaveHandlerProc handler : {&VEL::SaveAsOrv, &VEL::SaveAsLegacy}) {
    for (const Case& c : cases) {
      use(c.model);
      std::ofstream(path) << "an older file";
      params.sourceKind = c.source;
      EXPECT_EQ(handler(&params), static_cast<GSErrCode>(0x81060003));
      EXPECT_EQ(destination(), "an older file");
      // Asserted, not just expected, because the next line reads element 0.
      ASSERT_EQ(host().alerts().size(), 1u);
      EXPECT_EQ(host().alerts()[0].id, c.alert);
    }
  }
}

TEST_F(SaveProtocol, TheLegacyHandlerWritesTheOptionsFileAndTheDatabaseBesideIt) {
  use(R"({"projection": {"perspective": true}})");
  params.referenceNumber = 2;
  params.sourceKind = 7;  // not checked
  params.noDialog = true;
  EXPECT_EQ(VEL::SaveAsLegacy(&params), NoError);
  EXPECT_TRUE(destinationExists());
  const std::string database = folder + "/house.DB";
  struct stat info;
  EXPECT_EQ(::stat(database.c_str(), &info), 0);
  // No light from the host: the export says so and still succeeds.
  ASSERT_EQ(host().alerts().size(), 1u);
  EXPECT_EQ(host().alerts()[0].id, 129);
  // TearDown removes only house.orv, so the other files this save may leave are removed here; the
  // results are ignored, as a file may not exist.
  std::remove(database.c_str());
  std::remove((folder + "/._house.DB").c_str());
  std::remove((folder + "/._house.orv").c_str());
}

} // namespace

namespace {

// Runs without the fixture, so it resets the shared host itself, before the first check and again
// after changing the version.
TEST(ModelTable, RefusalsAndNegativeResultsRaiseGSExceptions) {
  HostKit::host().reset();
  EXPECT_NO_THROW(VEL::ModelTable::accept(EXPGetModelFunctionTable()));
  // One above the version the add-on is built for, which accept must refuse with -7003.
  HostKit::host().model().modelerVersion = VEL::kModelerInterfaceVersion + 1;
  try {
    VEL::ModelTable::accept(EXPGetModelFunctionTable());
    // Reached only when nothing was thrown; without it a missing exception would pass unnoticed.
    ADD_FAILURE();
  } catch (const GS::GeneralException& e) {
    EXPECT_EQ(e.GetID(), -7003);
  }
  HostKit::host().reset();
  EXPECT_NO_THROW(VEL::ModelTable::check(0));
  try {
    // A negative result keeps its own code as the exception's ID, while 0 passes through silently.
    VEL::ModelTable::check(EXPErr_BadIndex);
    ADD_FAILURE();
  } catch (const GS::GeneralException& e) {
    EXPECT_EQ(e.GetID(), EXPErr_BadIndex);
  }
}

} // namespace
