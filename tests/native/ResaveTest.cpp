// Saving a read document again: the data is written once, whatever the
// shape of the document read; the client's own program name stays; a stream
// that loses bytes fails the save.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "COrvR.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

std::string fixture(const std::string& name) {
  std::ifstream file(std::string(ORV_TEST_DATA) + "/native/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_FALSE(text.str().empty()) << name;
  return text.str();
}

struct Cycle {
  std::string saved;
  int points = 0;
  int images = 0;
};

// Reads the bytes into a new document and saves it.
Cycle readAndSave(const std::string& bytes) {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  MemoryStream in(bytes);
  EXPECT_EQ(doc->read(&in), 0) << ::testing::PrintToString(feedback.texts());
  MemoryStream out;
  EXPECT_EQ(doc->write(&out), 0) << ::testing::PrintToString(feedback.texts());
  Cycle cycle{out.bytes(), doc->getPoints()->getNbObjects(), doc->getImages()->getNbObjects()};
  doc->release();
  return cycle;
}

TEST(Resave, EveryBlockIsWrittenOnceFromTheFirstSaveOn) {
  struct Case {
    const char* file;
    int points, images;
  } cases[] = {
      // Two "Points" blocks in the file element, one under another element,
      // and an image outside the images list.
      {"repeated-blocks.orv", 4, 1},
      // Points only in a block under another element.
      {"nested-points.orv", 2, 0},
  };
  for (const Case& c : cases) {
    Cycle first = readAndSave(fixture(c.file));
    EXPECT_EQ(first.points, c.points) << c.file;
    EXPECT_EQ(first.images, c.images) << c.file;
    Cycle second = readAndSave(first.saved);
    EXPECT_EQ(second.points, c.points) << c.file;
    EXPECT_EQ(second.images, c.images) << c.file;
    Cycle third = readAndSave(second.saved);
    EXPECT_EQ(third.points, c.points) << c.file;
    EXPECT_EQ(third.images, c.images) << c.file;
    EXPECT_TRUE(second.saved == first.saved) << c.file;
    EXPECT_TRUE(third.saved == first.saved) << c.file;
  }
}

TEST(Resave, TheClientsProgramOutlivesARead) {
  COrvMgr* source = COrvMgr::createDocument();
  source->setApplication("Maker", "1.0");
  MemoryStream written;
  ASSERT_EQ(source->write(&written), 0);
  source->release();

  COrvMgr* client = COrvMgr::createDocument();
  client->setApplication("Client", "2.5");
  MemoryStream in(written.bytes());
  ASSERT_EQ(client->read(&in), 0);
  MemoryStream out;
  ASSERT_EQ(client->write(&out), 0);
  EXPECT_NE(out.bytes().find("<?Application name=\"Client\" version=\"2.5\"?>"), std::string::npos);
  client->release();

  // Without a name of its own the client keeps the file's.
  COrvMgr* reader = COrvMgr::createDocument();
  MemoryStream again(written.bytes());
  ASSERT_EQ(reader->read(&again), 0);
  MemoryStream resaved;
  ASSERT_EQ(reader->write(&resaved), 0);
  EXPECT_NE(resaved.bytes().find("<?Application name=\"Maker\" version=\"1.0\"?>"), std::string::npos);
  reader->release();
}

// Whatever quotes the program's name and version hold, the instruction is
// written back as read and does not grow from save to save.
TEST(Resave, TheProgramInstructionIsWrittenBackAsRead) {
  COrvMgr* source = COrvMgr::createDocument();
  source->setApplication("Maker", "1.0");
  MemoryStream written;
  ASSERT_EQ(source->write(&written), 0);
  source->release();
  const std::string plain = "<?Application name=\"Maker\" version=\"1.0\"?>";
  const std::size_t at = written.bytes().find(plain);
  ASSERT_NE(at, std::string::npos);
  const char* instructions[] = {
      "name=\" version=\" version=\"1.0\"",
      "name=\"a\" version=\"b\" version=\"c\"",
      "name=\"\" version=\"\"",
      "name=\"only a name\"",
  };
  for (const char* data : instructions) {
    std::string bytes = written.bytes();
    bytes.replace(at, plain.size(), std::string("<?Application ") + data + "?>");
    Cycle first = readAndSave(bytes);
    Cycle second = readAndSave(first.saved);
    EXPECT_TRUE(second.saved == first.saved) << data;
    if (std::string(data).find("version") != std::string::npos) {
      EXPECT_NE(first.saved.find(std::string("<?Application ") + data + "?>"), std::string::npos) << data;
    }
  }
}

// Takes the first `room` bytes and then says it lost the rest.
class FullStream : public MemoryStream {
public:
  explicit FullStream(int room) : mRoom(room) {}
  void write(const void* data, int size) override {
    int taken = size < mRoom ? size : mRoom;
    if (taken > 0) MemoryStream::write(data, taken);
    mRoom -= taken;
    if (taken < size) mFailed = true;
  }
  int queryStatus() override { return mFailed ? 0 : 1; }

private:
  int mRoom;
  bool mFailed = false;
};

TEST(Resave, AStreamThatLosesBytesFailsTheSave) {
  for (int room : {0, 100, 5000}) {
    RecordingFeedback feedback;
    COrvMgr* doc = COrvMgr::createDocument(&feedback);
    FullStream stream(room);
    EXPECT_EQ(doc->write(&stream), 2) << room;
    EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Error \"The stream could not take the document\" while writting"});
    EXPECT_EQ(stream.fileType, 0) << "no file type for a document that was not saved";
    doc->release();
  }
  // A stream that takes everything still answers 0.
  COrvMgr* doc = COrvMgr::createDocument();
  FullStream roomy(1 << 20);
  EXPECT_EQ(doc->write(&roomy), 0);
  doc->release();
}

} // namespace
