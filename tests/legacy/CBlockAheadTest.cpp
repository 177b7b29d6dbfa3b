// Data blocks read ahead on the worker thread give exactly what the usual
// reader gives: the same items, messages, failures and unread bytes, for any
// text, any piece size and any buffer size of the number reader.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "GeometryBlockLog.h"

namespace {

using OrvTest::readBlock;
using OrvTest::Way;
const Way kUsual = OrvTest::kUsualWay;

const Way kAhead[] = {{1, 2, 1024}, {1, 3, 7}, {1, 16, 1024}, {1, 100, 65536}, {1, 4096, 64}, {2, 1 << 17, 65536}};

// After a refusal of the storage the block has failed and its reader is
// dropped: what it would still read does not count.
std::vector<std::string> withoutRest(std::vector<std::string> log) {
  log.pop_back();
  return log;
}

void expectSameEveryWay(const std::string& text, bool polygons, int refuseAt = -1) {
  for (bool storage : {true, false}) {
    std::vector<std::string> usual = readBlock(text, polygons, storage, kUsual, refuseAt);
    if (refuseAt >= 0) usual = withoutRest(usual);
    for (const Way& way : kAhead) {
      SCOPED_TRACE("storage " + std::to_string(storage) + ", piece " + std::to_string(way.piece) + ", buffer " +
                   std::to_string(way.readerChunk) + ": " + text.substr(0, 200));
      std::vector<std::string> ahead = readBlock(text, polygons, storage, way, refuseAt);
      ASSERT_EQ(refuseAt >= 0 ? withoutRest(ahead) : ahead, usual);
    }
  }
}

TEST(BlockAhead, PointsReadAsTheUsualReaderReadsThem) {
  const char* cases[] = {
      "3\n1 2 3\n4.5 -5.25 +6.\n0.1 0.2 0.30000000000000004\n",
      "3 1 2 3 4 5 6 7 8 9",  // the last number ends the block
      "2\r\n\t1.0\t2.0\t3.0\r\n 4 5 6 \r\n",
      "3 1 2 3 INF -nan 6 7 8 9 ",       // warnings between the items
      "3 1 2 3 .5 -.25 7 1 2 3 ",        // no integer digit: the full reader's
      "2 123456789.123456789 1e5 3 4 5 6 ",
      "2 99999999999999999999 1 2 3 4 5 ",
      "3 1 2 3 4 x 6 7 8 9 ",            // a bad byte in point 1
      "3 1 2 3 4 5 6 ",                  // fewer than counted
      "2 1 2 3 4 5 6 7 ",                // data left over
      "2 1 2 3 4 5 6 \n\n  ",
      "0 1 2 3 ",                        // implausible count: read to the end
      "-5 1 2 3 4 5 6 ",
      "2 1 2 3 4 5 6# ",
      "2 12345678 1234567.1234567 0.00000001 1 2 3 ",
      "1 9007199254740993 0.9007199254740993 1 ",
      "",
  };
  for (const char* text : cases) expectSameEveryWay(text, false);
}

TEST(BlockAhead, PolygonsReadAsTheUsualReaderReadsThem) {
  const char* cases[] = {
      "3\n\np\t0 3 0 1 2 \no\t1 4 0 1 2 3 \nh\t2 2 3 0 1 2 3 3 4 5 \n",
      "2 p 0 3 I 0 M 0.5 0.25 1 I M -1 2.5 2 p 1 3 I1 M.5 .5 2 3",
      "2 p 0 3 0 1 2 q 0 3 0 1 2 ",      // an unknown kind is reported
      "2 p 0 3 0 1 2 h 0 0 3 0 1 2 ",    // no contour
      "2 p 0 3 0 1 2 p 0 -1 ",           // a negative vertex count
      "2 p 0 3 0 1 2 p 0 3 0 1 ",        // truncated
      "2 p 0 3 0 1 2 p 0 3 0 1 2 p ",    // data left over
      "1 p 0 3 0 1.5 2 ",                // not an integer
      "1 p 0 3 0 I ",
      "1 p 0 3 0 M 1 ",
      "1 p 2147483648 3 -2147483649 1 2 ",
      "0 p 0 3 0 1 2 o 0 3 1 2 3 ",      // implausible count: read to the end
      "1 p 0 0 ",
      "1 h 0 3 3 0 1 2 0 4 5 6 7 ",
      "",
  };
  for (const char* text : cases) expectSameEveryWay(text, true);
}

TEST(BlockAhead, ARefusalOfTheStorageEndsTheReadAtThatItem) {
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
    std::string n = std::to_string(static_cast<int>(random() % 2000000) - 1000000);
    if (fraction) n += "." + std::to_string(random() % 100000);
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
      const int n = 3 + static_cast<int>(random() % 4);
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

TEST(BlockAhead, DamagedBlocksReadAsTheUsualReaderReadsThem) {
  std::mt19937 random(20270102);
  const char damage[] = " \n\t9-+.xIMpohe#";
  for (bool polygons : {false, true}) {
    const std::string block = generatedBlock(random, polygons, 40);
    expectSameEveryWay(block, polygons);
    for (int round = 0; round < 30; ++round) {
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
