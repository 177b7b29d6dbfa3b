// The event parser: grammar, entities, CDATA streaming, errors, the read
// window and reuse.
#include <gtest/gtest.h>

#include <random>

#include "CXMLParser.h"
#include "XmlTestSupport.h"

using namespace TandrelXML;
using XmlTest::CStringReadStream;
using XmlTest::ErrorOf;

namespace {

// Records every callback as a line of text.
class CRecordingParser : public CXMLParser {
public:
  // Holds one line per callback in call order. The letter before the colon gives the kind: C
  // comment, P processing instruction, D document type, S start, A attribute, T text, X CDATA, E
  // end. Tests compare the whole list, so a missing, extra or misplaced callback shows up.
  std::vector<std::string> mEvents;
  // Counts down by one for each instruction and is not restored by Run. 2 stops at the second
  // instruction; the default -1 moves away from zero and so does not stop the parse.
  int mStopAtPI = -1;     // OnProcessingInstruction returns false on this one
  int mCDataChunk = 0;    // > 0: read CDATA with this chunk size instead of the default
  int mCDataLimit = -1;   // >= 0: read at most this many bytes of each section
  std::function<void()> mOnStart;
  std::function<bool(char*)> mOnEntity;

  // Clears the events and restarts the handle numbers, so that one parser can serve several
  // documents in a test. If Parse throws, the events seen up to then stay in mEvents.
  std::vector<std::string> Run(const std::string& text) {
    mEvents.clear();
    mNextHandle = 0;
    CStringReadStream stream(text);
    Parse(&stream);
    return mEvents;
  }

protected:
  void OnComment(const char* text) override { mEvents.push_back(std::string("C:") + text); }
  bool OnProcessingInstruction(const char* target, const char* data) override {
    mEvents.push_back(std::string("P:") + target + "|" + data);
    return --mStopAtPI != 0;
  }
  // An absent identifier is recorded as "-" so that it differs from an empty one: SYSTEM '' gives
  // "D:y|-||". The subset is added without a null test, so it has to be a string even when the
  // document has none.
  void OnDocType(const char* name, const char* publicId, const char* systemId, const char* subset) override {
    mEvents.push_back(std::string("D:") + name + "|" + (publicId ? publicId : "-") + "|" +
                      (systemId ? systemId : "-") + "|" + subset);
  }
  // Handles are numbers from 1 in the order elements start, and the parser gives them back to
  // OnEndElement. "E:2" therefore says that the second element started has ended, whatever its
  // name. The hook runs after the event is recorded, so a throw from it leaves the "S:" line
  // behind.
  void* OnStartElement(const char* name) override {
    mEvents.push_back(std::string("S:") + name);
    if (mOnStart) mOnStart();
    return reinterpret_cast<void*>(static_cast<uintptr_t>(++mNextHandle));
  }
  void OnAttribute(const char* name, const char* value) override {
    mEvents.push_back(std::string("A:") + name + "=" + value);
  }
  void OnText(const char* text) override { mEvents.push_back(std::string("T:") + text); }
  void OnCData(CXMLReadStream* stream) override {
    // With no chunk size the base class does the reading, and the content comes back through
    // OnText. Such a section leaves two events, "X" and then "T:" with the content.
    if (mCDataChunk <= 0) {
      mEvents.push_back("X");
      CXMLParser::OnCData(stream);  // reported as text
      return;
    }
    std::string content;
    std::vector<char> chunk(static_cast<size_t>(mCDataChunk));
    for (;;) {
      int want = mCDataChunk;
      // Shrinks the last request to what the limit leaves. With chunk 3 and limit 4 the requests
      // are 3 and 1, then want is 0 and the loop ends. A limit of 0 leaves the section without a
      // single read.
      if (mCDataLimit >= 0) want = std::min(want, mCDataLimit - static_cast<int>(content.size()));
      if (want <= 0) break;
      int got = stream->Read(chunk.data(), want);
      content.append(chunk.data(), static_cast<size_t>(got));
      // A count below the request marks the end of the section. Content that is an exact multiple
      // of the chunk size costs one more read, which returns 0.
      if (got < want) break;
    }
    mEvents.push_back("X:" + content);
  }
  void OnEndElement(void* handle) override {
    mEvents.push_back("E:" + std::to_string(reinterpret_cast<uintptr_t>(handle)));
  }
  bool OnEntity(char* buffer) override { return mOnEntity ? mOnEntity(buffer) : CXMLParser::OnEntity(buffer); }

private:
  int mNextHandle = 0;
};

using Events = std::vector<std::string>;

} // namespace

