// The host's table of GSModeler records: handles are never given twice, a
// released one stays refused wherever it lies in the table, and the count of
// live records is exact whatever order they are released in.
#include <gtest/gtest.h>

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

} // namespace
