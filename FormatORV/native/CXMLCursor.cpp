/*
 * Stores typed values in an XML element and reads them back: a value becomes a child element with
 * text or attributes, while labels and single identifiers become attributes of the element itself.
 * On the way out numbers pass through CFormatted, on the way in through scanOne, which tries a
 * quick reader before sscanf; both work in the "C" locale whatever the thread uses. Records such
 * as times, places and triangles open a second cursor on their child and reuse the scalar methods.
 * Lookups go through find(), which uses a child index when the cursor has one; methods that add or
 * remove children drop that index first. Missing required content raises, while the bool-returning
 * find methods answer false for it.
 */
#include "CXMLCursor.h"

#include <clocale>
#include <cfloat>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <locale.h>
#include <string>
#include <utility>

#include "COrvPlace.h"
#include "CXMLChildIndex.h"
#include "COrvString.h"
#include "COrvTime.h"
#include "OrvRaise.h"
#include "OrvTreeOps.h"

namespace TdOrv {

using TandrelXML::XIXMLAttribute;
using TandrelXML::XIXMLElement;
using TandrelXML::XMLKey;

namespace {

// Switches the calling thread to the "C" locale for one formatting or scan.
#if defined(_WIN32)
// The C runtime has no uselocale: the thread gets a locale of its own and its
// numeric part is set to "C" for the scope, then put back.
class CNumericLocale {
public:
  // The thread gets its own locale before setlocale is called; otherwise the switch to "C" would
  // reach the other threads of the process too.
  CNumericLocale() : mMode(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    if (current && std::strcmp(current, "C") != 0) {
      // Copied before the next call, because setlocale may reuse the storage of the name it
      // returned.
      mPrevious = current;
      std::setlocale(LC_NUMERIC, "C");
    }
  }
  // The steps run in reverse: the numeric part is put back while the thread still has its own
  // locale. With the mode restored first, setlocale could act on the locale of the whole process.
  ~CNumericLocale() {
    if (!mPrevious.empty()) std::setlocale(LC_NUMERIC, mPrevious.c_str());
    if (mMode != -1) _configthreadlocale(mMode);
  }
  // A copy would put the locale back a second time, possibly after another scope had changed it.
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
  // The per-thread setting found on entry; -1 means the call failed and there is nothing to
  // restore.
  int mMode;
  // Name of the former numeric locale; empty when it was already "C", so that the destructor
  // leaves it alone.
  std::string mPrevious;
};
#else
class CNumericLocale {
public:
  CNumericLocale() : mPrevious(nullptr) {
    // Created on first use and kept for the life of the process, so a scope costs two uselocale
    // calls. When it cannot be created, the thread's locale stays as it is.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    if (cLocale) mPrevious = uselocale(cLocale);
  }
  ~CNumericLocale() {
    // A thread without a locale of its own gets LC_GLOBAL_LOCALE back, which is not null; null
    // therefore means that no switch took place.
    if (mPrevious) uselocale(mPrevious);
  }
  CNumericLocale(const CNumericLocale&) = delete;
  CNumericLocale& operator=(const CNumericLocale&) = delete;

private:
  locale_t mPrevious;
};
#endif

// A formatted value of fewer than 2048 bytes; a longer one is a plain error without text.
class CFormatted {
public:
  // The format is argument 2 for the attribute, because the hidden object pointer of a member
  // function counts as argument 1.
  CFormatted(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    va_list args;
    va_start(args, format);
    int length;
    {
      // The inner block ends the locale switch right after the formatting, before an error can be
      // raised.
      CNumericLocale locale;
      length = std::vsnprintf(mText, sizeof mText, format, args);
    }
    va_end(args);
    // vsnprintf returns the length the full text needs, even when it had to cut it, so a length of
    // 2048 or more reveals a truncated text.
    if (length < 0 || length >= static_cast<int>(sizeof mText)) raiseError(nullptr);
  }
  const char* text() const { return mText; }

private:
  // The longest text formatted here is a matrix line: a double takes up to 317 characters with
  // "%lf" (sign, 309 digits, point, 6 decimals), so four with their separators need at most 4 *
  // 317 + 6 = 1274.
  char mText[2048];
};

// The texts the writer produces ("-12", "0.500000", after optional white
// space and with nothing after them) are read directly, to the value scanf
// gives them (scanf converts with the C library's strtod, which rounds
// correctly); any other text goes to scanf itself.
const char* plainNumberStart(const char* text, bool fraction, std::size_t maxDigits) {
  while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r') ++text;
  // The sign belongs to the returned text, the white space does not; callers look at the first
  // character to find the sign.
  const char* start = text;
  if (*text == '-') ++text;
  const char* digits = text;
  while (*text >= '0' && *text <= '9') ++text;
  // A digit is required before the point, so "-" and ".5" are left to scanf. The limit counts the
  // digits before the point and not the decimals.
  if (text == digits || static_cast<std::size_t>(text - digits) > maxDigits) return nullptr;
  if (fraction && *text == '.') {
    const char* decimals = ++text;
    while (*text >= '0' && *text <= '9') ++text;
    // "5." has no decimals and is left to scanf as well.
    if (text == decimals) return nullptr;
  }
  // Anything after the number, even a blank, makes the text not plain.
  return *text == 0 ? start : nullptr;
}

// Returns false, with the value untouched, when the text is not plain; scanOne then uses sscanf.
// The limit of 400 leaves room for the 309 integer digits of the largest double written with
// "%lf".
bool scanPlain(const char* text, double* value) {
#if !defined(_WIN32)
  static locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
#endif
  const char* start = plainNumberStart(text, true, 400);
  if (!start) return false;
  // At most 15 digits make an integer that a double holds exactly, and a
  // power of ten up to 10^22 is exact too: their quotient, rounded once, is
  // the correctly rounded value of the text, which is what the conversion
  // gives. Longer texts go to the conversion itself.
  static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  // The sign is kept apart from the digits and applied at the end, so "-0.000000" gives negative
  // zero, as strtod does.
  const bool negative = *start == '-';
  unsigned long long digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (const char* p = negative ? start + 1 : start; *p; ++p) {
    if (*p == '.') {
      point = true;
      continue;
    }
    // Leading zeros and decimals count as digits too. After the break the digits gathered are
    // incomplete and must not be used; the branch below converts the whole text again from its
    // start.
    if (++count > 15) break;
    digits = digits * 10 + static_cast<unsigned>(*p - '0');
    if (point) ++decimals;
  }
  if (count > 15 || decimals > 22) {
#if defined(_WIN32)
    CNumericLocale locale;
    *value = std::strtod(start, nullptr);
#else
    if (!cLocale) return false;
    *value = strtod_l(start, nullptr, cLocale);
#endif
    return true;
  }
  // For "-12.250000" the loop leaves digits = 12250000 and decimals = 6; the quotient is 12.25 and
  // the sign makes it -12.25.
  const double magnitude = static_cast<double>(digits) / kPowers[decimals];
  *value = negative ? -magnitude : magnitude;
  return true;
}

// Takes an optional minus and one to nine digits. "2147483647" has ten digits and goes to sscanf
// although it fits an int, and so does "12.5", from which "%d" takes 12.
template <class T>
bool scanPlainInteger(const char* text, T* value) {
  // Nine digits fit every int without overflow.
  const char* start = plainNumberStart(text, false, 9);
  if (!start) return false;
  const bool negative = *start == '-';
  // The largest magnitude is 999999999, which also fits a long of 32 bits.
  long magnitude = 0;
  for (const char* p = negative ? start + 1 : start; *p; ++p) magnitude = magnitude * 10 + (*p - '0');
  *value = static_cast<T>(negative ? -magnitude : magnitude);
  return true;
}

// scanOne picks the overload by the type of its value pointer, so the format handed to it must
// name that same type: "%d" for int, "%ld" for long, "%lf" for double.
bool scanPlain(const char* text, int* value) { return scanPlainInteger(text, value); }
bool scanPlain(const char* text, long* value) { return scanPlainInteger(text, value); }

// Scans one item from a required text.
template <class T>
void scanOne(const char* text, const char* format, T* value) {
  // Both a missing text and a value that GetValue gives as null end here.
  if (!text) raiseNullPointer(nullptr);
  if (scanPlain(text, value)) return;
  int converted;
  {
    CNumericLocale locale;
    converted = std::sscanf(text, format, value);
  }
  // sscanf stops after the number, so "12abc" is accepted as 12. An empty text or one that starts
  // with no number converts nothing and raises.
  if (converted != 1) raiseError(nullptr);
}

// Hands its argument back so that a lookup can be checked inside an expression. Callers use the
// element unchecked afterwards, so they rely on raiseNullPointer not returning.
XIXMLElement* requireElement(XIXMLElement* element) {
  if (!element) raiseNullPointer(nullptr);
  return element;
}

// Accepts the null of a failed lookup, which is why callers pass the result of find() straight in.
// An element without text raises in the same way as a missing element.
const char* requireText(XIXMLElement* element) {
  const char* text = CXMLCursor::textOf(requireElement(element));
  if (!text) raiseNullPointer(nullptr);
  return text;
}

// The first attribute with the name, found by comparing the names: an
// element has few attributes, and the key table is not consulted (nor grown
// by names the element does not have).
XIXMLAttribute* attributeNamed(XIXMLElement* element, const char* name) {
  for (XIXMLAttribute* attribute = element->GetFirstAttribute(); attribute; attribute = attribute->GetNext()) {
    const char* own = attribute->GetName();
    if (own && std::strcmp(own, name) == 0) return attribute;
  }
  return nullptr;
}

// A missing attribute raises here; the value itself is passed on as it comes, and scanOne and
// scanUUID check it for null.
const char* attributeValue(XIXMLElement* element, const char* name) {
  XIXMLAttribute* attribute = attributeNamed(element, name);
  if (!attribute) raiseNullPointer(nullptr);
  return attribute->GetValue();
}

void addFormattedAttribute(XIXMLElement* element, const char* name, const CFormatted& value) {
  element->AddAttribute(element->GetKey(name), value.text());
}

// Gives a new element its text.
XIXMLElement* addTextElement(XIXMLElement* element, const char* text) {
  element->AddData(text);
  return element;
}

int scanIntElement(XIXMLElement* element) {
  int value = 0;
  scanOne(requireText(element), "%d", &value);
  return value;
}

double scanDoubleAttribute(XIXMLElement* element, const char* name) {
  double value = 0;
  scanOne(attributeValue(element, name), "%lf", &value);
  return value;
}

// Reads two forms: attributes R, G and B, or children Red, Green and Blue with the number as text.
// The presence of R alone chooses the form, after which the other two parts must follow the same
// form.
COrvColor scanColor(XIXMLElement* element) {
  long red = 0, green = 0, blue = 0;
  if (attributeNamed(element, "R")) {
    scanOne(attributeValue(element, "R"), "%ld", &red);
    scanOne(attributeValue(element, "G"), "%ld", &green);
    scanOne(attributeValue(element, "B"), "%ld", &blue);
  } else {
    red = scanIntElement(findChild(element, "Red"));
    green = scanIntElement(findChild(element, "Green"));
    blue = scanIntElement(findChild(element, "Blue"));
  }
  // Values outside 0 to 255 wrap instead of raising: 300 becomes 44 and -1 becomes 255. The fourth
  // component is not read from the document and is set to 0.
  return COrvColor(static_cast<std::uint8_t>(red & 0xFF), static_cast<std::uint8_t>(green & 0xFF),
                   static_cast<std::uint8_t>(blue & 0xFF), 0);
}

// A double narrowed to single precision; beyond the float range it becomes
// the infinity of its sign instead of an undefined conversion.
float toFloat(double value) {
  if (value > FLT_MAX) return HUGE_VALF;
  if (value < -FLT_MAX) return -HUGE_VALF;
  // Not-a-number fails both comparisons above and stays not-a-number through the cast.
  return static_cast<float>(value);
}

// Accepts both letter cases. The terminating zero is not a digit and raises, which is what stops
// scanUUID at the end of a short text.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  raiseError("Invalid hex value");
}

} // namespace

