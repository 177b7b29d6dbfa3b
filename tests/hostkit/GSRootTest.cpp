// GSRoot's strings, exceptions, memory blocks and C-string services.
#include <gtest/gtest.h>

#include "CHString.h"
#include "GSException.h"
#include "GSMemory.h"
#include "GSString.h"

namespace {

TEST(GSRoot, ExceptionsCarryTheirIdsAndTexts) {
  // The exceptions are temporaries bound to a reference member. Initializing the array with braces
  // keeps them alive as long as the array; a constructor in Case would leave the references
  // dangling.
  struct Case {
    const GS::GSException& exception;
    GSErrCode id;
    const char* message;
    const char* what;
  } cases[] = {
      {GS::GeneralException(), -7003, "Logic exception hierarchy root", "Logic exception hierarchy root"},
      {GS::GeneralException(-7101), -7101, "Logic exception hierarchy root", "Logic exception hierarchy root"},
      {GS::NullPointerException(), -50, "Illegal NULL pointer", "Illegal NULL pointer"},
      {GS::OutOfMemoryException(), -108, "Out of memory", "bad allocation"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.exception.GetID(), c.id);
    EXPECT_STREQ(c.exception.GetMessage(), c.message);
    EXPECT_STREQ(c.exception.what(), c.what);
  }
  try {
    // Caught as the general class, yet GetName still answers for the class thrown.
    throw GS::NullPointerException();
  } catch (const GS::GeneralException& e) {  // a null pointer is a failed call
    EXPECT_STREQ(e.GetName(), "NullPointerException");
  }
}

TEST(GSRoot, StringsAndCStrings) {
  GS::String text("Light");
  text += ' ';
  text += GS::String::Printf("%d", 3);
  EXPECT_EQ(text, "Light 3");
  EXPECT_EQ(text.GetLength(), 7u);
  // Positions count from 0: in "Light 3" the 't' is at 4 and the digit at 6.
  EXPECT_EQ(text.FindLast('t'), 4);
  // The 10 reaches past the seven characters, and the result simply stops at the end.
  EXPECT_EQ(text.GetSubstring(6, 10), "3");
  EXPECT_EQ(GS::String(nullptr), "");
  EXPECT_EQ(CHCompareCStrings("Sun", "sun", CS_CaseInsensitive), 0);
  EXPECT_LT(CHCompareCStrings("Sun", "sun"), 0);
  EXPECT_STREQ(CHSearchCharRight('.', "a.b.jpg"), ".jpg");
  EXPECT_EQ(CHSearchCharLeft('x', "abc"), nullptr);
}

TEST(GSRoot, MemoryBlocksAreCountedAndCleared) {
  // Other blocks may be alive already, so the counts are compared with this start.
  Int32 before = BMLiveBlockCount();
  GSHandle handle = BMAllocateHandle(8, ALLOCATE_CLEAR, 0);
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ((*handle)[7], 0);
  // Byte 15 lies in the added half, so growing clears the new bytes as well.
  handle = BMReallocHandle(handle, 16, ALLOCATE_CLEAR, 0);
  EXPECT_EQ(BMGetHandleSize(handle), 16);
  EXPECT_EQ((*handle)[15], 0);
  GSPtr pointer = BMAllocatePtr(4, 0, 0);
  // One for the handle, one for the pointer: reallocating did not add a block.
  EXPECT_EQ(BMLiveBlockCount(), before + 2);
  // The kill functions take the variable's address so that they can set it to null.
  BMKillHandle(&handle);
  BMKillPtr(&pointer);
  EXPECT_EQ(handle, nullptr);
  EXPECT_EQ(BMLiveBlockCount(), before);
  EXPECT_EQ(BMAllocateHandle(-1, 0, 0), nullptr);
}

} // namespace
