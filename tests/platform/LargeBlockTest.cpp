// Large blocks from the system: aligned, whole, writable, and refused when
// the size is not a whole number of alignments.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "OrvPlatform.h"

using namespace TdOrv;

TEST(LargeBlock, AlignedWritableAndGivenBack) {
  const std::size_t bytes = 2 * Platform::kLargeBlockAlign;
  for (int round = 0; round < 3; ++round) {
    char* block = static_cast<char*>(Platform::allocateLargeBlock(bytes));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % Platform::kLargeBlockAlign, 0u);
    std::memset(block, 0x5A, bytes);
    EXPECT_EQ(block[0], 0x5A);
    EXPECT_EQ(block[bytes - 1], 0x5A);
    Platform::releaseLargeBlock(block, bytes);
  }
}

TEST(LargeBlock, SizesThatAreNotWholeAlignmentsAreRefused) {
  for (std::size_t bytes : {std::size_t(0), std::size_t(4096), Platform::kLargeBlockAlign + 8, SIZE_MAX})
    EXPECT_EQ(Platform::allocateLargeBlock(bytes), nullptr) << bytes;
}
