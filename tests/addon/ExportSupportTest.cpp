// The native export's support classes: the text list and the stream over a
// host file.
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "AddonHost.h"
#include "AddonResources.h"
#include "GSOrvFileStream.h"
#include "IOFile.h"
#include "StringList.h"
#include "TempFolder.h"

namespace {

using HostKitTest::TempFolder;

TEST(StringList, GrowsFromOneHundredByDoubling) {
  VEL::StringList list;
  EXPECT_EQ(list.capacity(), 0u);
  // The vector takes a capacity just when it differs from the last one seen, so 401 appends shrink
  // to the list of growth steps. The 401st text is the first that does not fit into 400, which
  // brings the step to 800 into view.
  std::vector<size_t> capacities;
  for (int i = 0; i < 401; ++i) {
    ASSERT_EQ(list.append(GS::String::Printf("%d", i)), NoError);
    if (capacities.empty() || capacities.back() != list.capacity()) capacities.push_back(list.capacity());
  }
  EXPECT_EQ(capacities, (std::vector<size_t>{100, 200, 400, 800}));
  EXPECT_EQ(list.size(), 401u);
  EXPECT_EQ(list[0], "0");
  EXPECT_EQ(list[400], "400");
  // Index 401 is one past the end; reading there gives an empty text instead of a failure.
  EXPECT_TRUE(list[401].IsEmpty());
  VEL::StringList copy = list;
  EXPECT_EQ(copy.size(), 401u);
  EXPECT_EQ(copy[250], "250");
}

class ResourceLists : public AddonTest::AddonHost {};

TEST_F(ResourceLists, PositionsAreTheResourceItemNumbers) {
  VEL::StringList texts;
  ASSERT_EQ(texts.load(VEL::kExportTexts), NoError);
  // Slot 0 counts towards the ten and is empty, so that a text's index equals its item number.
  ASSERT_EQ(texts.size(), 10u);
  EXPECT_TRUE(texts[0].IsEmpty());
  EXPECT_EQ(texts[VEL::kTextSun], "Sun");
  EXPECT_EQ(texts[VEL::kTextSaving], "Saving Velmorine R File");
  EXPECT_EQ(texts[VEL::kTextTextures], "Textures");
  EXPECT_EQ(RSGetCurrentModule(), RSHostModule);  // the previous module is current again
}

TEST(GSOrvFileStream, WritesReadsAndNamesItsFile) {
  TempFolder folder;
  IO::Location location(folder.file("house.orv").c_str());
  {
    VEL::GSOrvFileStream stream(&location, VEL::GSOrvFileStream::kWrite);
    stream.write("<Orv/>", 6);
    EXPECT_EQ(stream.getPosition(), 6);
    stream.setFileType(static_cast<int>(GSTypeCode("TEXT")), static_cast<int>(GSTypeCode("alhe")));
    // Nine characters and the terminator fill these ten bytes exactly; with one byte less getName
    // must refuse.
    char name[10];
    EXPECT_TRUE(stream.getName(name, sizeof name));
    EXPECT_STREQ(name, "house.orv");
    EXPECT_FALSE(stream.getName(name, 9));  // no room for the terminator
    // openSecondary hands over a stream that the caller has to release. The deleter does so at the
    // end of the block, before the main stream is destroyed, so both are done with when the files
    // are read back below.
    std::unique_ptr<TdOrv::COrvStream, void (*)(TdOrv::COrvStream*)> other(
        stream.openSecondary("house.DB", VEL::GSOrvFileStream::kWrite), [](TdOrv::COrvStream* s) { s->release(); });
    ASSERT_NE(other, nullptr);
    other->write("db", 2);
    // A name in a folder that does not exist gives null here, whereas the constructor throws.
    EXPECT_EQ(stream.openSecondary("no/such/name", VEL::GSOrvFileStream::kWrite), nullptr);
    EXPECT_TRUE(stream.close());
  }
  EXPECT_EQ(folder.read("house.orv"), "<Orv/>");
  EXPECT_EQ(folder.read("house.DB"), "db");
  GSType type = 0, creator = 0;
  ASSERT_EQ(IO::GetFileTypeAndCreator(location, &type, &creator), NoError);
  EXPECT_EQ(type, GSTypeCode("TEXT"));
  EXPECT_EQ(creator, GSTypeCode("alhe"));

  VEL::GSOrvFileStream reader(&location, VEL::GSOrvFileStream::kRead);
  char buffer[16] = {};
  // Position 1 skips the '<', so 5 of the 6 bytes remain and the read returns 5 though 16 were
  // asked for. The zeroed buffer supplies the terminator for the comparison.
  reader.setPosition(1);
  EXPECT_EQ(reader.read(buffer, sizeof buffer), 5);
  EXPECT_STREQ(buffer, "Orv/>");
  ::testing::internal::CaptureStdout();
  reader.setPosition(-1);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "COrvFileStream::setPosition (Can't set pos)\n");
}

TEST(GSOrvFileStream, AFileThatCannotBeOpenedIsRefused) {
  TempFolder folder;
  struct Case {
    std::string path;
    int mode;
  } cases[] = {{folder.file("missing.orv"), VEL::GSOrvFileStream::kRead},
               {folder.file("no folder/house.orv"), VEL::GSOrvFileStream::kWrite},
               {"relative.orv", VEL::GSOrvFileStream::kWrite}};
  for (const Case& c : cases) {
    IO::Location location(c.path.c_str());
    try {
      VEL::GSOrvFileStream stream(&location, c.mode);
      // Reached when the constructor returns normally, which is the failure this loop looks for.
      ADD_FAILURE() << c.path;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Unable to open file") << c.path;
    }
  }
  EXPECT_THROW(VEL::GSOrvFileStream(nullptr, VEL::GSOrvFileStream::kWrite), std::runtime_error);
}

#ifndef _WIN32
TEST(GSOrvFileStream, AFailedWriteIsNotTakenForAWrittenDocument) {
  // /dev/full takes the open and refuses the bytes when they reach it.
  IO::Location location("/dev/full");
  VEL::GSOrvFileStream stream(&location, VEL::GSOrvFileStream::kWrite);
  // 1 << 16 is 65536 bytes. Bytes may still be buffered when write returns, so the loss is looked
  // for in the result of close.
  std::string block(1 << 16, 'x');
  stream.write(block.data(), static_cast<int>(block.size()));
  EXPECT_FALSE(stream.close());
}
#endif

} // namespace
