// The legacy export's reader of template files (an options file or a
// database): a file read in blocks with one byte of push-back and a line
// counter. Blanks (the C library's white space) and comments ("#" to the end
// of the line) are skipped between values. Out-of-range values and a file
// that ends where a value is due are noted in the error file "-ERRORS.ORV"
// of the process's current folder, which keeps the last message only.
#pragma once
#include <cstdio>
#include <string>

#include "GSTypes.h"
#include "LegacyScene.h"

namespace VEL {

class LegacyTemplateReader {
public:
  static constexpr std::size_t kBlockSize = 30000;

  LegacyTemplateReader() = default;
  ~LegacyTemplateReader();
  LegacyTemplateReader(const LegacyTemplateReader&) = delete;
  LegacyTemplateReader& operator=(const LegacyTemplateReader&) = delete;

  // Opens the file read-only, bytes as they are; false when it cannot be opened.
  bool open(const std::string& path);
  bool isOpen() const { return mFile != nullptr; }
  void close();
  void rewind();

  // The next byte, or -1 at the end; unget puts one byte back.
  int get();
  void unget(int c);
  // The next byte after blanks and comments without taking it; -1 at the end.
  int peek();
  // The next byte after blanks (not comments) on the current line, without
  // taking it; '\n' at a line end, -1 at the end.
  int peekOnLine();
  // The next byte after blanks (comments included), without taking it.
  int peekPastBlanks();
  void skipBlanksAndComments();
  // Takes everything up to and including the next line feed.
  void skipLine();
  // The rest of the current line without its line end.
  std::string line();
  bool atEnd();
  Int32 lineNumber() const { return mLine; }

  // A double-quoted string (quotes removed) or the characters up to the next
  // blank; empty at the end of the file.
  std::string word();
  Int32 integer();
  // hadDot: whether the number was written with a ".".
  double real(bool* hadDot = nullptr);
  double bounded(double low, double high);
  Int32 boundedInteger(Int32 low, Int32 high);
  // A real; 0 to 1 written with a "." is taken as a fraction of 255; then
  // truncated after adding 0.25, at most 255, at least low.
  Int32 colorComponent(Int32 low = -2147483647);
  // Three components, a negative one taken as 0.
  LegacyColor color();
  LegacyVector vector();
  // Whether the next value (after blanks and comments) starts a number.
  bool numberFollows();

  // Writes text as the error file's only message.
  static void note(const char* text);

private:
  bool fill();

  std::FILE* mFile = nullptr;
  char mBlock[kBlockSize];
  std::size_t mSize = 0, mAt = 0;
  int mPushed = -2;  // -2: nothing pushed back
  Int32 mLine = 1;
};

} // namespace VEL