// The element is required, but the document may be null: vectors are then written and read without
// a change of axes.
CXMLCursor::CXMLCursor(IDocument* document, XIXMLElement* element) : mDocument(document), mElement(element) {
  requireElement(element);
}

const XMLKey& CXMLCursor::key(const char* name) const { return mElement->GetKey(name); }

// ---- structure ----------------------------------------------------------------

XIXMLElement* CXMLCursor::add(const char* name) {
  // The index lists the children as they were when it was made, so it has to go before a child is
  // added; later lookups walk the child list. This drops the hold of this cursor only, and other
  // cursors sharing the index keep it.
  mIndex.reset();
  return addChild(mElement, name);
}

XIXMLElement* CXMLCursor::replace(const char* name) {
  mIndex.reset();
  return replaceChild(mElement, name);
}

XIXMLElement* CXMLCursor::getOrCreate(const char* name) {
  // Dropped even when the child turns out to exist, since the call does not tell which case
  // occurred.
  mIndex.reset();
  return getOrCreateChild(mElement, name);
}

// Makes a second cursor on the same element and leaves this one without an index. It pays off when
// many names are looked up. A lookup moves a position stored in the index, so cursors that share
// an index must not be used from two threads at once.
CXMLCursor CXMLCursor::indexed() const {
  CXMLCursor cursor(mDocument, mElement);
  cursor.mIndex = std::make_shared<const CXMLChildIndex>(mElement);
  return cursor;
}

