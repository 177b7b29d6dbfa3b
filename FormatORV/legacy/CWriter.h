// Writer of the legacy text form: numbers, colours and vectors, each value
// followed by one space, so that consecutive values need no separator.
#pragma once
#include "OrvTypes.h"

namespace TdOrv {

class COrvStream;
class IDocument;
class ITable;

class CWriter {
public:
  CWriter(COrvStream* stream, IDocument* document);
  CWriter(const CWriter&) = delete;
  CWriter& operator=(const CWriter&) = delete;

  // Each operation returns the number of bytes written.
  virtual int writeBool(bool value);                          // "Y " or "N "
  virtual int writeTable(ITable* table, bool withCount);      // [count] values, then a space
  virtual int writeString(const char* text);                  // the bytes as they are
  virtual int writeInt(int value);                            // digits and a space
  virtual int writeDouble(double value);                      // see formatDouble
  virtual int writeSignedColor(const COrvColor* color);      // red, green, blue as signed bytes
  virtual int writeColor(const COrvColor* color);            // red, green, blue as unsigned bytes
  virtual int writeVector(const COrvVector* vector);         // x y z, or x z y for legacy axes
  virtual ~CWriter();

  // The text writeDouble produces for a value, written into `out` (at least
  // kDoubleTextSize bytes, not terminated); returns its length.
  static int formatDouble(double value, char* out);
  // The text writeInt produces.
  static int formatInt(int value, char* out);
  static constexpr int kDoubleTextSize = 64;
  // The text writeVector produces (at most 3 * kDoubleTextSize bytes).
  int formatVector(const COrvVector* vector, char* out) const;
  // The bytes as they are (several values formatted at once).
  int writeBytes(const char* bytes, int size) { return put(bytes, size); }

  COrvStream* stream() const { return mStream; }
  IDocument* document() const { return mDocument; }

private:
  int put(const char* bytes, int size);

  COrvStream* mStream;
  IDocument* mDocument;
};

} // namespace TdOrv
