// A reader over a text in memory, with the rest of the text at hand.
#pragma once
#include <memory>
#include <string>

#include "CReader.h"
#include "CTokenReader.h"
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

// Runs the body and returns the text of the runtime error it raised ("" if none).
template <class F>
std::string errorOf(F&& body) {
  try {
    body();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

} // namespace OrvTest
