// The key table: hash, interning, growth by doubling and the double grow.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "CHashKey.h"
#include "XmlTestSupport.h"

using TandrelXML::CHashKey;
using TandrelXML::XMLKey;

TEST(HashKey, HashMatchesTheFormula) {
  EXPECT_EQ(CHashKey::Hash(""), 0u);
  // For one byte the hash is (c << 4) ^ c: 0x61 gives 0x610 ^ 0x61 = 0x671.
  EXPECT_EQ(CHashKey::Hash("a"), 0x671u);
  EXPECT_EQ(CHashKey::Hash("ab"), 0xCE13u);
  EXPECT_EQ(CHashKey::Hash("Orv.File"), 0x71184D17u);
  // Bytes count unsigned.
  EXPECT_EQ(CHashKey::Hash("\xE9"), ((0xE9u << 4) ^ 0xE9u));
}

TEST(HashKey, StartsWith64SlotsAndProbeLimit11) {
  CHashKey keys;
  EXPECT_EQ(keys.GetSize(), 64);
  EXPECT_EQ(keys.GetMaxProbes(), 11);
  EXPECT_EQ(keys.GetCount(), 0);
}

TEST(HashKey, SameNameGivesSameKeyOnce) {
  CHashKey keys;
  std::string name = "Element";
  const XMLKey& first = keys.GetKey(name.c_str());
  const XMLKey& second = keys.GetKey("Element");
  // Compares the addresses of the returned references: both calls must lead to the same stored key
  // object, not just to equal text.
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, name.c_str());  // a copy, not the caller's bytes
  EXPECT_STREQ(first, "Element");
  EXPECT_EQ(keys.GetCount(), 1);
  EXPECT_NE(keys.GetKey("Element2"), first);
  EXPECT_EQ(keys.GetCount(), 2);
}

TEST(HashKey, ThousandNamesGrowByDoublingAndKeysStay) {
  CHashKey keys;
  // Keeps the addresses of the returned keys across every growth, so the test fails if growing
  // moves a key object or changes its value.
  std::vector<const XMLKey*> references;
  std::vector<XMLKey> values;
  // The set drops repeats and sorts ascending, which leaves one entry per table size in the order
  // the sizes were reached.
  std::set<int> sizes;
  for (int i = 0; i < 1000; ++i) {
    std::string name = "name" + std::to_string(i);
    references.push_back(&keys.GetKey(name.c_str()));
    values.push_back(*references.back());
    sizes.insert(keys.GetSize());
  }
  EXPECT_EQ(keys.GetCount(), 1000);
  int previous = 0;
  for (int size : sizes) {
    // A power of two has a single bit set, so 128 & 127 is 0.
    EXPECT_EQ(size & (size - 1), 0) << size;
    if (previous) {
      EXPECT_EQ(size, previous * 2);
    }
    previous = size;
  }
  EXPECT_GT(keys.GetSize(), 64);
  // Probe limit rises by one per growth.
  EXPECT_EQ(keys.GetMaxProbes(), 11 + static_cast<int>(sizes.size()) - 1);
  for (int i = 0; i < 1000; ++i) {
    std::string name = "name" + std::to_string(i);
    EXPECT_EQ(*references[static_cast<size_t>(i)], values[static_cast<size_t>(i)]);
    EXPECT_STREQ(values[static_cast<size_t>(i)], name.c_str());
    // Looking a name up again must return the same object and, as the count below shows, add
    // nothing.
    EXPECT_EQ(&keys.GetKey(name.c_str()), references[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(keys.GetCount(), 1000);
}

// These names, interned in this order, make the growth from 64 slots find no
// slot for one name at 128 slots, so the table grows straight on to 256.
TEST(HashKey, DoubleGrowWhenAReinsertedNameFindsNoSlot) {
  const char* names =
      "hsn lwi szs mky dnl wfa eou ydu jdc jpw elz gkc bjl dze wpe lng uoj lhw dck jgu bkm cgt sdo ddu "
      "wrk tfr chm euv deg uat vhs mxe njp imk gvu nxk wuu gqv ujw tnq tet vav bqq jug vus pwl oxg ngc "
      "fsw anc ruz lzp vwt";
  XmlTest::CRecordingSink sink;
  CHashKey keys;
  std::istringstream in(names);
  std::vector<std::string> all;
  std::string name;
  while (in >> name) all.push_back(name);
  ASSERT_EQ(all.size(), 53u);
  // Interns 52 of the 53 names. They still fit in 64 slots, which leaves the last name to set off
  // the growth.
  for (size_t i = 0; i + 1 < all.size(); ++i) keys.GetKey(all[i].c_str());
  EXPECT_EQ(keys.GetSize(), 64);
  EXPECT_TRUE(sink.mTexts.empty());

  keys.GetKey(all.back().c_str());
  ASSERT_EQ(sink.mTexts.size(), 1u);
  EXPECT_EQ(sink.mTexts[0], "CHashKey::Grow - Double grow needed");
  // The texts and levels in the sink are matched by index, so this is the level of the message
  // checked above.
  EXPECT_EQ(sink.mLevels[0], 1);
  EXPECT_EQ(keys.GetSize(), 256);
  // The limit goes from 11 to 12 for the attempt at 128 slots and to 13 for the one at 256.
  EXPECT_EQ(keys.GetMaxProbes(), 13);  // raised for the failed attempt and again
  EXPECT_EQ(keys.GetCount(), 53);
  // Every name must still be found after the repeated reinsertion; a lost one would be added again
  // and raise the count checked below.
  for (const std::string& n : all) EXPECT_STREQ(keys.GetKey(n.c_str()), n.c_str());
  EXPECT_EQ(keys.GetCount(), 53);
}

TEST(HashKey, NullNameFails) {
  CHashKey keys;
  // A null name is reported as an error before anything is hashed or stored, unlike the empty
  // string, which has a hash of 0.
  EXPECT_EQ(XmlTest::ErrorOf([&] { keys.GetKey(nullptr); }), "CHashKey::GetKey - name (pointer is NULL)");
}
