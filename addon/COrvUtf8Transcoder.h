// Texts between a code page (the host's) and UTF-8 (the documents'), by way of
// UTF-16. Every use in the add-on passes code page 0, the system's ANSI code page.
#pragma once
#include <string>

namespace TdOrv {

class COrvUtf8Transcoder {
public:
  explicit COrvUtf8Transcoder(unsigned codePage = 0) : mCodePage(codePage) {}

  // std::invalid_argument for a null text, std::runtime_error when a step fails.
  std::string toUtf8(const char* inOS) const;
  std::string fromUtf8(const char* inUtf8) const;

private:
  unsigned mCodePage;
};

} // namespace TdOrv
