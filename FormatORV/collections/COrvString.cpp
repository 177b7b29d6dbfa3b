/*
 * Keeps texts with their language codes in a vector searched from the front, so insertion order
 * decides which text serves as fallback. The current language is read through a pointer on each
 * call, so a change of the pointed-to value takes effect without touching the string.
 */
#include "COrvString.h"

namespace TdOrv {
namespace {
const int kEnglish = 0x656E;
}

// Keeps the address, not the value, so the document must outlive the string.
COrvString::COrvString(IDocument* document)
    : mLanguage(document ? document->languageValue() : &kEnglish) {}

COrvString::COrvString(const COrvString& other) : mEntries(other.mEntries), mLanguage(other.mLanguage) {}

// Unlike the copy constructor, assignment keeps this string's own language pointer.
COrvString& COrvString::operator=(const COrvString& other) {
  mEntries = other.mEntries;
  return *this;
}

int COrvString::languageCode(const char* letters) {
  if (!letters || !letters[0]) return 0;
  // "en" gives 101 * 256 + 110 = 25966, which is 0x656E.
  return static_cast<signed char>(letters[0]) * 256 + static_cast<signed char>(letters[1]);
}

void COrvString::copyFrom(const IOrvString* other) {
  if (other == this) return;
  mEntries.clear();
  // Copying from null leaves the string empty.
  if (!other) return;
  IOrvString* source = const_cast<IOrvString*>(other);
  int n = source->getNbLanguages();
  for (int i = 0; i < n; ++i) {
    int language = source->getLanguage(i);
    const char* text = source->getText(language);
    mEntries.push_back({language, text ? text : ""});
  }
}

const char* COrvString::getText(int language) {
  for (const Entry& e : mEntries)
    if (e.language == language) return e.text.c_str();
  return nullptr;
}

const char* COrvString::getText() {
  if (const char* text = getText(*mLanguage)) return text;
  if (!mEntries.empty()) return mEntries.front().text.c_str();
  return "";
}

void COrvString::setText(int language, const char* text) {
  for (auto it = mEntries.begin(); it != mEntries.end(); ++it)
    if (it->language == language) {
      // A null text removes the entry; returning at once matters because erase invalidates the
      // iterator.
      if (text)
        it->text = text;
      else
        mEntries.erase(it);
      return;
    }
  if (text) mEntries.push_back({language, text});
}

void COrvString::setText(const char* text) { setText(*mLanguage, text); }

int COrvString::getNbLanguages() { return static_cast<int>(mEntries.size()); }

int COrvString::getLanguage(int index) {
  if (index < 0 || index >= getNbLanguages()) return 0;
  return mEntries[static_cast<std::size_t>(index)].language;
}

} // namespace TdOrv
