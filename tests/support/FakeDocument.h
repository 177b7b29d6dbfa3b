// A small IDocument for the legacy and utility suites: records messages and
// progress, exchanges y and z like a document of a legacy-axes client, and can
// cancel from a given progress call on.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CGeometryDBIO.h"
#include "IDocument.h"

namespace OrvTest {

class FakeDocument : public TdOrv::IDocument {
public:
  TdOrv::COrvMgr* mgr() override { return nullptr; }
  void message(const char* text) override { messages.emplace_back(text ? text : ""); }
  void reportException(const char* where, const std::exception& error) override {
    messages.push_back(std::string("Exception in ") + where + " : " + error.what());
  }
  void reportUnknown(const char* where) override { messages.push_back(std::string("Unknown exception in ") + where); }
  void progress(int value, int max) override {
    progressCalls.emplace_back(value, max);
    if (cancelAtCall > 0 && static_cast<int>(progressCalls.size()) >= cancelAtCall)
      throw std::runtime_error("Operation cancelled");
  }
  // Exchanges y and z when the client's axis order and the data's differ.
  void convertRead(TdOrv::COrvVector* v) override {
    if (legacy != readingLegacy) std::swap(v->y, v->z);
    ++conversions;
  }
  void convertLegacy(TdOrv::COrvVector* v) override {
    if (!legacy) std::swap(v->y, v->z);
  }
  bool legacyAxes() const override { return legacy; }
  bool readingLegacyData() const override { return readingLegacy; }
  const int* languageValue() const override { return &language; }
  TdOrv::COrvExtStorage* extStorage() override { return storage; }
  int materialCount() override { return materials; }
  TdOrv::CGeometryPlace geometry() override { return place; }

  bool has(const std::string& text) const {
    for (const std::string& m : messages)
      if (m == text) return true;
    return false;
  }
  int count(const std::string& text) const {
    int n = 0;
    for (const std::string& m : messages) n += m == text;
    return n;
  }

  bool legacy = false;
  bool readingLegacy = false;
  int language = 0x656E;
  TdOrv::COrvExtStorage* storage = nullptr;
  int materials = 0;
  int cancelAtCall = 0;
  int conversions = 0;
  TdOrv::CGeometryPlace place;
  std::vector<std::string> messages;
  std::vector<std::pair<int, int>> progressCalls;
};

} // namespace OrvTest
