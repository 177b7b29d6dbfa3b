// The text of the error a piece of code raises, for tables of failure cases.
#pragma once
#include <exception>
#include <string>

namespace OrvTest {

// Runs the body and returns the text of the error it raised ("" if none).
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
