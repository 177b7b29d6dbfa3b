/*
 * Converts text between two code pages by decoding it to UTF-16 and encoding the result again.
 * Both public methods go through one helper and differ in direction and error text; each refuses a
 * null pointer first, because the helper measures its text with strlen.
 */
#include "COrvUtf8Transcoder.h"

#include <cstring>
#include <stdexcept>

#include "CodePageConversion.h"
#include "TOrvStackArray.h"

namespace TdOrv {
namespace {

// Converts length bytes from one code page to another through UTF-16; failed
// names the error of every step.
std::string transcode(const char* text, unsigned from, unsigned to, const char* failed) {
  std::size_t length = std::strlen(text);
  // The converters answer 0 for empty input as well as for failure, so an empty text must leave
  // here or it would raise an error.
  if (length == 0) return std::string();
  // A null output only measures; the second call then fills a buffer of that size, with one unit
  // spare for the terminator.
  std::size_t wide = VEL::multiByteToUtf16(from, text, length, nullptr, 0);
  if (wide == 0) throw std::runtime_error(failed);
  TOrvStackArray<char16_t> utf16(wide + 1);
  if (VEL::multiByteToUtf16(from, text, length, utf16.data(), wide) == 0) throw std::runtime_error(failed);
  utf16[wide] = 0;
  std::size_t bytes = VEL::utf16ToMultiByte(to, utf16.data(), wide, nullptr, 0);
  if (bytes == 0) throw std::runtime_error(failed);
  TOrvStackArray<char> out(bytes + 1);
  if (VEL::utf16ToMultiByte(to, utf16.data(), wide, out.data(), bytes) == 0) throw std::runtime_error(failed);
  out[bytes] = '\0';
  return std::string(out.data(), bytes);
}

} // namespace

std::string COrvUtf8Transcoder::toUtf8(const char* inOS) const {
  if (inOS == nullptr) throw std::invalid_argument("COrvUtf8Transcoder: inOS is NULL");
  return transcode(inOS, mCodePage, VEL::kUtf8CodePage, "COrvUtf8Transcoder: Can't translate to unicode");
}

std::string COrvUtf8Transcoder::fromUtf8(const char* inUtf8) const {
  if (inUtf8 == nullptr) throw std::invalid_argument("COrvUtf8Transcoder: inUtf8 is NULL");
  return transcode(inUtf8, VEL::kUtf8CodePage, mCodePage, "COrvUtf8Transcoder: Can't translate to OS");
}

} // namespace TdOrv