// Both ways give the first child with the name, or null.
XIXMLElement* CXMLCursor::find(const char* name) const {
  return mIndex ? mIndex->find(name) : findChild(mElement, name);
}

XIXMLElement* CXMLCursor::require(const char* name) const { return requireElement(find(name)); }

bool CXMLCursor::removeFirst(const char* name) {
  // The index holds pointers to the children; kept past this point, it could return the deleted
  // element.
  mIndex.reset();
  return deleteFirstChild(mElement, name);
}

void CXMLCursor::removeAll(const char* name) {
  mIndex.reset();
  deleteChildren(mElement, name);
}

// Goes to the element directly, as the index covers children and not attributes.
XIXMLAttribute* CXMLCursor::findAttribute(const char* name) const { return attributeNamed(mElement, name); }

XIXMLAttribute* CXMLCursor::requireAttribute(const char* name) const {
  XIXMLAttribute* attribute = findAttribute(name);
  if (!attribute) raiseNullPointer(nullptr);
  return attribute;
}

// ---- booleans, numbers, texts -------------------------------------------------

XIXMLElement* CXMLCursor::putBool(const char* name, bool value) { return value ? add(name) : nullptr; }

XIXMLElement* CXMLCursor::putInt(const char* name, int value) {
  const CFormatted text("%d", value);
  return addTextElement(add(name), text.text());
}

