// Gathers the text of many small values (the lines of a geometry section) and
// hands it to a CWriter in large pieces: one stream call per few kilobytes
// instead of one per value. What is gathered goes out when the batch is full,
// when flushed and when the batch ends (also when a failure unwinds it), so
// the stream receives exactly the bytes, in the order, of one call per value.
#pragma once
#include <cstring>

#include "CWriter.h"

namespace TdOrv {

class CTextBatch {
public:
  static constexpr int kSize = 16384;
  // Room a caller may fill through reserve() at a time.
  static constexpr int kMaxPiece = 1024;

  explicit CTextBatch(CWriter& writer) : mWriter(writer) {}
  ~CTextBatch() {
    try {
      flush();
    } catch (...) {
    }
  }
  CTextBatch(const CTextBatch&) = delete;
  CTextBatch& operator=(const CTextBatch&) = delete;

  // Room for up to kMaxPiece bytes; commit() what was used.
  char* reserve() {
    if (mUsed > kSize - kMaxPiece) flush();
    return mText + mUsed;
  }
  void commit(int length) { mUsed += length; }

  void append(const char* bytes, int length) {
    char* at = reserve();
    std::memcpy(at, bytes, static_cast<std::size_t>(length));
    commit(length);
  }
  void appendInt(int value) { commit(CWriter::formatInt(value, reserve())); }
  void appendDouble(double value) { commit(CWriter::formatDouble(value, reserve())); }
  void appendVector(const COrvVector* vector) { commit(mWriter.formatVector(vector, reserve())); }

  void flush() {
    if (mUsed == 0) return;
    int used = mUsed;
    mUsed = 0;
    mWriter.writeBytes(mText, used);
  }

private:
  CWriter& mWriter;
  int mUsed = 0;
  char mText[kSize];
};

} // namespace TdOrv
