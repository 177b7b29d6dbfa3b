/*
 * Turns a template's text file into words, numbers, colors and vectors. All reading goes through
 * get(), which serves bytes from a block refilled by fill() and counts lines, with one pushed-back
 * character in front. Each parser reads one character too far and returns it with unget(), so the
 * next call starts exactly at the delimiter. With no file open the reader behaves like an empty
 * file, and numbers missing at the end come back as 0 with a note.
 */
#include "LegacyTemplateReader.h"

#include <cctype>
#include <cmath>

#include "COrvUtf8Transcoder.h"

namespace VEL {
namespace {

constexpr const char* kErrorFile = "-ERRORS.ORV";

// The test for negative values keeps the end mark -1 from being cast to 255 and classified as a
// character.
bool blank(int c) { return c >= 0 && std::isspace(static_cast<unsigned char>(c)) != 0; }
bool digit(int c) { return c >= '0' && c <= '9'; }

} // namespace

LegacyTemplateReader::~LegacyTemplateReader() { close(); }

bool LegacyTemplateReader::open(const std::string& path) {
  close();
#if defined(_WIN32)
  // The C runtime takes the code page's text, as the host gives it.
  mFile = std::fopen(path.c_str(), "rb");
#else
  // The file system takes UTF-8 names.
  mFile = std::fopen(TdOrv::COrvUtf8Transcoder().toUtf8(path.c_str()).c_str(), "rb");
#endif
  mSize = mAt = 0;
  // -2 means that nothing is pushed back; -1 is taken, as get() returns it for the end.
  mPushed = -2;
  mLine = 1;
  return mFile != nullptr;
}

void LegacyTemplateReader::close() {
  if (mFile != nullptr) std::fclose(mFile);
  mFile = nullptr;
}

void LegacyTemplateReader::rewind() {
  if (mFile == nullptr) return;
  std::rewind(mFile);
  // The buffered block must go too, or its unread rest would come before the start of the file.
  mSize = mAt = 0;
  mPushed = -2;
  mLine = 1;
}

bool LegacyTemplateReader::fill() {
  if (mFile == nullptr) return false;
  mSize = std::fread(mBlock, 1, kBlockSize, mFile);
  mAt = 0;
  return mSize > 0;
}

int LegacyTemplateReader::get() {
  int c;
  if (mPushed != -2) {
    c = mPushed;
    mPushed = -2;
  } else {
    if (mAt >= mSize && !fill()) return -1;
    // Through unsigned char a byte 0xFF becomes 255 and cannot be mistaken for the end mark.
    c = static_cast<unsigned char>(mBlock[mAt++]);
  }
  if (c == '\n') ++mLine;
  return c;
}

// There is room for one character only, so a second unget() before a get() overwrites the first.
// The end mark is ignored, because get() reports it again by itself.
void LegacyTemplateReader::unget(int c) {
  if (c < 0) return;
  if (c == '\n') --mLine;
  mPushed = c;
}

void LegacyTemplateReader::skipLine() {
  int c;
  do c = get();
  while (c != '\n' && c != -1);
}

// Returns an empty string for a blank line and at the end alike; carriage returns are dropped
// because the file is opened in binary mode.
std::string LegacyTemplateReader::line() {
  std::string text;
  for (int c = get(); c != '\n' && c != -1; c = get())
    if (c != '\r') text += static_cast<char>(c);
  return text;
}

void LegacyTemplateReader::skipBlanksAndComments() {
  for (;;) {
    int c = get();
    if (blank(c)) continue;
    // A "#" opens a comment only where a new item could begin; inside an unquoted word it is
    // ordinary text.
    if (c == '#') {
      skipLine();
      continue;
    }
    unget(c);
    return;
  }
}

int LegacyTemplateReader::peek() {
  skipBlanksAndComments();
  int c = get();
  unget(c);
  return c;
}

// Stops at the line break, so '\n' means that nothing more stands on this line. Comments are not
// skipped.
int LegacyTemplateReader::peekOnLine() {
  int c = get();
  while (c != '\n' && blank(c)) c = get();
  unget(c);
  return c;
}

int LegacyTemplateReader::peekPastBlanks() {
  int c = get();
  while (blank(c)) c = get();
  unget(c);
  return c;
}

// Moves past blanks and comments as a side effect, so trailing ones do not count as content.
bool LegacyTemplateReader::atEnd() { return peek() == -1; }

std::string LegacyTemplateReader::word() {
  skipBlanksAndComments();
  std::string text;
  int c = get();
  if (c == -1) return text;
  if (c == '"') {
    for (c = get(); c != '"' && c != '\n' && c != -1; c = get()) text += static_cast<char>(c);
    // An unclosed quote ends with its line, and the break is put back so that skipLine() stays on
    // that line.
    if (c == '\n') unget(c);
    return text;
  }
  while (c != -1 && !blank(c)) {
    text += static_cast<char>(c);
    c = get();
  }
  unget(c);
  return text;
}

// Does not search for a digit: other text gives 0 and stays unread, and "12.5" gives 12 and leaves
// ".5".
Int32 LegacyTemplateReader::integer() {
  skipBlanksAndComments();
  int c = get();
  if (c == -1) {
    note("premature EOF");
    return 0;
  }
  bool negative = false;
  if (c == '-') {
    negative = true;
    c = get();
  }
  long long value = 0;
  while (digit(c)) {
    // Further digits are consumed but no longer added, which keeps the sum within 64 bits.
    // "-99999999999" ends as -2147483647.
    if (value < 2147483648LL) value = value * 10 + (c - '0');
    c = get();
  }
  unget(c);
  if (value > 2147483647LL) value = 2147483647LL;
  return static_cast<Int32>(negative ? -value : value);
}

// Unlike integer(), skips any text before the number, across lines if need be.
double LegacyTemplateReader::real(bool* hadDot) {
  skipBlanksAndComments();
  int c = get();
  while (c != -1 && !digit(c) && c != '-' && c != '.') c = get();
  if (hadDot != nullptr) *hadDot = false;
  if (c == -1) {
    note("premature EOF");
    return 0;
  }
  bool negative = false;
  if (c == '-') {
    negative = true;
    c = get();
  }
  double value = 0;
  while (digit(c)) {
    value = value * 10 + (c - '0');
    c = get();
  }
  if (c == '.') {
    if (hadDot != nullptr) *hadDot = true;
    c = get();
    double scale = 0.1;
    for (int counted = 0; digit(c); c = get(), ++counted) {
      // Decimals after the ninth are read past but add nothing.
      if (counted < 9) value += (c - '0') * scale;
      scale *= 0.1;
    }
  }
  if (c == 'e' || c == 'E') {
    c = get();
    bool down = false;
    if (c == '-' || c == '+') {
      down = c == '-';
      c = get();
    }
    int exponent = 0;
    while (digit(c)) {
      // Growth stops once 400 is reached, so the loop below runs at most 3999 times.
      if (exponent < 400) exponent = exponent * 10 + (c - '0');
      c = get();
    }
    for (int i = 0; i < exponent; ++i) value *= down ? 0.1 : 10.0;
  }
  unget(c);
  return negative ? -value : value;
}

double LegacyTemplateReader::bounded(double low, double high) {
  double value = real();
  if (value < low || value > high) {
    note("unwanted value");
    value = value < low ? low : high;
  }
  return value;
}

Int32 LegacyTemplateReader::boundedInteger(Int32 low, Int32 high) {
  Int32 value = integer();
  if (value < low || value > high) {
    note("unwanted value");
    value = value < low ? low : high;
  }
  return value;
}

Int32 LegacyTemplateReader::colorComponent(Int32 low) {
  bool hadDot = false;
  double value = real(&hadDot);
  // A fraction is told from a whole value by its dot: "1.0" gives 255, "1" stays 1 and "0.5" gives
  // 127.
  if (hadDot && value <= 1) value *= 255;
  // Lifts a value just short of a whole number, so 127.9999 becomes 128 when rounded down.
  value += 0.25;
  if (value > 255) value = 255;
  if (value < low) value = low;
  // Rounded down, so that a negative whole value (an ambient of -33) reads as written.
  return static_cast<Int32>(std::floor(value));
}

LegacyColor LegacyTemplateReader::color() {
  LegacyColor c;
  Int32* parts[] = {&c.r, &c.g, &c.b};
  for (Int32* part : parts) {
    *part = colorComponent();
    if (*part < 0) *part = 0;
  }
  return c;
}

LegacyVector LegacyTemplateReader::vector() {
  LegacyVector v;
  v.x = real();
  v.y = real();
  v.z = real();
  return v;
}

bool LegacyTemplateReader::numberFollows() {
  int c = peek();
  return digit(c) || c == '-' || c == '.' || c == '+';
}

void LegacyTemplateReader::note(const char* text) {
  // Mode "w" replaces the file, so only the latest note remains.
  if (std::FILE* file = std::fopen(kErrorFile, "w")) {
    std::fputs(text, file);
    std::fputs("\n", file);
    std::fclose(file);
  }
}

} // namespace VEL
