#include "CXMLParser.h"

#include <cstdint>
#include <cstring>

#include "CXMLCDataStream.h"
#include "OrvRaise.h"

namespace TandrelXML {
namespace {

const char* const kOnlyCommentsAndPIs = "Only comments and processing instructions accepted here";
const char* const kEndOfData = "End of Data unexpected";

// Bytes that end a name. A NUL byte ends it too: names are handed on as
// NUL-terminated strings, so one could not carry it.
struct CNameTerminators {
  bool mIs[256];
  CNameTerminators() : mIs() {
    // The unsigned type keeps the index non-negative.
    for (unsigned char c : {' ', '\t', '\r', '\n', '>', '=', '/', '!', '*', '?', '+', '\0'}) mIs[c] = true;
  }
};
const CNameTerminators kTerminators;

// The end of input, -1, is tested first because it would index in front of the table.
bool IsTerminator(int c) { return c < 0 || kTerminators.mIs[c]; }
bool IsWhitespace(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Appends a code point in the classic UTF-8 form of up to six bytes.
void AppendUtf8(CXMLBuffer& out, uint32_t code) {
  // A zero code adds nothing, since a NUL byte would cut the text short for readers of the C
  // string.
  if (code == 0) return;
  if (code > 0x7FFFFFFF) TdOrv::raiseError("Unicode value too big");
  if (code < 0x80) {
    out.Append(static_cast<char>(code));
    return;
  }
  int continuations;
  unsigned lead;
  if (code < 0x800) {
    continuations = 1, lead = 0xC0;
  } else if (code < 0x10000) {
    continuations = 2, lead = 0xE0;
  } else if (code < 0x200000) {
    continuations = 3, lead = 0xF0;
  } else if (code < 0x4000000) {
    continuations = 4, lead = 0xF8;
  } else {
    continuations = 5, lead = 0xFC;
  }
  char bytes[6];
  // For U+20AC there are two continuation bytes and the lead is 0xE0: 0xE0 | 2 gives E2, then 82
  // and AC follow with six bits each.
  bytes[0] = static_cast<char>(lead | (code >> (6 * continuations)));
  for (int i = 1; i <= continuations; ++i)
    bytes[i] = static_cast<char>(0x80 | ((code >> (6 * (continuations - i))) & 0x3F));
  out.Append(bytes, static_cast<size_t>(continuations + 1));
}

// The value of a character reference's digits; values beyond 31 bits are
// held at 0x80000000 so that they are always "too big".
uint32_t CharacterValue(const char* digits, bool hexadecimal) {
  uint64_t value = 0;
  for (const char* p = digits; *p; ++p) {
    unsigned digit;
    if (*p >= '0' && *p <= '9')
      digit = static_cast<unsigned>(*p - '0');
    else if (hexadecimal && *p >= 'a' && *p <= 'f')
      digit = static_cast<unsigned>(*p - 'a' + 10);
    else
      TdOrv::raiseError("Bad unicode value");
    value = value * (hexadecimal ? 16 : 10) + digit;
    // Holding the value here also keeps the 64-bit product from overflowing, however many digits
    // follow. A held value stays held, as multiplying it exceeds the limit again.
    if (value > 0x7FFFFFFF) value = 0x80000000u;
  }
  return static_cast<uint32_t>(value);
}

} // namespace

CXMLParser::CXMLParser()
    : mCh(-1), mStream(nullptr), mPos(0), mFill(0), mBase(0), mFailedAt(-1), mEnd(false), mBusy(false), mData(mWindow), mWindow() {}

CXMLParser::~CXMLParser() {}

// ---- Default callbacks

void CXMLParser::OnComment(const char*) {}

bool CXMLParser::OnProcessingInstruction(const char*, const char*) { return true; }

void CXMLParser::OnDocType(const char*, const char*, const char*, const char*) {}

// Collects the section piece by piece and reports it as ordinary text in one call. An override may
// read less, because ParseCData drains the rest.
void CXMLParser::OnCData(CXMLReadStream* stream) {
  mText.Clear();
  char chunk[2048];
  for (;;) {
    int count = stream->Read(chunk, sizeof chunk);
    if (count > 0) mText.Append(chunk, static_cast<size_t>(count));
    // A short count means the section is done. One of exactly 2048 bytes takes a second read,
    // which returns 0.
    if (count < static_cast<int>(sizeof chunk)) break;
  }
  OnText(mText.CStr());
}

bool CXMLParser::OnEntity(char*) { return false; }

// ---- Input

int CXMLParser::Refill() {
  mBase += mFill;
  mPos = mFill = 0;
  mData = mWindow;
  if (mEnd || !mStream) return -1;
  int count = mStream->Read(mWindow, sizeof mWindow);
  if (count < static_cast<int>(sizeof mWindow)) mEnd = true;
  if (count <= 0) return -1;
  if (count > static_cast<int>(sizeof mWindow)) count = sizeof mWindow;
  mFill = count;
  mPos = 1;
  return mWindow[0];
}

void CXMLParser::MakeLarge() {
  // Room behind the piece, so that bytes lent from it can be read past their end.
  if (mLarge.size() < static_cast<size_t>(kLargeRead + CXMLReadStream::kLendPadding))
    mLarge.resize(kLargeRead + CXMLReadStream::kLendPadding);
}

void CXMLParser::MoveToLarge() {
  MakeLarge();
  const int rest = mFill - mPos;
  std::memmove(mLarge.data(), mData + mPos, static_cast<size_t>(rest));
  mBase += mPos;
  mPos = 0;
  mFill = rest;
  mData = mLarge.data();
}

int CXMLParser::RefillLarge() {
  mBase += mFill;
  mPos = mFill = 0;
  mData = mWindow;
  if (mEnd || !mStream) return -1;
  MakeLarge();
  int count = mStream->Read(mLarge.data(), kLargeRead);
  if (count < kLargeRead) mEnd = true;
  if (count <= 0) return -1;
  if (count > kLargeRead) count = kLargeRead;
  mData = mLarge.data();
  mFill = count;
  mPos = 1;
  return mData[0];
}

void CXMLParser::Reset() {
  mBusy = false;
  mStream = nullptr;
  mPos = mFill = 0;
  mData = mWindow;
  mEnd = false;
  mCh = -1;
  mOpen.clear();
  mName.Reset();
  mText.Reset();
  mLiteral.Reset();
}

void CXMLParser::SkipWhitespace() {
  while (IsWhitespace(mCh)) {
    // The rest of the run straight from the window.
    while (mPos < mFill && IsWhitespace(mData[mPos])) ++mPos;
    mCh = NextChar();
  }
}

void CXMLParser::ReadName() {
  if (IsTerminator(mCh)) TdOrv::raiseError("Must be a name here");
  mName.Clear();
  for (;;) {
    mName.Append(static_cast<char>(mCh));
    int start = mPos;
    while (mPos < mFill && !kTerminators.mIs[mData[mPos]]) ++mPos;
    mName.Append(mData + start, static_cast<size_t>(mPos - start));
    mCh = NextChar();
    if (IsTerminator(mCh)) return;
  }
}

// ---- Document

void CXMLParser::Parse(CXMLReadStream* stream) {
  if (mBusy) TdOrv::raiseError(nullptr);
  mBusy = true;
  mStream = stream;
  mPos = mFill = 0;
  mData = mWindow;
  mBase = 0;
  mFailedAt = -1;
  mEnd = false;
  try {
    ParseDocument();
  } catch (...) {
    mFailedAt = mBase + (mPos > 0 ? mPos - 1 : 0);
    Reset();
    throw;
  }
  Reset();
}

void CXMLParser::ParseDocument() {
  mCh = NextChar();
  // A UTF-8 byte order mark may open the document.
  if (mCh == 0xEF) {
    if (NextChar() != 0xBB || NextChar() != 0xBF) TdOrv::raiseError("XML file must begin with <");
    mCh = NextChar();
  }
  SkipWhitespace();
  if (mCh != '<') TdOrv::raiseError("XML file must begin with <");
  for (;;) {
    mCh = NextChar();
    if (mCh == '?') {
      if (!ParseProcessingInstruction()) return;
    } else if (mCh == '!') {
      ParseMarkup();
    } else {
      break;
    }
    SkipWhitespace();
    if (mCh != '<') TdOrv::raiseError("XML root must begin with '<'");
  }
  ParseElement();
  for (;;) {
    SkipWhitespace();
    if (mCh < 0) return;
    if (mCh != '<') TdOrv::raiseError(kOnlyCommentsAndPIs);
    mCh = NextChar();
    if (mCh == '?') {
      if (!ParseProcessingInstruction()) return;
    } else if (mCh == '!') {
      mCh = NextChar();
      if (mCh != '-') TdOrv::raiseError(kOnlyCommentsAndPIs);
      ParseComment();
    } else {
      TdOrv::raiseError(kOnlyCommentsAndPIs);
    }
  }
}

bool CXMLParser::ParseProcessingInstruction() {
  mCh = NextChar();
  ReadName();
  SkipWhitespace();
  mText.Clear();
  for (;;) {
    if (mCh < 0) TdOrv::raiseError(kEndOfData);
    if (mCh == '?') {
      mCh = NextChar();
      if (mCh == '>') break;
      mText.Append('?');
      continue;
    }
    mText.Append(static_cast<char>(mCh));
    mCh = NextChar();
  }
  if (!OnProcessingInstruction(mName.CStr(), mText.CStr())) return false;
  mCh = NextChar();
  SkipWhitespace();
  return true;
}

void CXMLParser::ParseMarkup() {
  mCh = NextChar();
  if (mCh == '-')
    ParseComment();
  else if (mCh == '[')
    ParseCData();
  else
    ParseDocType();
}

void CXMLParser::ParseComment() {
  mCh = NextChar();
  if (mCh != '-') TdOrv::raiseError("Comment must begin with '<!--'");
  mText.Clear();
  int dashes = 0;  // held back: they may start the closing "-->"
  for (;;) {
    mCh = NextChar();
    if (mCh < 0) TdOrv::raiseError(kEndOfData);
    if (mCh == '-') {
      // At most two dashes are held. A third goes into the text, so "--->" ends the comment with
      // one dash as content.
      if (dashes < 2)
        ++dashes;
      else
        mText.Append('-');
    } else if (mCh == '>' && dashes == 2) {
      break;
    } else {
      // The held dashes did not close the comment, so they are restored before this byte: "a--b"
      // is kept whole.
      for (; dashes > 0; --dashes) mText.Append('-');
      mText.Append(static_cast<char>(mCh));
    }
  }
  OnComment(mText.CStr());
  mCh = NextChar();
  SkipWhitespace();
}

void CXMLParser::ParseCData() {
  for (const char* p = "CDATA["; *p; ++p)
    if (NextChar() != static_cast<unsigned char>(*p)) TdOrv::raiseError("Must be CDATA here");
  // From here the stream moves mPos itself and mCh is out of date until NextChar is called below.
  CXMLCDataStream stream(*this);
  OnCData(&stream);
  // The callback may stop early; the remainder is skipped so that parsing resumes after "]]>".
  stream.Drain();
  if (!stream.IsClosed()) TdOrv::raiseError("Error while reading <[CDATA[...]]>");
  mCh = NextChar();
  SkipWhitespace();
}

void CXMLParser::ReadLiteral(CXMLBuffer& out) {
  SkipWhitespace();
  if (mCh != '\'' && mCh != '"') TdOrv::raiseError("Literal must start with ' or \".");
  // The literal ends at the same kind of quote that opened it, so the other kind may appear
  // inside.
  int quote = mCh;
  out.Clear();
  for (mCh = NextChar(); mCh != quote; mCh = NextChar()) {
    if (mCh < 0) TdOrv::raiseError(kEndOfData);
    out.Append(static_cast<char>(mCh));
  }
  mCh = NextChar();
  SkipWhitespace();
}

void CXMLParser::ParseDocType() {
  ReadName();
  if (!mName.Equals("DOCTYPE")) TdOrv::raiseError("Only !DOCTYPE is recognized.");
  SkipWhitespace();
  ReadName();
  // Copied with its NUL, because reading PUBLIC or SYSTEM reuses mName.
  std::vector<char> name(mName.CStr(), mName.CStr() + mName.Size() + 1);
  SkipWhitespace();
  bool hasPublic = false;
  bool hasSystem = false;
  std::vector<char> publicId;
  // A declaration may also end right after its name.
  if (mCh != '[' && mCh != '>') {
    ReadName();
    if (mName.Equals("PUBLIC")) {
      ReadLiteral(mLiteral);
      // Copied too, because the system literal that must follow is read into mLiteral.
      publicId.assign(mLiteral.CStr(), mLiteral.CStr() + mLiteral.Size() + 1);
      hasPublic = true;
    } else if (!mName.Equals("SYSTEM")) {
      TdOrv::raiseError("Only PUBLIC and SYSTEM can be specified here");
    }
    ReadLiteral(mLiteral);
    hasSystem = true;
  }
  mText.Clear();
  if (mCh == '[') {
    for (mCh = NextChar(); mCh != ']'; mCh = NextChar()) {
      if (mCh < 0) TdOrv::raiseError(kEndOfData);
      mText.Append(static_cast<char>(mCh));
    }
    mCh = NextChar();
    SkipWhitespace();
  }
  if (mCh != '>') TdOrv::raiseError("Declaration must end with '>'.");
  // For `a SYSTEM "b" [c]` the callback receives "a", null, "b" and "c". A missing identifier is
  // null, but a missing bracket part is an empty string.
  OnDocType(name.data(), hasPublic ? publicId.data() : nullptr, hasSystem ? mLiteral.CStr() : nullptr,
            mText.CStr());
  mCh = NextChar();
  SkipWhitespace();
}

// ---- Elements

void CXMLParser::ParseElement() {
  mOpen.clear();
  StartElement();
  // An empty root such as "<a/>" pushes no handle, so the loop is not entered. Otherwise it runs
  // until the root's handle is popped.
  while (!mOpen.empty()) {
    // Drops blanks in front of text, so literal blanks between tags are not reported through
    // OnText.
    SkipWhitespace();
    if (mCh != '<') {
      ParseText();
      continue;
    }
    mCh = NextChar();
    if (mCh == '/') {
      // The end tag's name is not compared with the start tag's.
      mCh = NextChar();
      ReadName();
      SkipWhitespace();
      if (mCh != '>') TdOrv::raiseError(nullptr);
      // Closes the innermost open element, giving OnEndElement the handle that OnStartElement
      // returned for it.
      void* handle = mOpen.back();
      mOpen.pop_back();
      OnEndElement(handle);
      mCh = NextChar();
      SkipWhitespace();
    } else if (mCh == '[') {
      ParseCData();
    } else if (mCh == '!') {
      ParseMarkup();
    } else {
      StartElement();
    }
  }
}

void CXMLParser::StartElement() {
  // Tested before anything is reported, so mOpen never exceeds kMaxDepth. An empty element at the
  // limit is refused as well.
  if (mOpen.size() >= static_cast<size_t>(kMaxDepth)) TdOrv::raiseError("Elements nested too deeply");
  ReadName();
  // Called before the attributes are read, because ParseAttribute overwrites mName.
  void* handle = OnStartElement(mName.CStr());
  SkipWhitespace();
  while (mCh != '/' && mCh != '>' && mCh >= 0) ParseAttribute();
  if (mCh == '/') {
    mCh = NextChar();
    if (mCh != '>') TdOrv::raiseError("Bad empty node closing.");
    // An empty element ends at once and is never put on mOpen.
    OnEndElement(handle);
    mCh = NextChar();
    SkipWhitespace();
    return;
  }
  if (mCh != '>') TdOrv::raiseError("Missing '>'");
  mOpen.push_back(handle);
  mCh = NextChar();
}

void CXMLParser::ParseAttribute() {
  ReadName();
  SkipWhitespace();
  if (mCh != '=') TdOrv::raiseError("Attribute name must be followed by '='.");
  mCh = NextChar();
  SkipWhitespace();
  if (mCh != '\'' && mCh != '"') TdOrv::raiseError("Attribute value must begin with ''' or '\"'.");
  const int quote = mCh;
  mText.Clear();
  mCh = NextChar();
  while (mCh != quote) {
    if (mCh < 0) TdOrv::raiseError(kEndOfData);
    if (mCh == '&') {
      ReadEntity(mText);
      continue;
    }
    mText.Append(static_cast<char>(mCh));
    int start = mPos;
    while (mPos < mFill && mData[mPos] != quote && mData[mPos] != '&') ++mPos;
    mText.Append(mData + start, static_cast<size_t>(mPos - start));
    mCh = NextChar();
  }
  mCh = NextChar();
  SkipWhitespace();
  OnAttribute(mName.CStr(), mText.CStr());
}

void CXMLParser::ParseText() {
  mText.Clear();
  while (mCh != '<') {
    if (mCh < 0) TdOrv::raiseError(nullptr);
    if (mCh == '&') {
      ReadEntity(mText);
      continue;
    }
    mText.Append(static_cast<char>(mCh));
    int start = mPos;
    while (mPos < mFill && mData[mPos] != '<' && mData[mPos] != '&') ++mPos;
    mText.Append(mData + start, static_cast<size_t>(mPos - start));
    mCh = NextChar();
  }
  OnText(mText.CStr());
}

void CXMLParser::ReadEntity(CXMLBuffer& out) {
  char name[256];
  int length = 0;
  for (;;) {
    mCh = NextChar();
    if (mCh < 0) TdOrv::raiseError(kEndOfData);
    if (mCh == ';') break;
    // 255 bytes and the NUL fill the array exactly.
    if (length == 255) TdOrv::raiseError("Entity too big");
    name[length++] = static_cast<char>(mCh);
  }
  name[length] = 0;
  // Moves past ';' before decoding, so the early returns below also leave mCh where the callers
  // expect it.
  mCh = NextChar();

  if (name[0] == '#') {
    bool hexadecimal = name[1] == 'x';
    // "&#x41;" skips "#x" and reads 41 as hexadecimal, giving 'A'; "&#65;" skips only "#" and
    // gives the same.
    AppendUtf8(out, CharacterValue(name + (hexadecimal ? 2 : 1), hexadecimal));
    return;
  }
  static const struct {
    const char* mName;
    char mByte;
  } kNamed[] = {{"lt", '<'}, {"amp", '&'}, {"gt", '>'}, {"apos", '\''}, {"quot", '"'}};
  for (const auto& entity : kNamed) {
    if (std::strcmp(name, entity.mName) == 0) {
      out.Append(entity.mByte);
      return;
    }
  }
  // The callback gets the name in a writable array and puts the replacement text in the same
  // place.
  bool accepted = OnEntity(name);
  // Guarantees an end for strlen even if the callback filled the whole array. An accepted but
  // empty replacement still counts as unrecognized.
  name[255] = 0;
  if (!accepted || !name[0]) TdOrv::raiseError("Unrecognized entity");
  out.Append(name, std::strlen(name));
}

} // namespace TandrelXML
