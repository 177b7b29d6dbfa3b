// Streams, a provider and helpers shared by the XML toolkit tests.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <random>

#include "CXMLParser.h"
#include "CXMLReadStream.h"
#include "Diagnostics.h"
#include "TandrelXML.h"

namespace XmlTest {

// Collects written bytes; can be told to write short once `failAfter` bytes
// have been written.
class CStringWriteStream : public TandrelXML::XIXMLWriteStream {
public:
  int Write(const void* bytes, int length) override {
    ++mCalls;
    int accepted = length;
    if (mFailAfter >= 0) accepted = std::max(0, std::min(length, mFailAfter - static_cast<int>(mText.size())));
    mText.append(static_cast<const char*>(bytes), static_cast<size_t>(accepted));
    return accepted;
  }
  std::string mText;
  int mFailAfter = -1;
  int mCalls = 0;
};

// Delivers a text; records the length of every request.
class CStringReadStream : public TandrelXML::CXMLReadStream {
public:
  explicit CStringReadStream(std::string text, size_t shortAt = std::string::npos)
      : mText(std::move(text)), mShortAt(shortAt) {}
  int Read(void* buffer, int length) override {
    mRequests.push_back(length);
    size_t end = std::min(mText.size(), mPos + static_cast<size_t>(length));
    // A short read in the middle: the reader must take it as the end.
    if (mShortAt != std::string::npos && mPos < mShortAt && end > mShortAt) end = mShortAt;
    size_t count = end - mPos;
    std::memcpy(buffer, mText.data() + mPos, count);
    mPos = end;
    return static_cast<int>(count);
  }
  std::string mText;
  size_t mPos = 0;
  size_t mShortAt;
  std::vector<int> mRequests;
};

// A CDATA provider writing a fixed content; counts lives and clones.
class CTextProvider : public TandrelXML::XIXMLData::IXMLCData {
public:
  explicit CTextProvider(std::string content, int* alive = nullptr, bool succeed = true)
      : mContent(std::move(content)), mAlive(alive), mSucceed(succeed) {
    if (mAlive) ++*mAlive;
  }
  ~CTextProvider() override {
    if (mAlive) --*mAlive;
  }
  bool Write(TandrelXML::XIXMLWriteStream* stream, int indent) override {
    mLastIndent = indent;
    stream->Write(mContent.data(), static_cast<int>(mContent.size()));
    return mSucceed;
  }
  IXMLCData* Clone() override { return mCloneable ? new CTextProvider(mContent, mAlive, mSucceed) : nullptr; }
  void Delete() override { delete this; }

  std::string mContent;
  int* mAlive;
  bool mSucceed;
  bool mCloneable = true;
  int mLastIndent = -1;
};

// Records diagnostics of the calling thread while it lives.
class CRecordingSink : public TdOrv::IDiagnosticSink {
public:
  CRecordingSink() : mScope(this) {}
  void report(int level, const char* text) override {
    mLevels.push_back(level);
    mTexts.push_back(text);
  }
  std::vector<int> mLevels;
  std::vector<std::string> mTexts;

private:
  TdOrv::CScopedDiagnosticSink mScope;
};

// The text of the std::exception that `body` throws, or "<no exception>".
inline std::string ErrorOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "<no exception>";
}

inline std::string WriteElement(TandrelXML::XIXMLElement* element) {
  CStringWriteStream stream;
  element->Write(&stream);
  return stream.mText;
}

// Records elements, attributes and text as "S:name", "A:name=value", "T:text"
// and "E"; each test's parser adds how it reads CDATA sections.
class CElementEventParser : public TandrelXML::CXMLParser {
public:
  std::vector<std::string> mEvents;
  using TandrelXML::CXMLParser::Offset;

protected:
  void* OnStartElement(const char* name) override {
    mEvents.push_back(std::string("S:") + name);
    return nullptr;
  }
  void OnAttribute(const char* name, const char* value) override {
    mEvents.push_back(std::string("A:") + name + "=" + value);
  }
  void OnText(const char* text) override { mEvents.push_back(std::string("T:") + text); }
  void OnEndElement(void*) override { mEvents.push_back("E"); }
};

// `size` random letters of `letters` (seeded), never holding "]]>".
inline std::string sectionContent(std::size_t size, const char* letters, unsigned seed) {
  std::mt19937 random(seed);
  std::string content;
  const std::size_t kinds = std::char_traits<char>::length(letters);
  while (content.size() < size) {
    char c = letters[random() % kinds];
    if (c == '>' && content.size() >= 2 && content.compare(content.size() - 2, 2, "]]") == 0) continue;
    content += c;
  }
  return content;
}

} // namespace XmlTest
