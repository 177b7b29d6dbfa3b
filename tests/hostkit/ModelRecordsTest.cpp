// The host's table of GSModeler records: handles are never given twice, a
// released one stays refused wherever it lies in the table, and the count of
// live records is exact whatever order they are released in.
#include <gtest/gtest.h>

#include <vector>

#include "GSModelerExport.h"
#include "Host.h"

namespace {

using HostKit::host;

TEST(ModelRecords, ReleasedHandlesStayRefusedAndHandlesAreNotGivenTwice) {
  host().reset(HostKit::HostModel());
  EXPHandle a = host().newRecord({1, 0, 0, 0});
  EXPHandle b = host().newRecord({2, 0, 1, 0});
  EXPHandle c = host().newRecord({3, 0, 1, 7});
  EXPECT_EQ(host().liveModelRecords(), 3u);

  // Released in the middle: refused, the others still found, by their kind only.
  EXPECT_EQ(host().releaseRecord(b), NoError);
  EXPECT_EQ(host().record(b, 2), nullptr);
  EXPECT_EQ(host().releaseRecord(b), EXPErr_BadHandle);
  ASSERT_NE(host().record(a, 1), nullptr);
  EXPECT_EQ(host().record(a, 2), nullptr);
  EXPECT_EQ(host().liveModelRecords(), 2u);

  // Released at the front.
  EXPECT_EQ(host().releaseRecord(a), NoError);
  EXPECT_EQ(host().record(a, 1), nullptr);
  EXPECT_EQ(host().releaseRecord(a), EXPErr_BadHandle);
  const HostKit::Host::ModelRecord* polygon = host().record(c, 3);
  ASSERT_NE(polygon, nullptr);
  EXPECT_EQ(polygon->body, 1);
  EXPECT_EQ(polygon->polygon, 7);

  EXPHandle d = host().newRecord({4, 0, 0, 2});
  EXPECT_NE(d, a);
  EXPECT_NE(d, b);
  EXPECT_NE(d, c);
  EXPECT_EQ(host().record(d, 4)->polygon, 2);
  EXPECT_EQ(host().releaseRecord(d), NoError);
  EXPECT_EQ(host().releaseRecord(c), NoError);
  EXPECT_EQ(host().liveModelRecords(), 0u);
  for (EXPHandle stranger : {EXPHandle(0), EXPHandle(-5), a, c, d, EXPHandle(d + 1)}) {
    EXPECT_EQ(host().record(stranger, 4), nullptr) << stranger;
    EXPECT_EQ(host().releaseRecord(stranger), EXPErr_BadHandle) << stranger;
  }
  // A reset starts a new table.
  host().newRecord({1, 0, 0, 0});
  host().reset(HostKit::HostModel());
  EXPECT_EQ(host().liveModelRecords(), 0u);
}

// Many records released in every order: each handle is found until it is
// released and never after, however the table drops released records.
TEST(ModelRecords, ManyRecordsReleasedInAnyOrderStayExact) {
  host().reset(HostKit::HostModel());
  EXPHandle element = host().newRecord({1, 0, 0, 0});
  EXPHandle body = host().newRecord({2, 0, 0, 0});
  // A polygon at a time, released before the next: the add-on's way.
  for (int p = 0; p < 1000; ++p) {
    EXPHandle polygon = host().newRecord({3, 0, 0, p});
    ASSERT_EQ(host().record(polygon, 3)->polygon, p);
    ASSERT_NE(host().record(body, 2), nullptr);
    ASSERT_EQ(host().releaseRecord(polygon), NoError);
    ASSERT_EQ(host().record(polygon, 3), nullptr);
  }
  EXPECT_EQ(host().liveModelRecords(), 2u);
  // 300 at once, released odd ones first, then from the front, then the rest from the back.
  std::vector<EXPHandle> handles;
  for (int p = 0; p < 300; ++p) handles.push_back(host().newRecord({3, 0, 0, p}));
  std::vector<bool> live(handles.size(), true);
  auto release = [&](size_t i) {
    ASSERT_EQ(host().releaseRecord(handles[i]), NoError) << i;
    live[i] = false;
    for (size_t k = 0; k < handles.size(); ++k) {
      const HostKit::Host::ModelRecord* found = host().record(handles[k], 3);
      ASSERT_EQ(found != nullptr, bool(live[k])) << "after " << i << ", handle " << k;
      if (found != nullptr) {
        ASSERT_EQ(found->polygon, static_cast<int>(k));
      }
    }
  };
  for (size_t i = 1; i < handles.size(); i += 2) release(i);
  EXPECT_EQ(host().liveModelRecords(), 152u);
  for (size_t i = 0; i < 100; i += 2) release(i);
  for (size_t i = handles.size() - 2; i >= 100; i -= 2) release(i);
  for (EXPHandle h : handles) EXPECT_EQ(host().releaseRecord(h), EXPErr_BadHandle);
  EXPECT_EQ(host().liveModelRecords(), 2u);
  EXPHandle next = host().newRecord({4, 0, 0, 0});
  EXPECT_GT(next, handles.back());
  EXPECT_NE(host().record(element, 1), nullptr);
  EXPECT_NE(host().record(body, 2), nullptr);
  host().reset(HostKit::HostModel());
}

} // namespace
