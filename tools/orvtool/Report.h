// The program's lines on standard error: "orvtool: SUBJECT: TEXT".
#pragma once
#include <string>

namespace orvtool {

void report(const std::string& subject, const std::string& text);
// Without a subject: "orvtool: TEXT".
void report(const std::string& text);

} // namespace orvtool