int CXMLCursor::getInt(const char* name) const { return scanIntElement(find(name)); }

// False means that the child is absent, and the value then keeps what the caller put in it, such
// as a default. A child that is present but has no readable number raises.
bool CXMLCursor::findInt(const char* name, int& value) const {
  XIXMLElement* element = find(name);
  if (!element) return false;
  value = scanIntElement(element);
  return true;
}

// "%lf" keeps six decimals, so one third reads back as 0.333333 and 0.0000001 as zero.
XIXMLElement* CXMLCursor::putDouble(const char* name, double value) {
  const CFormatted text("%lf", value);
  return addTextElement(add(name), text.text());
}

double CXMLCursor::getDouble(const char* name) const {
  double value = 0;
  scanOne(requireText(find(name)), "%lf", &value);
  return value;
}

bool CXMLCursor::findDouble(const char* name, double& value) const {
  XIXMLElement* element = find(name);
  if (!element) return false;
  scanOne(requireText(element), "%lf", &value);
  return true;
}

XIXMLElement* CXMLCursor::putText(const char* name, const char* text) {
  return addTextElement(add(name), text ? text : "");
}

const char* CXMLCursor::getText(const char* name) const { return requireText(find(name)); }

// Forgives an element without text, but a missing element still raises.
const char* CXMLCursor::getTextOrEmpty(const char* name) const {
  const char* text = textOf(require(name));
  return text ? text : "";
}