TEST(Parser, ReportsEveryConstructInOrder) {
  CRecordingParser parser;
  // Covers whitespace before the declaration, both quote styles, and a raw newline and `<` inside
  // an attribute value. Text loses its leading blanks but keeps the trailing ones.
  Events events = parser.Run(
      " \r\n<?xml version=\"1.0\"?>\n<!-- lead -->\n<!DOCTYPE doc PUBLIC 'pub' \"sys\" [<!ENTITY x 'y'>]>\n"
      "<doc a = 'say \"hi\"'\tb=\"it's &amp; &lt;\n<\" >\n"
      "\t<e/>\n\t<f>  text &gt; more  </f>\n</doc>\n<!--tail--> <?end x?>\n");
  EXPECT_EQ(events, (Events{"P:xml|version=\"1.0\"", "C: lead ", "D:doc|pub|sys|<!ENTITY x 'y'>", "S:doc",
                            "A:a=say \"hi\"", "A:b=it's & <\n<", "S:e", "E:2", "S:f", "T:text > more  ", "E:3",
                            "E:1", "C:tail", "P:end|x"}));
}

TEST(Parser, AByteOrderMarkMayOpenTheDocument) {
  CRecordingParser parser;
  EXPECT_EQ(parser.Run("\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>"), (Events{"P:xml|version=\"1.0\"", "S:a", "E:1"}));
  EXPECT_EQ(parser.Run("\xEF\xBB\xBF \n<a/>"), (Events{"S:a", "E:1"}));
  // The mark counts only as the complete three bytes, and only once: a part of it or a second copy
  // is taken as content before the first `<`.
  for (const char* text : {"\xEF\xBB<a/>", "\xEF<a/>", "\xBB\xBF<a/>", "\xEF\xBB\xBF\xEF\xBB\xBF<a/>"})
    EXPECT_EQ(ErrorOf([&] { parser.Run(text); }), "XML file must begin with <") << text;
}

TEST(Parser, TextAndEndTags) {
  CRecordingParser parser;
  // The name in an end tag is not compared with the start tag; the tag ends whichever element is
  // open.
  EXPECT_EQ(parser.Run("<a></b>"), (Events{"S:a", "E:1"}));
  EXPECT_EQ(parser.Run("<a>  x  </a  >"), (Events{"S:a", "T:x  ", "E:1"}));
  EXPECT_EQ(parser.Run("<a> \n\t </a>"), (Events{"S:a", "E:1"}));
  // Text starts at the first byte that is not whitespace, even when a
  // reference in it makes whitespace.
  EXPECT_EQ(parser.Run("<a>&#32;&#10;</a>"), (Events{"S:a", "T: \n", "E:1"}));
  EXPECT_EQ(parser.Run("<a>x<b/>y</a>"), (Events{"S:a", "T:x", "S:b", "E:2", "T:y", "E:1"}));
  // Names end only at the eleven terminators.
  EXPECT_EQ(parser.Run("<a<b\"c&d x=''/>"), (Events{"S:a<b\"c&d", "A:x=", "E:1"}));
}

