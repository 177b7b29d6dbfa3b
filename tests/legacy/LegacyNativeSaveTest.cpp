// A legacy scene saved as a native document: the exact bytes of the house in
// its 4.0 form, and the same model after a native read of what was saved.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;
using OrvTest::legacyFixture;
using OrvTest::MemoryStream;

namespace {

const char* kDefaultGroup = "F092CFC9DFD311D88A90000D933587A4";

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// New entities get random identifiers: each quoted identifier other than the
// default light group becomes "ID-n", numbered by first appearance, so that
// equal identifiers stay equal and distinct ones distinct.
std::string numberedIdentifiers(const std::string& text) {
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

std::string save(COrvMgr* document) {
  MemoryStream out;
  EXPECT_EQ(document->write(&out), 0);
  return out.bytes();
}

struct Form {
  const char* options;
  const char* database;
  const char* asked;
};
const Form kForms[] = {{"house40.opt", "house40.db", "HOUSE40.DB"}, {"house35.opt", "house35.db", "house35.db"}};

std::string savedLegacyScene(const Form& form, LegacyRead& scene) {
  EXPECT_EQ(scene.read(legacyFixture(form.options), {{form.asked, legacyFixture(form.database)}}), 0)
      << ::testing::PrintToString(scene.feedback.texts());
  return save(scene.document);
}

TEST(LegacySceneSavedAsNative, GivesTheCheckedDocument) {
  LegacyRead scene;
  std::string saved = savedLegacyScene(kForms[0], scene);
  EXPECT_EQ(numberedIdentifiers(saved), legacyFixture("house40.orv"));
}

// What a native read of the saved document rebuilds is the model that was
// saved: saving it again gives the same bytes, identifiers included. The one
// exception is the image views' reflection count of -1, which the options
// file stores as read and the native reader clips to 0.
TEST(LegacySceneSavedAsNative, ReadsBackAsTheSameModel) {
  for (const Form& form : kForms) {
    SCOPED_TRACE(form.options);
    LegacyRead scene;
    std::string saved = savedLegacyScene(form, scene);
    LegacyRead again;
    ASSERT_EQ(again.read(saved), 0) << ::testing::PrintToString(again.feedback.texts());
    EXPECT_EQ(again.feedback.texts(), std::vector<std::string>{"Method setNbReflection has clipped a value out of range."});
    const std::string negative = "<Nb.Reflections>-1</Nb.Reflections>";
    std::size_t at = saved.find(negative);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(save(again.document), saved.replace(at, negative.size(), "<Nb.Reflections>0</Nb.Reflections>"));
  }
}

} // namespace
