/*
 * Formats each diagnostic as a single line on standard error, apart from the results on standard
 * output.
 */
#include "Report.h"

#include <cstdio>

namespace orvtool {

void report(const std::string& subject, const std::string& text) {
  std::fprintf(stderr, "orvtool: %s: %s\n", subject.c_str(), text.c_str());
}

void report(const std::string& text) { std::fprintf(stderr, "orvtool: %s\n", text.c_str()); }

} // namespace orvtool