TEST(Parser, EntityReferences) {
  // Most numeric cases come in pairs around a change in UTF-8 length: 0x7f takes one byte and 0x80
  // two, and so on up to six bytes for 0x7fffffff. For example, 0xe9 gives 0xC0 | 3 and 0x80 |
  // 0x29, which is C3 A9. References with no digits or with the value 0 add nothing, so
  // "x&#;&#x;&#0;y" becomes "xy".
  struct Case {
    const char* text;
    const char* decoded;
  } cases[] = {
      {"&#65;&#x41;&lt;", "A"
                          "A<"},
      {"&amp;&gt;&apos;&quot;", "&>'\""},
      {"&#xe9;", "\xC3\xA9"},
      {"&#x7f;&#x80;", "\x7F\xC2\x80"},
      {"&#x7ff;&#x800;", "\xDF\xBF\xE0\xA0\x80"},
      {"&#xffff;&#x10000;", "\xEF\xBF\xBF\xF0\x90\x80\x80"},
      {"&#x1fffff;&#x200000;", "\xF7\xBF\xBF\xBF\xF8\x88\x80\x80\x80"},
      {"&#x3ffffff;&#x4000000;", "\xFB\xBF\xBF\xBF\xBF\xFC\x84\x80\x80\x80\x80"},
      {"&#x7fffffff;", "\xFD\xBF\xBF\xBF\xBF\xBF"},
      {"&#2147483647;", "\xFD\xBF\xBF\xBF\xBF\xBF"},
      {"x&#;&#x;&#0;y", "xy"},
      {"&#0065;", "A"},
  };
  // Each reference is tried both in text and in an attribute value, which must decode alike.
  for (const Case& c : cases) {
    CRecordingParser parser;
    EXPECT_EQ(parser.Run(std::string("<a>") + c.text + "</a>"), (Events{"S:a", std::string("T:") + c.decoded, "E:1"}))
        << c.text;
    EXPECT_EQ(parser.Run(std::string("<a v='") + c.text + "'/>"), (Events{"S:a", std::string("A:v=") + c.decoded, "E:1"}))
        << c.text;
  }
}

TEST(Parser, UnknownEntitiesGoToOnEntity) {
  CRecordingParser parser;
  std::string seen;
  // The hook receives the name without `&` and `;` and writes the replacement over it in the same
  // buffer.
  parser.mOnEntity = [&](char* buffer) {
    seen = buffer;
    std::strcpy(buffer, "[nbsp]");
    return true;
  };
  EXPECT_EQ(parser.Run("<a>x&nbsp;y</a>"), (Events{"S:a", "T:x[nbsp]y", "E:1"}));
  EXPECT_EQ(seen, "nbsp");
  parser.mOnEntity = [&](char* buffer) {
    // An emptied buffer counts as unrecognized even though the hook returns true.
    buffer[0] = 0;
    return true;
  };
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a>&nbsp;</a>"); }), "Unrecognized entity");
  parser.mOnEntity = nullptr;
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a>&nbsp;</a>"); }), "Unrecognized entity");
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a>&;</a>"); }), "Unrecognized entity");
  // 255 bytes is the longest name still looked up; one byte more fails earlier, with a different
  // message.
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a>&" + std::string(255, 'e') + ";</a>"); }), "Unrecognized entity");
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a>&" + std::string(256, 'e') + ";</a>"); }), "Entity too big");
}

TEST(Parser, CDataSections) {
  // Brackets that do not belong to the closing "]]>" are content. In the section with five `]`
  // before the `>`, the last two close it and three remain. References are not decoded, and the
  // opening is also accepted without its `!`.
  struct Case {
    const char* section;
    const char* content;
  } cases[] = {
      {"<![CDATA[a]]]>", "a]"},     {"<![CDATA[a]]b]]>", "a]]b"}, {"<![CDATA[]]>", ""},
      {"<![CDATA[]>]]>", "]>"},     {"<![CDATA[]]]]]>", "]]]"},   {"<![CDATA[a]b>]]>", "a]b>"},
      {"<![CDATA[<&amp;>]]>", "<&amp;>"}, {"<[CDATA[short]]>", "short"},
  };
  for (const Case& c : cases) {
    // Chunks of 1 and 2 bytes are shorter than "]]>", so the reads end between brackets; 2048
    // takes any of these sections in one read. 0 selects the default handling, with its separate
    // "X" event.
    for (int chunk : {0, 1, 2, 3, 2048}) {
      CRecordingParser parser;
      parser.mCDataChunk = chunk;
      Events events = parser.Run(std::string("<a>") + c.section + "</a>");
      if (chunk == 0)
        EXPECT_EQ(events, (Events{"S:a", "X", std::string("T:") + c.content, "E:1"})) << c.section;
      else
        EXPECT_EQ(events, (Events{"S:a", std::string("X:") + c.content, "E:1"})) << c.section << " " << chunk;
    }
  }
}

