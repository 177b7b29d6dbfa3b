// A legacy scene saved as a native document: the exact bytes of the house in
// its 4.0 form, and the same model after a native read of what was saved.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;
using OrvTest::legacyFixture;
using OrvTest::MemoryStream;
using OrvTest::numberedIdentifiers;

namespace {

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
