// The insertion object of cameras and of the document: positions by index
// with their range checks, flags, copies and persistence, refused cleanly in
// this build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "COrvInsertionObject.h"
#include "COrvR.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Most tests work on the insertion object of a new camera; ex gives access to the separate one
// held by the document. Both belong to the document and are not released here.
struct InsertionFixture : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  // Depends on doc being initialised first, which the order of declaration guarantees.
  COrvMgrEx* ex = doc ? doc->getMgrEx(ORV_EXTENDED_VERSION_CURRENT) : nullptr;
  IOrvInsertionObject* insertion = nullptr;
  void SetUp() override {
    ASSERT_NE(doc, nullptr);
    COrvCamera* camera = doc->getCameras()->newOrvObject(-1);
    ASSERT_NE(camera, nullptr);
    insertion = camera->getInsertionObject();
    ASSERT_NE(insertion, nullptr);
  }
  void TearDown() override {
    if (doc) doc->release();
  }
};

// One indexed position kind: its count and its four accessors' messages.
struct IndexCase {
  // Used in failure messages, but also compared by the helpers below to choose the accessor, so
  // renaming "axes" here would send its calls to the repere functions.
  const char* what;
  // Valid indexes run from 0 to count - 1.
  unsigned count;
  const char* getMessage;
  const char* setMessage;
};

// The messages are compared in full, so their spelling has to match the reported text letter by
// letter.
const IndexCase kIndexes[] = {
    {"axes", 4, "getAxesPosition: index out of range", "setAxesPosition: index out of range"},
    {"perspective tool", 6, "getPerpectiveToolPosition: index out of range",
     "setPerpectiveToolPosition: index out of range"},
    {"repere", 4, "getReperePosition: index out of range", "setReperePosition: index out of range"},
};

// Sets position `index` of the kind to (value, value + 1[, value + 2]) and
// reads it back as its x coordinate.
void setPosition(IOrvInsertionObject* o, const IndexCase& c, unsigned index, double value) {
  // A count of 6 singles out the perspective tool; the two kinds with 4 positions are told apart
  // by name. Another kind added to the table would need its own branch, as anything else falls
  // through to the repere.
  if (c.count == 6) o->setPerpectiveToolPosition(index, {value, value + 1});
  else if (std::string(c.what) == "axes") o->setAxesPosition(index, {value, value + 1});
  else o->setReperePosition(index, {value, value + 1, value + 2});
}

// The two flat kinds return x alone, while the repere returns the sum of its three coordinates: a
// value stored as 10 reads back as 10 + 11 + 12 = 33. Callers therefore compare against an earlier
// reading, or against 0.
double getPosition(IOrvInsertionObject* o, const IndexCase& c, unsigned index) {
  if (c.count == 6) return o->getPerpectiveToolPosition(index).x;
  if (std::string(c.what) == "axes") return o->getAxesPosition(index).x;
  COrvVector v = o->getReperePosition(index);
  return v.x + v.y + v.z;
}

} // namespace

TEST_F(InsertionFixture, NewObjectIsUnusedAndZero) {
  EXPECT_FALSE(insertion->getUsed());
  EXPECT_EQ(insertion->getSizeAxis(), 0);
  EXPECT_FALSE(insertion->getAxesVisibility());
  EXPECT_FALSE(insertion->getModelVisibility());
  EXPECT_FALSE(insertion->getPerpectiveToolVisibility());
  EXPECT_FALSE(insertion->getYAxeInverted());
  for (const IndexCase& c : kIndexes)
    for (unsigned i = 0; i < c.count; ++i) EXPECT_EQ(getPosition(insertion, c, i), 0.0) << c.what << i;
  EXPECT_TRUE(feedback.texts().empty());
}