TEST(Parser, LargeCDataAcrossWindows) {
  // Content over several windows, full of `]` and `>` but without "]]>".
  std::mt19937 random(7);
  std::string content;
  while (content.size() < 10000) {
    char c = "ab]>\n"[random() % 5];
    // Leaves out a `>` that would follow "]]", since it would close the section early. The fixed
    // seed makes the content the same on each run.
    if (c == '>' && content.size() >= 2 && content.compare(content.size() - 2, 2, "]]") == 0) continue;
    content += c;
  }
  // The chunk sizes lie below, at and above the 1024-byte window, so a read may take part of a
  // window or span several.
  for (int chunk : {0, 7, 1024, 5000}) {
    CRecordingParser parser;
    parser.mCDataChunk = chunk;
    Events events = parser.Run("<a>\n<![CDATA[" + content + "]]>\n</a>");
    // The newlines around the section are whitespace only and give no text event. That leaves
    // start, content and end, plus the separate "X" when the default handling is used.
    ASSERT_EQ(events.size(), chunk ? 3u : 4u);
    EXPECT_EQ(events[chunk ? 1 : 2], (chunk ? "X:" : "T:") + content) << chunk;
  }
}

TEST(Parser, UnreadCDataIsSkipped) {
  CRecordingParser parser;
  parser.mCDataChunk = 3;
  parser.mCDataLimit = 4;
  // Four bytes are taken and the parser passes over the remaining "efgh]]" by itself. The events
  // for `</b>` and `<c/>` show that it resumes right behind the section.
  EXPECT_EQ(parser.Run("<a><b><![CDATA[abcdefgh]]]]></b><c/></a>"),
            (Events{"S:a", "S:b", "X:abcd", "E:2", "S:c", "E:3", "E:1"}));
  parser.mCDataLimit = 0;
  // Skipping looks for the end of the section too, so an unclosed one fails even when the callback
  // reads nothing.
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a><![CDATA[abc]]</a>"); }), "Error while reading <[CDATA[...]]>");
}

TEST(Parser, ProcessingInstructionCanEndTheParse) {
  CRecordingParser parser;
  parser.mStopAtPI = 2;
  EXPECT_EQ(parser.Run("<?a 1?><?b 2?> this is not XML <<<"), (Events{"P:a|1", "P:b|2"}));
  // The first run brought the countdown to 0, so it has to be set again; otherwise it would go on
  // to -1 and miss the stop.
  parser.mStopAtPI = 2;
  EXPECT_EQ(parser.Run("<x/><?a?><?b?>garbage"), (Events{"S:x", "E:1", "P:a|", "P:b|"}));
  // A `?` not followed by `>` is data; trailing whitespace is kept.
  parser.mStopAtPI = -1;
  EXPECT_EQ(parser.Run("<?t a?b ? ?" "?><x/>"), (Events{"P:t|a?b ? ?", "S:x", "E:1"}));
}

TEST(Parser, CommentsAndDocumentTypes) {
  CRecordingParser parser;
  // A double hyphen inside a comment is ordinary text; only "-->" ends it. "c--->" therefore
  // leaves "c-" as the end of the text.
  EXPECT_EQ(parser.Run("<!--a-b--c---><!----><x><!--in--></x>"),
            (Events{"C:a-b--c-", "C:", "S:x", "C:in", "E:1"}));
  EXPECT_EQ(parser.Run("<!DOCTYPE x SYSTEM \"s.dtd\"><x/>"), (Events{"D:x|-|s.dtd|", "S:x", "E:1"}));
  // The subset is passed on unparsed, so the lone quote in it does not open a literal.
  EXPECT_EQ(parser.Run("<!DOCTYPE x PUBLIC \"p\" 's'  [ raw ' ]  ><x/>"),
            (Events{"D:x|p|s| raw ' ", "S:x", "E:1"}));
  EXPECT_EQ(parser.Run("<!DOCTYPE x []><x/>"), (Events{"D:x|-|-|", "S:x", "E:1"}));
  EXPECT_EQ(parser.Run("<!DOCTYPE x><x/>"), (Events{"D:x|-|-|", "S:x", "E:1"}));
  EXPECT_EQ(parser.Run("<x><!DOCTYPE y SYSTEM ''></x>"), (Events{"S:x", "D:y|-||", "E:1"}));
}

