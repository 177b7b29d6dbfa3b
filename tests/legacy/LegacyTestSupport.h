// Reading legacy scenes through a document, as a client does: an options file
// in a memory stream whose secondary streams are given by name.
#pragma once
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "COrvMgr.h"
#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

namespace OrvTest {

inline std::string legacyFixture(const std::string& name) {
  std::ifstream in(std::string(ORV_TEST_DATA) + "/legacy/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

inline const char* const kDefaultGroup = "F092CFC9DFD311D88A90000D933587A4";

inline bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// New entities get random identifiers: each quoted identifier other than the
// default light group becomes "ID-n", numbered by first appearance, so that
// equal identifiers stay equal and distinct ones distinct.
inline std::string numberedIdentifiers(const std::string& text) {
  std::map<std::string, std::string> names;
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    bool identifier = text[i] == '"' && i + 33 < text.size() && text[i + 33] == '"';
    for (std::size_t k = 1; identifier && k <= 32; ++k) identifier = isHexDigit(text[i + k]);
    std::string id = identifier ? text.substr(i + 1, 32) : std::string();
    if (!identifier || id == kDefaultGroup || id == std::string(32, '0')) {
      out += text[i++];
      continue;
    }
    auto found = names.emplace(id, "ID-" + std::to_string(names.size() + 1)).first;
    out += '"' + found->second + '"';
    i += 34;
  }
  return out;
}

struct LegacyRead {
  explicit LegacyRead(TdOrv::EVersionORV revision = TdOrv::ORV_VERSION_CURRENT)
      : document(TdOrv::COrvMgr::createDocument(&feedback, nullptr, revision)) {}
  ~LegacyRead() {
    if (document) document->release();
  }
  LegacyRead(const LegacyRead&) = delete;
  LegacyRead& operator=(const LegacyRead&) = delete;

  // Reads the options text; `secondaries` are the streams the document may open.
  int read(const std::string& options, const std::map<std::string, std::string>& secondaries = {}) {
    stream.reset(new MemoryStream(options));
    stream->secondaries = secondaries;
    return document->read(stream.get());
  }
  TdOrv::COrvMgrEx* ex() { return document->getMgrEx(TdOrv::ORV_EXTENDED_VERSION_CURRENT); }

  RecordingFeedback feedback;
  TdOrv::COrvMgr* document;
  std::unique_ptr<MemoryStream> stream;
};

} // namespace OrvTest
