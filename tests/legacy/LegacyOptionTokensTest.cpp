// The switch tokens of options files and the tokens that are other names of
// one another: each reaches its own options record and no other.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LegacyTestSupport.h"

using namespace TdOrv;
using OrvTest::LegacyRead;

namespace {

const char* kDatabase = "1\n#Grey\ne 1 1 1  0 0 0  0 0 0  0 0 0  6 1\n1\n0 0 0\n0\n1\np 0 3 0 0 0\n0\n";

int readOptions(LegacyRead& scene, const std::string& options) {
  return scene.read(options + "\n-dbfile x.db\n", {{"x.db", kDatabase}});
}

// The options records in the order of the prefixes: none, "-render_", "-vr_",
// "-anim_", "-vrobj_" and "-helio_ss_" (the sun study after the conversion).
std::vector<COrvRenderingOpt*> records(LegacyRead& scene) {
  COrvMgrEx* ex = scene.ex();
  return {ex->getRenderingOpt(),
          ex->getImageRenderingOpt()->getRenderingOpt(),
          ex->getVRRenderingOpt()->getRenderingOpt(),
          ex->getAnimRenderingOpt()->getRenderingOpt(),
          ex->getViewObjectOpt()->getRenderingOpt(),
          ex->getHeliodonOpt()->getRenderingOpt()};
}

struct Switch {
  const char* suffix;
  bool (COrvRenderingOpt::*get)() const;
  bool cleared;  // cleared before a whole scene is read
};

// A cell is the token of that record, or empty where the file format has none.
struct SwitchRow {
  Switch what;
  std::vector<std::string> tokens;
};

TEST(LegacyOptionTokens, EachSwitchSetsItsOwnRecord) {
  const SwitchRow rows[] = {
      {{"raytracing", &COrvRenderingOpt::getRaytracing, true},
       {"-raytracing", "-render_raytracing", "-vr_raytracing", "-anim_raytracing", "-vrobj_raytracing", ""}},
      {{"shadows", &COrvRenderingOpt::getShadow, true},
       {"-shadows", "-render_shadows", "-vr_shadows", "-anim_shadows", "-vrobj_shadows", "-helio_ss_shadows"}},
      {{"transparency", &COrvRenderingOpt::getTransparency, true},
       {"-transparency", "-render_transparency", "-vr_transparency", "-anim_transparency", "-vrobj_transparency",
        "-helio_ss_transparency"}},
      {{"alpha", &COrvRenderingOpt::getAlpha, false},
       {"", "-render_alpha", "-vr_alpha", "-anim_alpha", "-vrobj_alpha", ""}},
      {{"render_all", &COrvRenderingOpt::getRenderAll, false},
       {"-render_all", "-render_render_all", "-vr_render_all", "-anim_render_all", "-vrobj_render_all",
        "-heliodon_ss_render_all"}},
  };
  for (const SwitchRow& row : rows) {
    for (std::size_t target = 0; target < row.tokens.size(); ++target) {
      const std::string& token = row.tokens[target];
      if (token.empty()) continue;
      SCOPED_TRACE(token);
      LegacyRead before;
      std::vector<bool> initial;
      for (COrvRenderingOpt* record : records(before)) initial.push_back((record->*row.what.get)());

      LegacyRead scene;
      ASSERT_EQ(readOptions(scene, token), 0) << ::testing::PrintToString(scene.feedback.texts());
      EXPECT_TRUE(scene.feedback.texts().empty()) << ::testing::PrintToString(scene.feedback.texts());
      // Where the switch is not cleared, the record must start without it.
      if (!row.what.cleared) {
        EXPECT_FALSE(initial[target]);
      }
      std::vector<COrvRenderingOpt*> after = records(scene);
      for (std::size_t i = 0; i < after.size(); ++i) {
        SCOPED_TRACE(i);
        // The sun study is never cleared, and stays as it was without a sun token.
        bool expected = i == target ? true : (i == 5 || !row.what.cleared ? initial[i] : false);
        EXPECT_EQ((after[i]->*row.what.get)(), expected);
      }
    }
  }
}

// The tokens that the options reader knows under a second name.
TEST(LegacyOptionTokens, OtherNamesOfTheSameEntry) {
  struct Pair {
    std::string first, second;
  };
  const Pair pairs[] = {
      {"-ambiant 5 -6 7", "-ambient 5 -6 7"},
      {"-render_antialias 3", "-antialias 3"},
      {"-render_size 321 123", "-resolution 321 123"},
      {"-render_output \"a.pic\"", "-output \"a.pic\""},
      {"-backmapping -bg_map \"C:\\Sky\\b.tga\"", "-backmapping -bgmap \"C:\\Sky\\b.tga\""},
      {"-atm_dens_midle 0.7", "-atm_dens_middle 0.7"},
      {"-helio_ss_this_day", "-helio_ss_this_hr"},
  };
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.second);
    LegacyRead one, other, untouched;
    ASSERT_EQ(readOptions(one, pair.first), 0);
    ASSERT_EQ(readOptions(other, pair.second), 0);
    ASSERT_EQ(readOptions(untouched, ""), 0);
    OrvTest::MemoryStream a, b, c;
    ASSERT_EQ(one.document->write(&a), 0) << ::testing::PrintToString(one.feedback.texts());
    ASSERT_EQ(other.document->write(&b), 0);
    ASSERT_EQ(untouched.document->write(&c), 0);
    // The same document either way, and not the one of an empty file.
    EXPECT_EQ(OrvTest::numberedIdentifiers(a.bytes()), OrvTest::numberedIdentifiers(b.bytes()));
    EXPECT_NE(OrvTest::numberedIdentifiers(a.bytes()), OrvTest::numberedIdentifiers(c.bytes()));
  }
}

} // namespace