bool CXMLCursor::findText(const char* name, const char*& text) const {
  XIXMLElement* element = find(name);
  if (!element) return false;
  text = requireText(element);
  return true;
}

const char* CXMLCursor::textOf(XIXMLElement* element) { return elementText(element); }

// ---- strings ------------------------------------------------------------------

XIXMLElement* CXMLCursor::putString(const char* name, const char* text) {
  XIXMLElement* element = add(name);
  element->AddAttribute(element->GetKey("en"), text ? text : "");
  return element;
}

const char* CXMLCursor::getString(const char* name) const { return attributeValue(require(name), "en"); }

// A child that is present must have the "en" attribute; without it the call raises instead of
// returning false.
bool CXMLCursor::findString(const char* name, const char*& text) const {
  XIXMLElement* element = find(name);
  if (!element) return false;
  text = attributeValue(element, "en");
  return true;
}

int CXMLCursor::languageOf(const char* name) { return COrvString::languageCode(name); }

void CXMLCursor::languageLetters(int language, char (&letters)[3]) {
  // The inverse of languageOf, which takes both letters as signed bytes.
  letters[1] = static_cast<char>(language & 0xFF);
  // Example: 25966 has the low byte 110 ('n'), and (25966 - 110) >> 8 is 101 ('e'), giving "en".
  // If the second letter is negative as a signed byte, subtracting it gives back what it had taken
  // from the upper part.
  letters[0] = static_cast<char>((language - static_cast<signed char>(letters[1])) >> 8);
  letters[2] = 0;
  // A language that is not two letters would give an attribute name that
  // cannot be read back (or none at all).
  if (!letters[0] || !letters[1] || languageOf(letters) != language)
    raiseFormatted("Invalid language code (%d)", language);
}

// Writes one attribute per language, named by the two letters of its code. A language whose text
// is null is written as an empty text, so the language itself is kept.
XIXMLElement* CXMLCursor::putStrings(const char* name, IOrvString& string) {
  XIXMLElement* element = add(name);
  int count = string.getNbLanguages();
  for (int i = 0; i < count; ++i) {
    int language = string.getLanguage(i);
    char letters[3];
    languageLetters(language, letters);
    const char* text = string.getText(language);
    element->AddAttribute(element->GetKey(letters), text ? text : "");
  }
  return element;
}

void CXMLCursor::getStrings(const char* name, IOrvString& string) const {
  XIXMLElement* element = require(name);
  // The texts are gathered in a local string and copied at the end, so an attribute that raises
  // leaves the caller's string as it was.
  COrvString read;
  for (XIXMLAttribute* attribute = element->GetFirstAttribute(); attribute; attribute = attribute->GetNext())
    read.setText(languageOf(attribute->GetName()), attribute->GetValue());
  string.copyFrom(&read);
}

bool CXMLCursor::findStrings(const char* name, IOrvString& string) const {
  if (!has(name)) return false;
  getStrings(name, string);
  return true;
}

// ---- labels and identifiers ---------------------------------------------------

void CXMLCursor::putLabel(const char* name, int value, const OrvLabel* table) {
  // The label becomes an attribute of the cursor's own element, not of a child, and is read back
  // from there by getLabel.
  mElement->AddAttribute(key(name), labelOf(table, value));
}

int CXMLCursor::getLabel(const char* name, const OrvLabel* table) const {
  return valueOfLabel(table, requireAttribute(name)->GetValue());
}

