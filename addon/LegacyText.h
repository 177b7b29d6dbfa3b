// VEL::LegacyText: the text output of the legacy export. Each fragment is
// formatted whole (always with the C library's "C" number forms, whatever
// locale the host process runs in) and written with every line feed turned
// into a carriage return and a line feed. Output is buffered and handed to a
// sink in large blocks; the first failed block marks the text as failed.
#pragma once
#include <cstddef>
#include <string>

#include "GSTypes.h"

namespace VEL {

class LegacySink {
public:
  virtual ~LegacySink();
  // False when the bytes could not all be written.
  virtual bool write(const char* data, std::size_t size) = 0;
};

// Collects the bytes in memory.
class LegacyStringSink : public LegacySink {
public:
  bool write(const char* data, std::size_t size) override;
  std::string bytes;
};

class LegacyText {
public:
  explicit LegacyText(LegacySink& sink) : mSink(sink) {}
  ~LegacyText() = default;
  LegacyText(const LegacyText&) = delete;
  LegacyText& operator=(const LegacyText&) = delete;

  void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void text(const char* fragment);
  // "%7.6f  %7.6f  %7.6f  "
  void vector(double x, double y, double z);
  // "%d  %d  %d  "
  void triple(Int32 a, Int32 b, Int32 c);
  // "%d  "
  void integer(Int32 value);
  // "%5.1f  " for a value without fractional part, "%7.6f  " otherwise.
  void real(double value);

  // Hands the buffered bytes to the sink; false when any write failed.
  bool flush();
  bool failed() const { return mFailed; }

  // A quoted field's text: a double quote inside it is written as the byte
  // 0x7F followed by the quote, the escape the readers of these formats take.
  static std::string quoted(const char* text);
  // A text that stands alone on its line: carriage returns and line feeds
  // inside it become spaces.
  static std::string oneLine(const char* text);

private:
  void put(const char* data, std::size_t size);

  LegacySink& mSink;
  std::string mBuffer;
  bool mFailed = false;
};

} // namespace VEL
