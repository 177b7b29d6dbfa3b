// Strings, identifiers, value layouts and collection ownership.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "COrvR.h"
#include "CORV.h"
#include "COrvString.h"
#include "OrvPlatform.h"
#include "OrvUUID.h"
#include "RecordingFeedback.h"
#include "TObjectMgr.h"

using namespace TdOrv;
using OrvTest::RecordingFeedback;

namespace {

// A language code packs two ASCII letters into one integer, the first in the high byte: 'f' is
// 0x66 and 'r' is 0x72, so kFr is 0x6672. The literal 0x656E in the tests below is "en" packed the
// same way.
const int kFr = 'f' * 256 + 'r';
const int kDe = 'd' * 256 + 'e';

TEST(OrvString, FollowsTheDocumentLanguage) {
  CORV* doc = dynamic_cast<CORV*>(orv_new_mgr(20, nullptr, nullptr));
  COrvString s(doc);
  s.setText(kFr, "bonjour");
  s.setText(kDe, "hallo");
  EXPECT_STREQ(s.getText(), "bonjour") << "no English entry: the first entry";
  doc->setLanguage("de");
  EXPECT_STREQ(s.getText(), "hallo");
  // Without a code, setText writes to the document's current language. That is "de" by now, so
  // "hallo" is replaced and the count stays at 2.
  s.setText("guten Tag");
  EXPECT_STREQ(s.getText(kDe), "guten Tag");
  EXPECT_EQ(s.getNbLanguages(), 2);
  doc->release();
}

TEST(OrvString, EntriesAddReplaceAndRemove) {
  COrvString s;
  EXPECT_STREQ(s.getText(), "");
  s.setText(kFr, nullptr);  // no entry: nothing happens
  EXPECT_EQ(s.getNbLanguages(), 0);
  s.setText("hello");
  EXPECT_EQ(s.getLanguage(0), 0x656E) << "a string without document speaks English";
  s.setText(kFr, "salut");
  EXPECT_EQ(s.getLanguage(1), kFr);
  EXPECT_EQ(s.getLanguage(5), 0);
  EXPECT_EQ(s.getLanguage(-1), 0);
  // Asking for a given language that has no entry yields null, while getText() without a code
  // falls back to another entry or to "".
  EXPECT_EQ(s.getText(kDe), nullptr);
  // A null text removes an existing entry. With English gone, getText() falls back to the
  // remaining French one.
  s.setText(0x656E, nullptr);
  EXPECT_STREQ(s.getText(), "salut");
  s.setText(kFr, nullptr);
  EXPECT_EQ(s.getNbLanguages(), 0);
  EXPECT_STREQ(s.getText(), "");
}

TEST(OrvString, CopyFromReplacesAllEntriesInOrder) {
  COrvString a, b;
  a.setText(kDe, "eins");
  a.setText(kFr, "un");
  b.setText("old");
  b.copyFrom(&a);
  ASSERT_EQ(b.getNbLanguages(), 2);
  EXPECT_EQ(b.getLanguage(0), kDe);
  EXPECT_STREQ(b.getText(kFr), "un");
  // The English "old" was in b before the copy, so null here shows that copyFrom dropped it
  // instead of merging.
  EXPECT_EQ(b.getText(0x656E), nullptr);
}

TEST(Values, ColorBytesInMemoryOrder) {
  COrvColor c(10, 20, 30, 0);
  // The bytes are read through memcpy because the layout itself is under test: the fourth
  // constructor argument comes first in memory, followed by red, green and blue.
  unsigned char bytes[4];
  std::memcpy(bytes, &c, 4);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[1], 10);
  EXPECT_EQ(bytes[2], 20);
  EXPECT_EQ(bytes[3], 30);
}

TEST(Identifiers, GeneratedIdentifiersAreVersionFourAndDistinct) {
  COrvUUID a = newUUID();
  COrvUUID b = newUUID();
  EXPECT_FALSE(sameUUID(a, b));
  EXPECT_FALSE(isNullUUID(a));
  EXPECT_EQ(a.data3 >> 12, 4) << "version nibble of the third field";
  // The mask keeps the top two bits, which must be binary 10, so the byte lies between 0x80 and
  // 0xBF.
  EXPECT_EQ(a.data4[0] & 0xC0, 0x80) << "RFC 4122 variant";
  EXPECT_TRUE(isNullUUID(COrvUUID{}));
}

TEST(Identifiers, FailingGeneratorFailsCreation) {
  RecordingFeedback feedback;
  CORV* doc = dynamic_cast<CORV*>(orv_new_mgr(20, &feedback, nullptr));
  // The generator is set through a static call and outlives this test's objects, so it has to be
  // put back below, or later tests that need identifiers would fail too.
  Platform::setGuidGenerator([](unsigned char*) { return false; });
  try {
    newUUID();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Can't create UUID");
  }
  // The same failure seen through a collection: newOrvObject turns the exception into null plus a
  // message, and the list gains no element.
  TObjectMgr<COrvUUIDX, COrvUUID> ids(doc);
  EXPECT_EQ(ids.newOrvObject(-1), nullptr);
  EXPECT_EQ(ids.getNbObjects(), 0);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"newOrvObject: Can't allocate object"});
  // Null brings back a working generator, as the next creation shows. It comes before the ASSERT,
  // which could leave the test early.
  Platform::setGuidGenerator(nullptr);
  COrvUUID* id = ids.newOrvObject(-1);
  ASSERT_NE(id, nullptr);
  EXPECT_FALSE(isNullUUID(*id));
  doc->release();
}

// An element that logs its destruction.
struct IProbe {
  virtual ~IProbe() {}
};
// The probe's destructor writes through this pointer, so it must be set before a probe dies, and
// the vector must outlive the list.
std::vector<int>* gDestroyed = nullptr;
// Numbers the probes in creation order. The test resets it to 0 so that the expected ids are
// fixed.
int gNextId = 0;
struct CProbe : IProbe {
  explicit CProbe(CBaseObjectMgr*) : id(gNextId++) {}
  ~CProbe() override { gDestroyed->push_back(id); }
  int id;
};

TEST(Collections, DestructionDestroysEveryElementOnceLastFirst) {
  std::vector<int> destroyed;
  gDestroyed = &destroyed;
  gNextId = 0;
  {
    // The inner scope ends the list's life before the log is compared.
    TObjectMgr<CProbe, IProbe> list(nullptr);
    for (int i = 0; i < 4; ++i) list.newOrvObject(-1);
    // The move makes position differ from creation order. Destruction from the back then logs 0 3
    // 2 1, where an unmoved list would log 3 2 1 0.
    list.moveObject(0, 3);  // order now 1 2 3 0
  }
  EXPECT_EQ(destroyed, (std::vector<int>{0, 3, 2, 1}));
  gDestroyed = nullptr;
}

} // namespace
