// Small pieces of the listings of `orvtool info`: counts of collections,
// numbers and vectors as text and JSON, and one "Label   value" line.
#pragma once
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "COrvR.h"

namespace orvtool {
namespace SummaryText {

template <class I>
int countOf(TdOrv::TOrvObjectMgr<I>* collection) {
  return collection ? collection->getNbObjects() : 0;
}

inline std::string textOf(const char* text) { return text ? text : ""; }

inline std::string vectorText(const TdOrv::COrvVector& v) {
  char text[128];
  std::snprintf(text, sizeof text, "(%g, %g, %g)", v.x, v.y, v.z);
  return text;
}

inline std::string number(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The label padded to 22 columns, the value, a line feed.
inline void line(std::string& out, const std::string& label, const std::string& value) {
  char head[64];
  std::snprintf(head, sizeof head, "%-22s", label.c_str());
  out += head;
  out += value;
  out += '\n';
}

inline nlohmann::ordered_json vectorJson(const TdOrv::COrvVector& v) {
  return nlohmann::ordered_json::array({v.x, v.y, v.z});
}

} // namespace SummaryText
} // namespace orvtool
