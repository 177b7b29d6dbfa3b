// A CDATA section lent where the parser holds it, in runs up to each `]`,
// gives the same content as the section read as a copy, and the parser goes
// on after it as it would have; the stream is still read in the same pieces.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CXMLParser.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;
using XmlTest::CStringReadStream;

namespace {

// Records a section as one "X:" event, whether its bytes were lent or copied, so that two parsers
// can be compared event by event. mLent counts the bytes that came by lending.
class CLendingParser : public XmlTest::CElementEventParser {
public:
  explicit CLendingParser(bool lend) : mLend(lend) {}
  std::size_t mLent = 0;

protected:
  void OnCData(CXMLReadStream* stream) override {
    const int kRead = 1 << 16;
    std::string content;
    std::vector<char> chunk(kRead);
    unsigned padding = 0;
    for (;;) {
      const unsigned char* bytes = nullptr;
      // A positive result is the number of bytes lent, 0 is the end of the section, and a negative
      // one means the next bytes are to be read as a copy. With lending off, -1 sends each round
      // to Read.
      const int lent = mLend ? stream->Lend(&bytes) : -1;
      if (lent == 0) break;
      if (lent > 0) {
        content.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(lent));
        mLent += static_cast<size_t>(lent);
        // The padding behind lent bytes is readable (the sanitizers check it).
        padding += bytes[lent + CXMLReadStream::kLendPadding - 1];
        continue;
      }
      const int got = stream->Read(chunk.data(), kRead);
      content.append(chunk.data(), static_cast<size_t>(got));
      // A copy shorter than asked for is the end of the section, so a section that exactly fills a
      // chunk takes one more read.
      if (got < kRead) break;
    }
    mEvents.push_back("X:" + content);
    // Keeping the sum in a member gives the padding reads a use, so they are not dropped as dead
    // code.
    mPadding = padding;
  }

private:
  bool mLend;
  unsigned mPadding = 0;
};

std::string sectionContent(size_t size, const char* letters) { return XmlTest::sectionContent(size, letters, 5); }

TEST(CDataLend, LentSectionsGiveTheSameContentAndEvents) {
  // The long text after the section makes the parser go on reading well past it, so a position
  // left wrong by lending would show.
  const std::string tail = "<b x=\"1\">" + std::string(100000, 't') + "</b></a>";
  for (const char* letters : {"ab]>\n", "0123456789 .\n", "1 ]"}) {
    const std::string content = sectionContent(300000, letters);
    // The section closes with "]]]]>": the first two brackets are content and the last two belong
    // to the end mark. The expected event therefore ends in "]]".
    const std::string document = "<a><![CDATA[" + content + "]]" + "]]>" + tail;
    CStringReadStream copied(document), lent(document);
    CLendingParser reader(false), lender(true);
    reader.Parse(&copied);
    lender.Parse(&lent);
    ASSERT_EQ(lender.mEvents.size(), 7u);
    // Compared inside EXPECT_TRUE so that a failure does not print strings of 300000 bytes.
    EXPECT_TRUE(lender.mEvents[1] == "X:" + content + "]]");
    EXPECT_TRUE(lender.mEvents == reader.mEvents);
    // The requests made to the underlying stream must match too, not just the events.
    EXPECT_TRUE(lent.mRequests == copied.mRequests);
    EXPECT_GT(lender.mLent, 0u);
  }
}

// No `]` occurs in this content, so nothing breaks up the runs, and the count of lent bytes must
// equal the whole section.
TEST(CDataLend, APlainSectionIsLentAlmostWhole) {
  const std::string content = sectionContent(500000, "0123456789 .\n");
  CStringReadStream stream("<a><![CDATA[" + content + "]]></a>");
  CLendingParser lender(true);
  lender.Parse(&stream);
  ASSERT_EQ(lender.mEvents.size(), 3u);
  EXPECT_TRUE(lender.mEvents[1] == "X:" + content);
  // Every byte, the ones in the parser's first small window too.
  EXPECT_EQ(lender.mLent, content.size());
}

TEST(CDataLend, AFailureAfterALentSectionIsPlacedAlike) {
  const std::string content = sectionContent(200000, "0123456789 ]\n");
  // The attribute without a name is the fault, and it comes after the section has ended properly.
  const std::string document = "<a><![CDATA[" + content + "]]><b =\"1\"/></a>";
  long long offsets[2];
  for (bool lend : {false, true}) {
    CStringReadStream stream(document);
    CLendingParser parser(lend);
    EXPECT_THROW(parser.Parse(&stream), std::runtime_error);
    // The bool is the index: 0 holds the offset of the copying parser, 1 that of the lending one.
    offsets[lend] = parser.Offset();
  }
  EXPECT_EQ(offsets[0], offsets[1]);
  // An offset beyond the content's length shows that the parser got through the section and failed
  // behind it.
  EXPECT_GT(offsets[0], static_cast<long long>(content.size()));
}

TEST(CDataLend, AnUnclosedSectionEndsTheLendingAndFailsAlike) {
  const std::string content = sectionContent(100000, "0123456789 \n");
  // Zero to three brackets with no `>` after them: the input stops at each point where an end mark
  // might still be coming.
  for (const std::string& end : {std::string(), std::string("]"), std::string("]]"), std::string("]]]")}) {
    const std::string document = "<a><![CDATA[" + content + end;
    std::vector<std::string> events[2];
    long long offsets[2];
    for (bool lend : {false, true}) {
      CStringReadStream stream(document);
      CLendingParser parser(lend);
      EXPECT_THROW(parser.Parse(&stream), std::runtime_error);
      events[lend] = parser.mEvents;
      offsets[lend] = parser.Offset();
    }
    // The second event is the section itself, recorded after the loop in OnCData. So lending came
    // to a normal end there and the exception followed later.
    ASSERT_EQ(events[1].size(), 2u);
    EXPECT_TRUE(events[1] == events[0]);
    EXPECT_EQ(offsets[1], offsets[0]);
  }
}

} // namespace