TEST(Parser, ErrorTexts) {
  // Expected for an element left open at the end of input or ended by a malformed end tag. Input
  // that stops inside a literal, comment, instruction or reference has the worded message instead.
  const std::string noText = "exception";
  // The table also fixes the narrower rules: hexadecimal references need a lower-case `x` and
  // lower-case digits, so "&#X41;" and "&#x4A;" are bad values. Keywords such as SYSTEM are
  // case-sensitive. The largest character value is 2147483647, and longer digit strings must
  // report "too big" rather than wrap around.
  struct Case {
    std::string input;
    std::string message;
  } cases[] = {
      {"x<a/>", "XML file must begin with <"},
      {"", "XML file must begin with <"},
      {"   ", "XML file must begin with <"},
      {"<?xml?>x<a/>", "XML root must begin with '<'"},
      {"<?xml?>", "XML root must begin with '<'"},
      {"<a/>x", "Only comments and processing instructions accepted here"},
      {"<a/><b/>", "Only comments and processing instructions accepted here"},
      {"<a/><!DOCTYPE a>", "Only comments and processing instructions accepted here"},
      {"<a/><![CDATA[x]]>", "Only comments and processing instructions accepted here"},
      {"<!-x--><a/>", "Comment must begin with '<!--'"},
      {"<a/><!-x-->", "Comment must begin with '<!--'"},
      {"<!DOCTYPE a SYSTEM x><a/>", "Literal must start with ' or \"."},
      {"<!DOCTYPE a PUBLIC 'p'><a/>", "Literal must start with ' or \"."},
      {"<a><?pi x?></a>", "Must be a name here"},
      {"<a></></a>", "Must be a name here"},
      {"< a/>", "Must be a name here"},
      {"<a><![CDAT[x]]></a>", "Must be CDATA here"},
      {"<a><!x></a>", "Only !DOCTYPE is recognized."},
      {"<!DOC x><a/>", "Only !DOCTYPE is recognized."},
      {"<a>&foo;</a>", "Unrecognized entity"},
      {"<a>&#X41;</a>", "Bad unicode value"},
      {"<a>&#x4A;</a>", "Bad unicode value"},
      {"<a>&#12a;</a>", "Bad unicode value"},
      {"<a>&#-1;</a>", "Bad unicode value"},
      {"<a>&#x80000000;</a>", "Unicode value too big"},
      {"<a>&#2147483648;</a>", "Unicode value too big"},
      {"<a>&#99999999999999999999;</a>", "Unicode value too big"},
      {"<a>&#xfffffffff;</a>", "Unicode value too big"},
      {"<a>&amp", "End of Data unexpected"},
      {"<a b='&amp", "End of Data unexpected"},
      {"<!DOCTYPE a SYSTEM 's' x><a/>", "Declaration must end with '>'."},
      {"<!DOCTYPE a FOO 's'><a/>", "Only PUBLIC and SYSTEM can be specified here"},
      {"<!DOCTYPE a system 's'><a/>", "Only PUBLIC and SYSTEM can be specified here"},
      {"<a b=1/>", "Attribute value must begin with ''' or '\"'."},
      {"<a b/>", "Attribute name must be followed by '='."},
      {"<a b", "Attribute name must be followed by '='."},
      {"<a", "Missing '>'"},
      {"<a ", "Missing '>'"},
      {"<a/ >", "Bad empty node closing."},
      {"<a><![CDATA[x]]</a>", "Error while reading <[CDATA[...]]>"},
      {"<a><![CDATA[x", "Error while reading <[CDATA[...]]>"},
      {"<a></a", noText},
      {"<a></a x>", noText},
      {"<a>text", noText},
      {"<a>", noText},
      {"<a b='x", "End of Data unexpected"},
      {"<!--x", "End of Data unexpected"},
      {"<!--x--", "End of Data unexpected"},
      {"<?pi x", "End of Data unexpected"},
      {"<?pi x?", "End of Data unexpected"},
      {"<!DOCTYPE a [x", "End of Data unexpected"},
      {"<!DOCTYPE a SYSTEM 'x", "End of Data unexpected"},
      {"<!DOCTYPE", "Must be a name here"},
      {"<", "Must be a name here"},
  };
  for (const Case& c : cases) {
    CRecordingParser parser;
    EXPECT_EQ(ErrorOf([&] { parser.Run(c.input); }), c.message) << "input: " << c.input;
  }
}