// Writes the bytes in memory order, high digit first: the byte 0xA7 becomes "A7". scanUUID fills
// them in the same order, so the two must change together. The 33 characters are two for each of
// 16 bytes plus the terminator.
void CXMLCursor::formatUUID(const COrvUUID& id, char (&text)[33]) {
  static const char kDigits[] = "0123456789ABCDEF";
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&id);
  for (std::size_t i = 0; i < sizeof id; ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 0x0F];
  }
  text[32] = 0;
}

COrvUUID CXMLCursor::scanUUID(const char* text) {
  if (!text) raiseNullPointer(nullptr);
  COrvUUID id;
  unsigned char* bytes = reinterpret_cast<unsigned char*>(&id);
  // Digit by digit, so that a short text stops at its terminator.
  for (std::size_t i = 0; i < sizeof id; ++i) {
    int high = hexDigit(text[2 * i]);
    int low = hexDigit(text[2 * i + 1]);
    // "A7" gives 10 * 16 + 7 = 167. Characters after the 32nd digit are not looked at.
    bytes[i] = static_cast<unsigned char>(high * 16 + low);
  }
  return id;
}

void CXMLCursor::putUUID(const char* name, const COrvUUID& id) {
  char text[33];
  formatUUID(id, text);
  mElement->AddAttribute(key(name), text);
}

COrvUUID CXMLCursor::getUUID(const char* name) const { return scanUUID(requireAttribute(name)->GetValue()); }

// An absent attribute gives false and leaves the identifier alone; a present one that is malformed
// raises.
bool CXMLCursor::findUUID(const char* name, COrvUUID& id) const {
  XIXMLAttribute* attribute = findAttribute(name);
  if (!attribute) return false;
  id = scanUUID(attribute->GetValue());
  return true;
}

// Unlike the other put methods that make a child, this one replaces a former child of the name.
// The identifiers become repeated "UUID" attributes of one element, in list order; an empty list
// leaves an element without attributes, which getUUIDList reads as empty.
XIXMLElement* CXMLCursor::putUUIDList(const char* name, const std::vector<COrvUUID>& ids) {
  XIXMLElement* element = replace(name);
  const XMLKey& uuid = element->GetKey("UUID");
  for (const COrvUUID& id : ids) {
    char text[33];
    formatUUID(id, text);
    element->AddAttribute(uuid, text);
  }
  return element;
}

std::vector<COrvUUID> CXMLCursor::getUUIDList(const char* name) const {
  XIXMLElement* element = require(name);
  std::vector<COrvUUID> ids;
  XIXMLAttribute* attribute = element->FindAttribute(element->GetKey("UUID"));
  // GetNext moves to the next attribute whatever its name, so from the first "UUID" on the element
  // must carry nothing but identifiers.
  for (; attribute; attribute = attribute->GetNext()) ids.push_back(scanUUID(attribute->GetValue()));
  return ids;
}

// ---- colours and vectors ------------------------------------------------------

XIXMLElement* CXMLCursor::putColor(const char* name, const COrvColor& color) {
  // Writes the attribute form that scanColor tries first. The fourth component of the colour is
  // not stored.
  XIXMLElement* element = add(name);
  addFormattedAttribute(element, "R", CFormatted("%ld", static_cast<long>(color.red)));
  addFormattedAttribute(element, "G", CFormatted("%ld", static_cast<long>(color.green)));
  addFormattedAttribute(element, "B", CFormatted("%ld", static_cast<long>(color.blue)));
  return element;
}

COrvColor CXMLCursor::getColor(const char* name) const { return scanColor(require(name)); }

bool CXMLCursor::findColor(const char* name, COrvColor& color) const {
  XIXMLElement* element = find(name);
  if (!element) return false;
  color = scanColor(element);
  return true;
}

XIXMLElement* CXMLCursor::putVector(const char* name, const COrvVector& vector) {
  double y = vector.y, z = vector.z;
  // With legacy axes (1, 2, 3) is written as X=1, Y=3, Z=2. The swap works on local copies, so the
  // caller's vector keeps its order.
  if (mDocument && mDocument->legacyAxes()) std::swap(y, z);
  XIXMLElement* element = add(name);
  addFormattedAttribute(element, "X", CFormatted("%lf", vector.x));
  addFormattedAttribute(element, "Y", CFormatted("%lf", y));
  addFormattedAttribute(element, "Z", CFormatted("%lf", z));
  return element;
}

