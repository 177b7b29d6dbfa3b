// A value of a host model file as parsed by nlohmann-json, seen through the
// small reading interface that the host model loader walks (shared with the
// faster reader of SimdJsonValue.h). Objects are nlohmann's maps: members in
// key order, a repeated member holding its last value.
#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "GSTypes.h"

namespace HostKit {

class NlohmannJsonValue {
public:
  NlohmannJsonValue() = default;
  explicit NlohmannJsonValue(const nlohmann::json& value) : mValue(&value) {}

  bool isNull() const { return mValue->is_null(); }
  bool isObject() const { return mValue->is_object(); }
  bool isArray() const { return mValue->is_array(); }
  bool isString() const { return mValue->is_string(); }
  bool isBoolean() const { return mValue->is_boolean(); }
  bool isNumber() const { return mValue->is_number(); }
  bool isInteger() const { return mValue->is_number_integer(); }
  // An integer above the largest Int64 (read as unsigned).
  bool isHugeInteger() const {
    return mValue->is_number_unsigned() && mValue->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX);
  }

  double number() const { return mValue->get<double>(); }
  Int64 integer() const { return mValue->get<Int64>(); }
  bool boolean() const { return mValue->get<bool>(); }
  std::string text() const { return mValue->get<std::string>(); }

  // Entries of an array (members of an object are reached by name).
  size_t size() const { return mValue->size(); }
  NlohmannJsonValue at(size_t i) const { return NlohmannJsonValue((*mValue)[i]); }
  template <typename F>
  void forEachElement(F&& f) const {
    size_t i = 0;
    for (const nlohmann::json& element : *mValue) f(i++, NlohmannJsonValue(element));
  }

  // The member named key (its last value when repeated).
  bool find(const char* key, NlohmannJsonValue& out) const {
    auto found = mValue->find(key);
    if (found == mValue->end()) return false;
    out = NlohmannJsonValue(*found);
    return true;
  }
  // Each member name, repeated ones possibly more than once, in no given order.
  template <typename F>
  void forEachKey(F&& f) const {
    for (auto it = mValue->begin(); it != mValue->end(); ++it) f(it.key());
  }
  // Each member once, in key order, with its last value.
  template <typename F>
  void forEachMember(F&& f) const {
    for (auto it = mValue->begin(); it != mValue->end(); ++it) f(it.key(), NlohmannJsonValue(it.value()));
  }

private:
  const nlohmann::json* mValue = nullptr;
};

} // namespace HostKit
