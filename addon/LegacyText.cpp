/*
 * Formats numbers and text into a memory buffer that goes to a sink in large blocks. The number
 * methods go through printf, which formats under a scoped "C" locale and gives the finished
 * characters to put; put expands line feeds and calls flush once the buffer reaches the block
 * size. Destruction does not flush, so the caller has to call flush after the last fragment or the
 * tail is lost. A failure sticks: nothing resets mFailed, and later output is dropped.
 */
#include "LegacyText.h"

#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

namespace VEL {
namespace {

constexpr std::size_t kBlock = 1 << 16;

#ifdef _WIN32
// Numbers are written with the "C" locale so that a decimal comma of the
// host's locale never reaches a file: this thread's numeric part is set to
// "C" for the scope, then put back.
class CNumbers {
public:
  // Comes before any setlocale call, which would otherwise change the locale of the whole process.
  // The call returns the thread's former mode, or -1 on failure.
  CNumbers() : mMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    if (current != nullptr && std::strcmp(current, "C") != 0) {
      // Copied at once, because the next setlocale call may overwrite the string. An empty
      // mPrevious means that nothing was changed.
      mPrevious = current;
      std::setlocale(LC_NUMERIC, "C");
    }
  }
  ~CNumbers() {
    // The locale goes back while the thread still has its own; only then is the mode restored.
    if (!mPrevious.empty()) std::setlocale(LC_NUMERIC, mPrevious.c_str());
    if (mMode != -1) _configthreadlocale(mMode);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

private:
  int mMode;
  std::string mPrevious;
};
#else
// The "C" locale, made once; numbers are written with it so that a decimal
// comma of the host's locale never reaches a file.
locale_t cLocale() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return locale;
}

class CNumbers {
public:
  // uselocale affects the calling thread only and returns the locale it replaces. Zero means no
  // switch took place, and the destructor then does nothing.
  CNumbers() : mPrevious(cLocale() != static_cast<locale_t>(0) ? uselocale(cLocale()) : static_cast<locale_t>(0)) {}
  ~CNumbers() {
    if (mPrevious != static_cast<locale_t>(0)) uselocale(mPrevious);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

private:
  locale_t mPrevious;
};
#endif

} // namespace

LegacySink::~LegacySink() = default;

bool LegacyStringSink::write(const char* data, std::size_t size) {
  bytes.append(data, size);
  return true;
}

void LegacyText::printf(const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up args, so a second pass for long text needs its own copy.
  va_copy(again, args);
  int n;
  {
    CNumbers numbers;
    n = std::vsnprintf(small, sizeof small, format, args);
  }
  va_end(args);
  if (n < 0) {
    va_end(again);
    mFailed = true;
    return;
  }
  // n leaves out the terminating zero: 511 characters still fit in small, while 512 take the
  // second pass with a 513-byte buffer.
  if (static_cast<std::size_t>(n) < sizeof small) {
    va_end(again);
    put(small, static_cast<std::size_t>(n));
    return;
  }
  std::vector<char> large(static_cast<std::size_t>(n) + 1);
  {
    CNumbers numbers;
    std::vsnprintf(large.data(), large.size(), format, again);
  }
  va_end(again);
  put(large.data(), static_cast<std::size_t>(n));
}

void LegacyText::text(const char* fragment) {
  if (fragment == nullptr) return;
  std::size_t n = 0;
  while (fragment[n] != '\0') ++n;
  put(fragment, n);
}

void LegacyText::vector(double x, double y, double z) { printf("%7.6f  %7.6f  %7.6f  ", x, y, z); }

void LegacyText::triple(Int32 a, Int32 b, Int32 c) { printf("%d  %d  %d  ", a, b, c); }

void LegacyText::integer(Int32 value) { printf("%d  ", value); }

void LegacyText::real(double value) {
  // 3.0 gives "  3.0  " and 0.25 gives "0.250000  ". Infinity equals its own truncation, so
  // isfinite is what sends it to the second form.
  if (std::isfinite(value) && value == std::trunc(value)) printf("%5.1f  ", value);
  else printf("%7.6f  ", value);
}

void LegacyText::put(const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') mBuffer += '\r';
    mBuffer += data[i];
  }
  // Tested after the whole fragment, so a block may exceed kBlock but does not split a fragment.
  if (mBuffer.size() >= kBlock) flush();
}

bool LegacyText::flush() {
  if (!mBuffer.empty()) {
    if (!mFailed && !mSink.write(mBuffer.data(), mBuffer.size())) mFailed = true;
    // Cleared after a failure too, so that the buffer does not grow through the rest of a failed
    // export.
    mBuffer.clear();
  }
  return !mFailed;
}

std::string LegacyText::quoted(const char* text) {
  std::string out;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
    if (*c == '"') out += '\x7F';
    out += *c;
  }
  return out;
}

std::string LegacyText::oneLine(const char* text) {
  std::string out = text != nullptr ? text : "";
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

} // namespace VEL
