// Long CDATA sections read with large requests: the parser then takes its
// stream in large pieces, and goes on after the section as it would have.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CXMLParser.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;
using XmlTest::CStringReadStream;

namespace {

class CSectionParser : public XmlTest::CElementEventParser {
public:
  explicit CSectionParser(int chunk) : mChunk(chunk) {}

protected:
  void OnCData(CXMLReadStream* stream) override {
    std::string content;
    std::vector<char> chunk(static_cast<size_t>(mChunk));
    for (;;) {
      int got = stream->Read(chunk.data(), mChunk);
      content.append(chunk.data(), static_cast<size_t>(got));
      if (got < mChunk) break;
    }
    mEvents.push_back("X:" + content);
  }

private:
  int mChunk;
};

// Full of `]` and `>`, never "]]>".
std::string sectionContent(size_t size) { return XmlTest::sectionContent(size, "ab]>\n", 11); }

TEST(LargeCData, ReadInLargePiecesWithTheSameEvents) {
  const std::string content = sectionContent(300000);
  const std::string tail = "<b x=\"1\">" + std::string(200000, 't') + "</b></a>";
  const std::string document = "<a><![CDATA[" + content + "]]" + "]]>" + tail;
  std::vector<std::string> expected;
  for (int chunk : {7, 1 << 16, 1 << 17}) {
    SCOPED_TRACE(chunk);
    CStringReadStream stream(document);
    CSectionParser parser(chunk);
    parser.Parse(&stream);
    ASSERT_EQ(parser.mEvents.size(), 7u);
    EXPECT_TRUE(parser.mEvents[1] == "X:" + content + "]]");
    if (expected.empty())
      expected = parser.mEvents;
    else
      EXPECT_TRUE(parser.mEvents == expected);
    // Small requests: 1024-byte windows only. Large ones: 64 KB pieces
    // inside the section, and the 1024-byte windows again after it.
    int large = 0;
    for (int request : stream.mRequests) {
      EXPECT_TRUE(request == 1024 || request == CXMLParser::kLargeRead) << request;
      large += request == CXMLParser::kLargeRead;
    }
    if (chunk == 7)
      EXPECT_EQ(large, 0);
    else
      EXPECT_GE(large, 4);
    EXPECT_EQ(stream.mRequests.back(), 1024);
  }
}

TEST(LargeCData, AFailureAfterTheSectionIsPlacedAlike) {
  const std::string content = sectionContent(200000);
  const std::string document = "<a><![CDATA[" + content + "]]><b =\"1\"/></a>";
  long long offsets[2];
  int i = 0;
  for (int chunk : {7, 1 << 16}) {
    CStringReadStream stream(document);
    CSectionParser parser(chunk);
    EXPECT_THROW(parser.Parse(&stream), std::runtime_error);
    offsets[i++] = parser.Offset();
  }
  EXPECT_EQ(offsets[0], offsets[1]);
  EXPECT_GT(offsets[0], static_cast<long long>(content.size()));
}

} // namespace
