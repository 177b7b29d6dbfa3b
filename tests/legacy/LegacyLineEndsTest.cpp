// Legacy files come from Windows machines with carriage return plus line feed
// line ends: a scene reads into the same model from either form.
#include <string>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;
using OrvTest::legacyFixture;
using OrvTest::MemoryStream;

namespace {

// Each line feed gets its carriage return just before it, so "a\nb" becomes "a\r\nb". Input that
// already had carriage returns would end up with two in a row.
std::string withCrLf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Each call builds its own LegacyRead, so the second form cannot lean on anything the first one
// left behind.
std::string savedScene(const std::string& options, const std::string& asked, const std::string& database) {
  LegacyRead scene;
  EXPECT_EQ(scene.read(options, {{asked, database}}), 0) << ::testing::PrintToString(scene.feedback.texts());
  MemoryStream out;
  EXPECT_EQ(scene.document->write(&out), 0);
  return OrvTest::numberedIdentifiers(out.bytes());
}

TEST(LegacyLineEnds, CarriageReturnsBeforeLineFeedsChangeNothing) {
  const char* forms[][3] = {{"house40.opt", "house40.db", "HOUSE40.DB"}, {"house35.opt", "house35.db", "house35.db"}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form[0]);
    std::string options = legacyFixture(form[0]), database = legacyFixture(form[1]);
    // A fixture without line feeds would pass through withCrLf unchanged, and the comparison below
    // would then hold whatever the reader does with carriage returns.
    ASSERT_NE(options.find('\n'), std::string::npos);
    ASSERT_EQ(options.find('\r'), std::string::npos) << "the fixture has line feeds only";
    std::string plain = savedScene(options, form[2], database);
    EXPECT_EQ(savedScene(withCrLf(options), form[2], withCrLf(database)), plain);
  }
}

} // namespace
