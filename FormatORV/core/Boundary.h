// The boundary rule of public operations: run the body, report any failure
// under the operation's public name and answer a neutral value instead.
#pragma once
#include <exception>
#include <utility>

#include "IDocument.h"

namespace TdOrv {

template <class R, class F>
R guarded(IDocument* document, const char* where, R neutral, F&& body) {
  try {
    return std::forward<F>(body)();
  } catch (const std::exception& error) {
    if (document) document->reportException(where, error);
  } catch (...) {
    if (document) document->reportUnknown(where);
  }
  return neutral;
}

template <class F>
void guardedVoid(IDocument* document, const char* where, F&& body) {
  try {
    std::forward<F>(body)();
  } catch (const std::exception& error) {
    if (document) document->reportException(where, error);
  } catch (...) {
    if (document) document->reportUnknown(where);
  }
}

} // namespace TdOrv