TEST(Parser, NestingDepthIsBounded) {
  auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<e>";
    for (int i = 0; i < depth; ++i) text += "</e>";
    return text;
  };
  CRecordingParser parser;
  // Each element adds a start and an end event, hence twice the depth. One level more has to
  // throw.
  EXPECT_EQ(parser.Run(nested(CXMLParser::kMaxDepth)).size(), 2u * CXMLParser::kMaxDepth);
  EXPECT_EQ(ErrorOf([&] { parser.Run(nested(CXMLParser::kMaxDepth + 1)); }), "Elements nested too deeply");
}

TEST(Parser, ReadsThrough1024ByteWindowsAndStopsAfterAShortRead) {
  // The tags take 7 bytes, which makes the document exactly 3000: two full windows and one of 952.
  // That short third read tells the parser the input is over, so there is no fourth request.
  std::string body(3000 - 7, 'x');
  std::string document = "<a>" + body + "</a>";
  ASSERT_EQ(document.size(), 3000u);
  CStringReadStream stream(document);
  CRecordingParser parser;
  parser.Parse(&stream);
  EXPECT_EQ(stream.mRequests, (std::vector<int>{1024, 1024, 1024}));

  // With exactly 2048 bytes both windows come back full, and only a third request, which returns
  // nothing, shows the end.
  std::string exact = "<a>" + std::string(2048 - 7, 'y') + "</a>";
  CStringReadStream exactStream(exact);
  parser.Parse(&exactStream);
  EXPECT_EQ(exactStream.mRequests, (std::vector<int>{1024, 1024, 1024}));

  // A short read ends the input, even if the stream had more to give.
  CStringReadStream shortStream("<a>xy</a>", 5);
  // The parser is left with "<a>xy", an element still open, and must not ask the stream again.
  EXPECT_EQ(ErrorOf([&] { parser.Parse(&shortStream); }), "exception");
  EXPECT_EQ(shortStream.mRequests, (std::vector<int>{1024}));
}

TEST(Parser, ReusableAfterAFailureAndCallbackErrorsPassThrough) {
  CRecordingParser parser;
  EXPECT_EQ(ErrorOf([&] { parser.Run("<a><![CDATA[never closed"); }), "Error while reading <[CDATA[...]]>");
  EXPECT_EQ(parser.Run("<b>t</b>"), (Events{"S:b", "T:t", "E:1"}));
  // An exception thrown in a callback has to leave Parse with its own message, and the parser must
  // accept the next document all the same.
  parser.mOnStart = [] { throw std::runtime_error("from the callback"); };
  EXPECT_EQ(ErrorOf([&] { parser.Run("<b>t</b>"); }), "from the callback");
  parser.mOnStart = nullptr;
  EXPECT_EQ(parser.Run("<c/>"), (Events{"S:c", "E:1"}));
}

TEST(Parser, SecondParseDuringAParseIsRefused) {
  CRecordingParser parser;
  std::string inner;
  parser.mOnStart = [&] {
    CStringReadStream other("<x/>");
    // Calls Parse and not Run, because Run would clear the events and handle numbers of the outer
    // parse. The refusal is caught here, inside the callback, so the outer parse goes on and
    // reports all its events.
    inner = ErrorOf([&] { parser.Parse(&other); });
  };
  EXPECT_EQ(parser.Run("<a><b/></a>"), (Events{"S:a", "S:b", "E:2", "E:1"}));
  EXPECT_EQ(inner, "exception");
}
