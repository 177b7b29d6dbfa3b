// A value of a host model file as parsed by simdjson's DOM parser, seen through
// the reading interface that the host model loader walks (the same as
// NlohmannJsonValue.h's). simdjson keeps an object's members in file order,
// repeated ones included; this view gives them as nlohmann's maps do: a
// repeated member holds its last value, members in key order where order shows.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "GSTypes.h"

namespace HostKit {

class SimdJsonValue {
public:
  SimdJsonValue() = default;
  explicit SimdJsonValue(simdjson::dom::element value) : mValue(value) {}

  bool isNull() const { return mValue.is_null(); }
  bool isObject() const { return type() == Type::OBJECT; }
  bool isArray() const { return type() == Type::ARRAY; }
  bool isString() const { return type() == Type::STRING; }
  bool isBoolean() const { return type() == Type::BOOL; }
  bool isNumber() const {
    Type t = type();
    return t == Type::INT64 || t == Type::UINT64 || t == Type::DOUBLE;
  }
  // simdjson reads an integer as signed when it fits, else as unsigned.
  bool isInteger() const {
    Type t = type();
    return t == Type::INT64 || t == Type::UINT64;
  }
  bool isHugeInteger() const {
    return type() == Type::UINT64 &&
           mValue.get_uint64().value_unsafe() > static_cast<std::uint64_t>(INT64_MAX);
  }

  double number() const {
    switch (type()) {
    case Type::INT64: return static_cast<double>(mValue.get_int64().value_unsafe());
    case Type::UINT64: return static_cast<double>(mValue.get_uint64().value_unsafe());
    default: return mValue.get_double().value_unsafe();
    }
  }
  Int64 integer() const {
    if (type() == Type::UINT64) return static_cast<Int64>(mValue.get_uint64().value_unsafe());
    return mValue.get_int64().value_unsafe();
  }
  bool boolean() const { return mValue.get_bool().value_unsafe(); }
  std::string text() const { return std::string(mValue.get_string().value_unsafe()); }

  // Entries of an array (members of an object are reached by name).
  size_t size() const {
    simdjson::dom::array list = array();
    size_t n = list.size();
    // simdjson's count stops at 0xFFFFFF; longer arrays are counted.
    if (n == 0xFFFFFF) {
      n = 0;
      for (auto element : list) (void)element, ++n;
    }
    return n;
  }
  SimdJsonValue at(size_t i) const { return SimdJsonValue(array().at(i).value_unsafe()); }
  template <typename F>
  void forEachElement(F&& f) const {
    size_t i = 0;
    for (simdjson::dom::element element : array()) f(i++, SimdJsonValue(element));
  }

  bool find(const char* key, SimdJsonValue& out) const {
    std::string_view name(key);
    bool found = false;
    for (simdjson::dom::key_value_pair member : object())
      if (member.key == name) {
        out = SimdJsonValue(member.value);
        found = true;
      }
    return found;
  }
  template <typename F>
  void forEachKey(F&& f) const {
    for (simdjson::dom::key_value_pair member : object()) f(member.key);
  }
  template <typename F>
  void forEachMember(F&& f) const {
    std::vector<std::pair<std::string_view, simdjson::dom::element>> members;
    for (simdjson::dom::key_value_pair member : object()) members.emplace_back(member.key, member.value);
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < members.size(); ++i)
      if (i + 1 == members.size() || members[i + 1].first != members[i].first)
        f(std::string(members[i].first), SimdJsonValue(members[i].second));
  }

private:
  using Type = simdjson::dom::element_type;
  Type type() const { return mValue.type(); }
  simdjson::dom::object object() const { return mValue.get_object().value_unsafe(); }
  simdjson::dom::array array() const { return mValue.get_array().value_unsafe(); }

  simdjson::dom::element mValue;
};

} // namespace HostKit
