// A reader over a text in memory, with the rest of the text at hand.
#pragma once
#include <memory>
#include <string>

#include "CReader.h"
#include "CTokenReader.h"
#include "ErrorText.h"
#include "FakeDocument.h"
#include "MemoryStream.h"

namespace OrvTest {

template <class Reader = TdOrv::CReader>
struct ReaderOver {
  explicit ReaderOver(const std::string& text) : stream(text), reader(&stream, &document) {}
  // The bytes not read yet.
  std::string rest() {
    std::string out;
    for (int c; (c = reader.readByte()) != -1;) out += static_cast<char>(c);
    return out;
  }
  FakeDocument document;
  MemoryStream stream;
  Reader reader;
};

} // namespace OrvTest