COrvVector CXMLCursor::getVector(const char* name) const {
  COrvVector vector{};
  if (!findVector(name, vector)) raiseNullPointer(nullptr);
  return vector;
}

// False stands for a missing child only; a child lacking X, Y or Z raises, and the vector is
// assigned after the three have been read.
bool CXMLCursor::findVector(const char* name, COrvVector& vector) const {
  XIXMLElement* element = find(name);
  if (!element) return false;
  vector = vectorOf(element);
  return true;
}

COrvColor CXMLCursor::colorOf(XIXMLElement* element) const { return scanColor(requireElement(element)); }

COrvVector CXMLCursor::vectorOf(XIXMLElement* element) const {
  COrvVector read;
  read.x = scanDoubleAttribute(requireElement(element), "X");
  read.y = scanDoubleAttribute(element, "Y");
  read.z = scanDoubleAttribute(element, "Z");
  // Done once the three parts are read, so that the document converts a complete vector from the
  // file's axes.
  if (mDocument) mDocument->convertRead(&read);
  return read;
}

// Written as it is, without the axis swap of putVector, so no document is needed to read it back
// in vector2DOf.
XIXMLElement* CXMLCursor::putVector2D(const char* name, const COrvVector2D& vector) {
  XIXMLElement* element = add(name);
  addFormattedAttribute(element, "X", CFormatted("%lf", vector.x));
  addFormattedAttribute(element, "Y", CFormatted("%lf", vector.y));
  return element;
}

COrvVector2D CXMLCursor::getVector2D(const char* name) const { return vector2DOf(require(name)); }

COrvVector2D CXMLCursor::vector2DOf(XIXMLElement* element) {
  requireElement(element);
  COrvVector2D vector;
  vector.x = scanDoubleAttribute(element, "X");
  vector.y = scanDoubleAttribute(element, "Y");
  return vector;
}

XIXMLElement* CXMLCursor::putTriangle(const char* name, const COrvVector (&points)[3]) {
  CXMLCursor triangle = at(add(name));
  triangle.putVector("Pt.0", points[0]);
  triangle.putVector("Pt.1", points[1]);
  triangle.putVector("Pt.2", points[2]);
  return triangle.element();
}

void CXMLCursor::getTriangle(const char* name, COrvVector (&points)[3]) const {
  CXMLCursor triangle = at(require(name));
  COrvVector read[3];
  read[2] = triangle.getVector("Pt.2");
  read[1] = triangle.getVector("Pt.1");
  read[0] = triangle.getVector("Pt.0");
  // Copied after the three points have been read, so a missing point raises with the caller's
  // array unchanged.
  for (int i = 0; i < 3; ++i) points[i] = read[i];
}

// ---- composite records --------------------------------------------------------

XIXMLElement* CXMLCursor::putMatrix(const char* name, const COrvMatrix& matrix) {
  XIXMLElement* element = add(name);
  for (int row = 0; row < 4; ++row) {
    // The sixteen values lie row after row: row 2 starts at m[8].
    const double* m = matrix.m + 4 * row;
    XIXMLElement* line = addChild(element, "Line");
    addFormattedAttribute(line, "Index", CFormatted("%d", row));
    line->AddData(CFormatted("%lf, %lf, %lf, %lf", m[0], m[1], m[2], m[3]).text());
  }
  return element;
}

