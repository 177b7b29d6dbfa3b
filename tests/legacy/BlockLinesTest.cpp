// Plain point and polygon lines read several numbers at once, and blocks
// parsed where their source lends the bytes, give exactly what the number
// reader gives alone on copied bytes: the same items, messages, read
// conversions, failures (with the item named) and unread bytes, for any text,
// any buffer size of the number reader and any size of the pieces lent.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GeometryBlockLog.h"

namespace {

using namespace std::string_literals;
using OrvTest::readBlock;
using OrvTest::Way;

const int kChunks[] = {1, 2, 7, 63, 64, 65, 100, 1024, 65536};

// Pieces lent to the reader instead of copied into its buffer.
const int kLentPieces[] = {1, 5, 64, 1000};

void expectSameEveryWay(const std::string& text, bool polygons, int refuseAt = -1) {
  for (bool storage : {true, false}) {
    for (int chunk : kChunks) {
      SCOPED_TRACE("storage " + std::to_string(storage) + ", buffer " + std::to_string(chunk) + ": " +
                   text.substr(0, 200));
      const std::vector<std::string> alone = readBlock(text, polygons, storage, Way{false, chunk}, refuseAt);
      ASSERT_EQ(readBlock(text, polygons, storage, Way{true, chunk}, refuseAt), alone);
      for (int piece : kLentPieces) {
        SCOPED_TRACE("lent pieces of " + std::to_string(piece));
        ASSERT_EQ(readBlock(text, polygons, storage, Way{true, chunk, piece}, refuseAt), alone);
        ASSERT_EQ(readBlock(text, polygons, storage, Way{false, chunk, piece}, refuseAt), alone);
      }
    }
  }
}

TEST(BlockLines, PointsReadAsTheNumberReaderReadsThem) {
  const std::string longBlanks(150, ' ');
  const std::string cases[] = {
      "3\n1 2 3\n4.5 -5.25 +6.\n0.1 0.2 0.30000000000000004\n",
      "3 1 2 3 4 5 6 7 8 9",  // the last number ends the block
      "2\r\n\t1.0\t2.0\t3.0\r\n 4 5 6 \r\n",
      "3 -0.0 +0 -0 -0. 0.0 -.0 1 2 3 ",
      "3 12345.67 1234567. -1234567 12345678 -12345678 +1234567.1 1.1234567 12345678.1234567 0.0000001 ",
      "3 123456789 1.12345678 123456789.5 99999999 9999999.9 -9999999.9999999 1 2 3 ",
      "3 1 2 3 INF -nan 6 7 8 9 ",  // warnings between the items
      "3 1 2 3 .5 -.25 7 1 2 3 ",   // no integer digit
      "2 123456789.123456789 1e5 3 4 5 6 ",
      "2 99999999999999999999 1 2 3 4 5 ",
      "3 1 2 3 4 x 6 7 8 9 ",  // a bad byte in point 1
      "3 1 2 3 1.2.3 1 2 3 4 5 ",
      "3 1 2 3 1..2 1 2 3 4 5 ",
      "3 1 2 3 1-2 1 2 3 4 5 ",
      "3 1 2 3 + 1 2 3 4 5 ",
      "3 1 2 3 -- 1 2 3 4 5 ",
      "3 1 2 3 5,5 1 2 3 4 5 ",
      "3 1 2 3 \x0b 1 2 3 4 5 ",
      "3 1 2 3 1\x0b" "2 1 2 3 4 5 ",
      "3 1 2 3 1\0 2 1 2 3 4 5 "s,
      "3 1 2 3 4 5 6 ",  // fewer than counted
      "2 1 2 3 4 5 6 7 ",  // data left over
      "2 1 2 3 4 5 6 \n\n  ",
      "2 1" + longBlanks + "2 3 4" + longBlanks + "5 6 ",
      "2 1 2 3 " + std::string(70, '7') + " 5 6 ",
      "0 1 2 3 ",  // implausible count: read to the end
      "-5 1 2 3 4 5 6 ",
      "2 1 2 3 4 5 6# ",
      "1 9007199254740993 0.9007199254740993 1 ",
      "",
  };
  for (const std::string& text : cases) expectSameEveryWay(text, false);
}

TEST(BlockLines, PolygonsReadAsTheNumberReaderReadsThem) {
  std::string many = "2 p 0 40 ", longest = "1 o 3 32 ";
  for (int i = 0; i < 40; ++i) many += std::to_string(i) + " ";
  for (int i = 0; i < 32; ++i) longest += "I M 0.5 -0.25 " + std::to_string(1000000 + i) + " ";
  many += "p 0 3 0 1 2 ";
  const std::string cases[] = {
      "3\n\np\t0 3 0 1 2 \no\t1 4 0 1 2 3 \nh\t2 2 3 0 1 2 3 3 4 5 \n",
      "2 p 0 3 I 0 M 0.5 0.25 1 I M -1 2.5 2 p 1 3 I1 M.5 .5 2 3",
      "2 p 0 3 I 0 I I 1 2 p 0 3 0 1 2 ",
      "2 p 0 3 M 1 2 I 0 1 2 p 0 3 0 1 2 ",
      "2 p 0 3 IM 1 2 0 1 2 p 0 3 0 1 2 ",
      "2 p 0 3 M 1 0 1 2 p 0 3 0 1 2 ",
      "2 p 0 3 M 123456789.5 1.12345678 0 1 2 p 0 3 0 1 2 ",
      "2 p0 3 0 1 2 p 0 3 0 1 2 ",  // the kind against the material
      "2 P 0 3 0 1 2 p 0 3 0 1 2 ",
      "2 pp 0 3 0 1 2 p 0 3 0 1 2 ",
      "2 p 0 3 0 1 2 q 0 3 0 1 2 ",  // an unknown kind is reported
      "2 p 0 3 0 1 2 h 0 0 3 0 1 2 ",  // no contour
      "2 p 0 3 0 1 2 p 0 -1 ",  // a negative vertex count
      "2 p 0 3 0 1 2 p 0 +3 -1 +2 -0 ",
      "2 p -7 3 0 1 2 p 12345678 3 99999999 -99999999 123456789 ",
      "2 p 0 3 0 1 2 p 0 3 0 1 ",  // truncated
      "2 p 0 3 0 1 2 p 0 3 0 1 2 p ",  // data left over
      "1 p 0 3 0 1.5 2 ",  // not an integer
      "1 p 0 3 0 I ",
      "1 p 0 3 0 M 1 ",
      "1 p 2147483648 3 -2147483649 1 2 ",
      "0 p 0 3 0 1 2 o 0 3 1 2 3 ",  // implausible count: read to the end
      "1 p 0 0 ",
      "2 p 0 0 o 1 1 5 ",
      "1 h 0 3 3 0 1 2 0 4 5 6 7 ",
      many,
      longest,
      "",
  };
  for (const std::string& text : cases) expectSameEveryWay(text, true);
}

TEST(BlockLines, ARefusalOfTheStorageEndsTheReadAtThatItem) {
  std::string points = "40 ", polygons = "40 ";
  for (int i = 0; i < 40; ++i) {
    points += std::to_string(i) + " 1 2 ";
    polygons += "p 0 3 " + std::to_string(i) + " 1 2 ";
  }
  for (int refuseAt : {0, 17, 39}) {
    expectSameEveryWay(points, false, refuseAt);
    expectSameEveryWay(polygons, true, refuseAt);
  }
}

// A block of every kind of item, then the same with one byte changed,
// dropped or the text cut at random places.
std::string generatedBlock(std::mt19937& random, bool polygons, int count) {
  std::string text = std::to_string(count) + "\n";
  auto number = [&](bool fraction) {
    const int digits = 1 + static_cast<int>(random() % 9);
    std::string n = std::to_string(random() % 1000000000u).substr(0, static_cast<std::size_t>(digits));
    if (random() % 3 == 0) n = (random() % 2 ? "-" : "+") + n;
    if (fraction) n += "." + std::to_string(random() % 100000000u).substr(0, random() % 9);
    return n;
  };
  for (int i = 0; i < count; ++i) {
    if (!polygons) {
      text += number(random() % 3 != 0) + " " + number(true) + "\t" + number(random() % 2 == 0) + " \n";
      continue;
    }
    const int contours = random() % 5 == 0 ? 2 + static_cast<int>(random() % 2) : 1;
    text += "\n";
    text += contours > 1 ? "h" : random() % 2 ? "o" : "p";
    text += "\t" + std::to_string(random() % 10) + " ";
    if (contours > 1) text += std::to_string(contours) + " ";
    for (int c = 0; c < contours; ++c) {
      const int n = random() % 9 == 0 ? 30 + static_cast<int>(random() % 5) : 3 + static_cast<int>(random() % 4);
      text += std::to_string(n) + " ";
      for (int v = 0; v < n; ++v) {
        if (random() % 7 == 0) text += "I ";
        if (random() % 5 == 0) text += "M " + number(true) + " " + number(true) + " ";
        text += std::to_string(random() % 100000) + " ";
      }
    }
  }
  return text;
}

TEST(BlockLines, DamagedBlocksReadAsTheNumberReaderReadsThem) {
  std::mt19937 random(20270102);
  const char damage[] = " \n\t9-+.xIMpohe#\v";
  for (bool polygons : {false, true}) {
    const std::string block = generatedBlock(random, polygons, 60);
    expectSameEveryWay(block, polygons);
    for (int round = 0; round < 45; ++round) {
      std::string text = block;
      const std::size_t at = random() % text.size();
      switch (round % 3) {
        case 0: text[at] = damage[random() % (sizeof damage - 1)]; break;
        case 1: text.erase(at, 1); break;
        default: text.resize(at); break;
      }
      expectSameEveryWay(text, polygons);
    }
  }
}

} // namespace