TEST_F(InsertionFixture, IndexesInRangeStoreAndOthersAreReported) {
  for (const IndexCase& c : kIndexes) {
    SCOPED_TRACE(c.what);
    feedback.clear();
    // Every index gets a different value, 10 for index 0, 20 for index 1 and so on, so a write to
    // the wrong slot shows up.
    for (unsigned i = 0; i < c.count; ++i) setPosition(insertion, c, i, 10.0 * (i + 1));
    EXPECT_TRUE(feedback.texts().empty());
    std::vector<double> before;
    for (unsigned i = 0; i < c.count; ++i) before.push_back(getPosition(insertion, c, i));
    // Guards the comparison further down, which would prove nothing if all the readings were zero.
    EXPECT_NE(before.back(), 0.0);
    // The first index past the end, the one after it, and the largest 32-bit unsigned value, which
    // is what -1 becomes when passed as an unsigned index.
    for (unsigned bad : {c.count, c.count + 1, 0xFFFFFFFFu}) {
      feedback.clear();
      setPosition(insertion, c, bad, 99.0);
      // A read out of range returns a zero position besides its message. The write just before is
      // reported first, which gives the order of the two texts below.
      EXPECT_EQ(getPosition(insertion, c, bad), 0.0);
      EXPECT_EQ(feedback.texts(), (std::vector<std::string>{c.setMessage, c.getMessage}));
    }
    // The refused writes of 99 must not have touched any valid position.
    for (unsigned i = 0; i < c.count; ++i) EXPECT_EQ(getPosition(insertion, c, i), before[i]) << i;
  }
  // Index 3 was set from 10 * (3 + 1), so it holds (40, 41).
  COrvVector2D axes = insertion->getAxesPosition(3);
  EXPECT_EQ(axes.x, 40.0);
  EXPECT_EQ(axes.y, 41.0);
  // Index 0 was set from 10, so it holds (10, 11, 12). This checks z by itself, which the summed
  // reading cannot do.
  COrvVector repere = insertion->getReperePosition(0);
  EXPECT_EQ(repere.z, 12.0);
}

TEST_F(InsertionFixture, CameraAndDocumentObjectsAreSeparateAndCopyable) {
  IOrvInsertionObject* own = ex->getInsertionObject();
  ASSERT_NE(own, nullptr);
  // If both pointers led to one object, the checks below on separation and copying would mean
  // nothing.
  ASSERT_NE(own, insertion);
  insertion->setUsed(true);
  insertion->setSizeAxis(2);
  insertion->setYAxeInverted(true);
  insertion->setModelVisibility(true);
  // Uses the last valid index, so a copy that stopped short of the end would be caught.
  insertion->setPerpectiveToolPosition(5, {7, 8});
  EXPECT_FALSE(own->getUsed());
  static_cast<COrvInsertionObject*>(own)->copyFrom(*static_cast<COrvInsertionObject*>(insertion));
  EXPECT_TRUE(own->getUsed());
  EXPECT_EQ(own->getSizeAxis(), 2);
  EXPECT_TRUE(own->getYAxeInverted());
  EXPECT_TRUE(own->getModelVisibility());
  // This flag was left unset in the source, so it must stay false next to its neighbours that
  // became true.
  EXPECT_FALSE(own->getAxesVisibility());
  EXPECT_EQ(own->getPerpectiveToolPosition(5).y, 8.0);
}

TEST_F(InsertionFixture, PersistenceFailsThroughTheBoundary) {
  IOrvInsertionObject* own = ex->getInsertionObject();
  // The camera's object and the document's own must fail alike. Clearing the feedback on each pass
  // keeps the first object's messages out of the second comparison.
  for (IOrvInsertionObject* object : {insertion, own}) {
    feedback.clear();
    EXPECT_EQ(object->putInXML(nullptr), nullptr);
    EXPECT_FALSE(object->initWithXML(nullptr));
    EXPECT_EQ(feedback.texts(),
              (std::vector<std::string>{"Exception in IOrvInsertionObject::putInXML : exception (pointer is NULL)",
                                        "Exception in IOrvInsertionObject::initWithXML : exception (pointer is NULL)"}));
  }
}
