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
