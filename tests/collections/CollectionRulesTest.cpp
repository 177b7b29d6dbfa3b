// Index rules, messages and move orders, the same for every kind of collection:
// an entity list (cameras), the fast lists (points, holes) and a vertex list.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "COrvR.h"
#include "CORV.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// Drives one collection through a uniform face: elements are tagged on creation
// and read back as tags, so orders can be compared as strings.
class Harness {
public:
  // The fixture deletes the harness through a pointer to this base, so the destructor has to be
  // virtual.
  virtual ~Harness() = default;
  virtual int count() = 0;
  virtual bool add(int index, char tag) = 0;  // false when refused
  virtual bool get(int index) = 0;
  virtual void remove(int index) = 0;
  virtual void move(int from, int to) = 0;
  virtual std::string order() = 0;
  // Tells which message to expect when removing from an empty list, the one rule here that differs
  // between the kinds.
  virtual bool fast() const = 0;
};

template <class I>
class ListHarness : public Harness {
public:
  // Elements differ in where a tag can be kept, so the caller supplies the functions that store
  // and read it. The list belongs to the document and must not be used once that is released.
  ListHarness(TOrvObjectMgr<I>* list, bool isFast, std::function<void(I*, char)> tag, std::function<char(I*)> read)
      : mList(list), mFast(isFast), mTag(tag), mRead(read) {}
  int count() override { return mList->getNbObjects(); }
  bool add(int index, char tag) override {
    // A refused index gives null, and then there is nothing to tag.
    I* item = mList->newOrvObject(index);
    if (item) mTag(item, tag);
    return item != nullptr;
  }
  bool get(int index) override { return mList->getOrvObject(index) != nullptr; }
  void remove(int index) override { mList->removeObject(index); }
  void move(int from, int to) override { mList->moveObject(from, to); }
  std::string order() override {
    std::string s;
    // Asks only for indexes in range, so reading the order adds no messages to those a test is
    // about to compare.
    for (int i = 0; i < count(); ++i) s += mRead(mList->getOrvObject(i));
    return s;
  }
  bool fast() const override { return mFast; }

private:
  TOrvObjectMgr<I>* mList;
  bool mFast;
  std::function<void(I*, char)> mTag;
  std::function<char(I*)> mRead;
};

class Collections : public ::testing::TestWithParam<std::string> {
protected:
  void SetUp() override {
    doc = dynamic_cast<CORV*>(orv_new_mgr(20, &feedback, nullptr));
    const std::string& kind = GetParam();
    if (kind == "cameras") {
      // The tags of cameras and holes are kept outside the objects, by address, so comparing
      // orders relies on a move keeping each object's address. Entries left from a released
      // document do no harm: add() sets the tag of each new object before order() reads it.
      auto* tags = &cameraTags;
      harness.reset(new ListHarness<COrvCamera>(
          doc->getCameras(), false, [tags](COrvCamera* c, char t) { (*tags)[c] = t; },
          [tags](COrvCamera* c) { return (*tags)[c]; }));
    } else if (kind == "points") {
      // The tag is stored in the coordinate itself; a character code such as 65 for A survives the
      // conversion to a number and back exactly.
      harness.reset(new ListHarness<COrvVector>(
          doc->getPoints(), true, [](COrvVector* p, char t) { p->x = t; },
          [](COrvVector* p) { return static_cast<char>(p->x); }));
    } else if (kind == "holes") {
      COrvPolygon* polygon = doc->getPolygons()->newOrvObject(-1);
      auto* tags = &holeTags;
      harness.reset(new ListHarness<COrvPolygon::COrvHole>(
          polygon->getHoles(), true, [tags](COrvPolygon::COrvHole* h, char t) { (*tags)[h] = t; },
          [tags](COrvPolygon::COrvHole* h) { return (*tags)[h]; }));
    } else {
      COrvPolygon* polygon = doc->getPolygons()->newOrvObject(-1);
      harness.reset(new ListHarness<COrvVertex>(
          polygon->getVertices(), true, [](COrvVertex* v, char t) { v->point = t; },
          [](COrvVertex* v) { return static_cast<char>(v->point); }));
    }
  }
  void TearDown() override { doc->release(); }
  void fill(const std::string& tags) {
    // A failed assertion here returns from fill() only; the calling test goes on.
    for (char t : tags) ASSERT_TRUE(harness->add(-1, t));
  }