// Takes the first four "Line" children in the order they stand; the "Index" attribute is not
// consulted, so the order of the lines carries the meaning. Further lines are ignored.
COrvMatrix CXMLCursor::getMatrix(const char* name) const {
  XIXMLElement* element = require(name);
  COrvMatrix matrix;
  XIXMLElement* line = findChild(element, "Line");
  // With fewer than four lines, line becomes null and requireText raises before the step to the
  // next one could use it.
  for (int row = 0; row < 4; ++row, line = line->GetNextSameName()) {
    const char* text = requireText(line);
    double* m = matrix.m + 4 * row;
    int converted;
    {
      CNumericLocale locale;
      // The "C" locale matters here because a decimal comma would clash with the separators. A
      // comma must follow its number directly, while white space after it is optional.
      converted = std::sscanf(text, "%lf, %lf, %lf, %lf", &m[0], &m[1], &m[2], &m[3]);
    }
    if (converted != 4) raiseAssertion(nullptr);
  }
  return matrix;
}

XIXMLElement* CXMLCursor::putTime(const char* name, const COrvTime& time) {
  CXMLCursor date = at(add(name));
  date.putInt("Month", time.getMonth());
  date.putInt("Day", time.getDay());
  date.putInt("Hour", time.getHour());
  date.putInt("Minute", time.getMinute());
  date.putInt("Year", time.getYear());
  return date.element();
}

void CXMLCursor::getTime(const char* name, COrvTime& time) const {
  CXMLCursor date = at(require(name));
  int month = date.getInt("Month");
  int day = date.getInt("Day");
  int hour = date.getInt("Hour");
  int minute = date.getInt("Minute");
  // "Year" is optional: without it the time keeps the year it already has.
  int year = time.getYear();
  date.findInt("Year", year);
  // The setters run after the reads, so a missing or unreadable part raises before the time has
  // been touched.
  time.setMonth(month);
  time.setDay(day);
  time.setHour(hour);
  time.setMinute(minute);
  time.setYear(year);
}

XIXMLElement* CXMLCursor::putPlace(const char* name, const COrvPlace& place) {
  CXMLCursor where = at(add(name));
  where.putInt("Longitude", place.getLongitude());
  where.putInt("Latitude", place.getLatitude());
  where.putInt("TimeZone", place.getTimeZone());
  where.putBool("Daylight", place.getDaylight());
  return where.element();
}

void CXMLCursor::getPlace(const char* name, COrvPlace& place) const {
  CXMLCursor where = at(require(name));
  int longitude = where.getInt("Longitude");
  int latitude = where.getInt("Latitude");
  int timeZone = where.getInt("TimeZone");
  // As in getTime, the required numbers are read first, so a failure among them leaves the place
  // unchanged.
  place.setLongitude(longitude);
  place.setLatitude(latitude);
  place.setTimeZone(timeZone);
  place.setDaylight(where.getBool("Daylight"));
}

XIXMLElement* CXMLCursor::putFloats(const char* name, const float* values, int count) {
  // A null pointer is accepted together with a count of zero, which writes an empty list with
  // Length 0.
  if (count < 0 || (count > 0 && !values)) raiseNullPointer(nullptr);
  CXMLCursor list = at(add(name));
  addFormattedAttribute(list.element(), "Length", CFormatted("%ld", static_cast<long>(count)));
  // The values go through putDouble and so keep six decimals: 0.0000001 is stored as 0.000000.
  for (int i = 0; i < count; ++i) list.putDouble("Float", values[i]);
  return list.element();
}

std::vector<float> CXMLCursor::getFloats(const char* name) const {
  XIXMLElement* element = require(name);
  long length = 0;
  scanOne(attributeValue(element, "Length"), "%ld", &length);
  if (length < 0) raiseFormatted("Invalid float list length (%ld)", length);
  // The values are collected as they are found, never allocated from the
  // length read, so a damaged length fails on the missing items instead.
  std::vector<float> values;
  XIXMLElement* item = findChild(element, "Float");
  // A Length of 3 with two "Float" children makes item null on the third pass, where requireText
  // raises. Items beyond Length are ignored, and a Length of 0 gives an empty result without
  // touching item.
  for (long i = 0; i < length; ++i, item = item->GetNextSameName()) {
    double value = 0;
    scanOne(requireText(item), "%lf", &value);
    values.push_back(toFloat(value));
  }
  return values;
}

} // namespace TdOrv