  RecordingFeedback feedback;
  CORV* doc = nullptr;
  std::map<COrvCamera*, char> cameraTags;
  std::map<COrvPolygon::COrvHole*, char> holeTags;
  std::unique_ptr<Harness> harness;
};

// -1 appends, and so does an index equal to the count: 2 on "NA" gives "NAZ". With four elements 5
// is too large, and -2 has no special meaning. A refusal leaves the list unchanged.
TEST_P(Collections, NewObjectPositions) {
  ASSERT_TRUE(harness->add(-1, 'A'));
  EXPECT_EQ(harness->order(), "A");
  ASSERT_TRUE(harness->add(0, 'N'));
  EXPECT_EQ(harness->order(), "NA");
  ASSERT_TRUE(harness->add(2, 'Z'));
  EXPECT_EQ(harness->order(), "NAZ");
  ASSERT_TRUE(harness->add(1, 'M'));
  EXPECT_EQ(harness->order(), "NMAZ");
  EXPECT_TRUE(feedback.messages.empty());
  EXPECT_FALSE(harness->add(5, 'X'));
  EXPECT_FALSE(harness->add(-2, 'X'));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>(2, "newOrvObject: Bad index value"));
  EXPECT_EQ(harness->order(), "NMAZ");
}

// -1 means the end when adding or removing, but not when reading: here it is an error like any
// other negative index.
TEST_P(Collections, GetObjectBounds) {
  fill("AB");
  EXPECT_TRUE(harness->get(0));
  EXPECT_TRUE(harness->get(1));
  EXPECT_FALSE(harness->get(2));
  EXPECT_FALSE(harness->get(-1));
  EXPECT_FALSE(harness->get(-100));
  EXPECT_EQ(feedback.texts(), std::vector<std::string>(3, "getOrvObject: Bad index value"));
}

// -1 removes the last element, but on an empty list it is an error, worded differently by the fast
// lists. Once "ABC" is down to "B", index 1 is out of range and -5 isn't a way to count from the
// end.
TEST_P(Collections, RemoveRules) {
  harness->remove(-1);
  EXPECT_EQ(feedback.texts(),
            std::vector<std::string>{harness->fast() ? "removeObject: no more object to remove"
                                                     : "removeObject: Bad index value"});
  feedback.clear();
  fill("ABC");
  harness->remove(-1);
  EXPECT_EQ(harness->order(), "AB");
  harness->remove(0);
  EXPECT_EQ(harness->order(), "B");
  harness->remove(1);
  harness->remove(-5);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>(2, "removeObject: Bad index value"));
  EXPECT_EQ(harness->order(), "B");
}

struct MoveCase {
  int from, to;
  const char* result;
  bool bad;
};

// The target is the element's index after the move: taking A out of "ABC" and putting it at 2
// gives "BCA". Equal indexes are accepted before the range is checked, so 3 to 3 passes silently
// on three elements, while 0 to 5 is reported.
TEST_P(Collections, MoveOrders) {
  const MoveCase cases[] = {{0, 2, "BCA", false}, {2, 0, "CAB", false}, {0, 1, "BAC", false},
                            {1, 1, "ABC", false}, {0, 5, "ABC", true},  {-1, 0, "ABC", true},
                            {3, 3, "ABC", false}};
  for (const MoveCase& c : cases) {
    // Each case needs a new document. The old one is released first, and the messages are cleared
    // because the feedback object outlives it. The last SetUp leaves a document for the
    // framework's own TearDown to release.
    TearDown();
    feedback.clear();
    SetUp();
    fill("ABC");
    harness->move(c.from, c.to);
    EXPECT_EQ(harness->order(), c.result) << c.from << "->" << c.to;
    EXPECT_EQ(feedback.has("moveObject: Bad index value"), c.bad) << c.from << "->" << c.to;
  }
  TearDown();
  feedback.clear();
  SetUp();
  harness->move(1, 1);  // equal indexes on an empty list: no effect, no message
  EXPECT_TRUE(feedback.messages.empty());
}

// These names choose the branch in SetUp; "vertices" has no test of its own there and takes the
// final else.
INSTANTIATE_TEST_SUITE_P(Kinds, Collections, ::testing::Values("cameras", "points", "holes", "vertices"));

} // namespace
