// Saving native documents: the exact bytes of the document structure.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "COrvR.h"
#include "CORV.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"
#include "TandrelXML.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Compares saved documents with exact text, mostly built from one stored file. The save helper
// checks the result code and, on success, the file type and creator the stream was given. The
// expected text comes from newDocumentText, which swaps the application line of the stored file
// and may add comments after it; tests insert further elements themselves. The last test writes a
// large document to see how the bytes are grouped and whether its geometry survives being read and
// written again.
std::string save(COrvMgr* doc, int expected = 0) {
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), expected);
  if (expected == 0) {
    EXPECT_EQ(stream.fileType, 0x54455854);
    EXPECT_EQ(stream.creator_, 0x4F525632);
  }
  return stream.bytes();
}

// A new document saved at once, written out by hand in tests/data.
std::string goldenNewDocument() {
  std::ifstream file(std::string(ORV_TEST_DATA) + "/native/new-document.orv", std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// When the stored file cannot be opened or lacks the line, the returned sentence takes the place
// of the document, so the failed comparison shows the cause.
std::string newDocumentText(const std::string& application = "name=\"\" version=\"\"",
                            const std::string& comments = "") {
  std::string text = goldenNewDocument();
  const std::string plain = "<?Application name=\"\" version=\"\"?>\n";
  std::size_t at = text.find(plain);
  if (at == std::string::npos) return "(the new-document fixture lacks its application line)";
  text.replace(at, plain.size(), "<?Application " + application + "?>\n" + comments);
  return text;
}

// The order of the members matters: feedback is built before the document that receives its
// address, and it still exists when the destructor releases that document.
struct DocumentWrite : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ~DocumentWrite() override { doc->release(); }
};

TEST_F(DocumentWrite, NewDocumentSavedAtOnceAndAgain) {
  EXPECT_EQ(save(doc), newDocumentText());
  // Saving must leave the document unchanged, or the second text would differ.
  EXPECT_EQ(save(doc), newDocumentText()) << "saving twice gives the same text";
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(DocumentWrite, ApplicationInstruction) {
  doc->setApplication("X", "1");
  EXPECT_EQ(save(doc), newDocumentText("name=\"X\" version=\"1\""));
}

TEST_F(DocumentWrite, CommentsStandBeforeTheFileElement) {
  // An index past the end appends, and the answer is the index where the comment landed: 5 gives 0
  // in an empty list, then 3 gives 1.
  EXPECT_EQ(doc->setComment("a", 5), 0);
  EXPECT_EQ(doc->setComment("b", 3), 1);
  EXPECT_STREQ(doc->getComment(0), "a");
  EXPECT_STREQ(doc->getComment(1), "b");
  EXPECT_EQ(doc->getComment(2), nullptr);
  EXPECT_EQ(save(doc), newDocumentText("name=\"\" version=\"\"", "<!--a-->\n<!--b-->\n"));
  // An index already in use replaces that comment, so the list is now c, b.
  EXPECT_EQ(doc->setComment("c", 0), 0);
  EXPECT_STREQ(doc->getComment(0), "c");
  // Null removes a comment and the next one moves down, so index 0 works twice, for c and then for
  // b. The third call finds an empty list and answers -1.
  EXPECT_EQ(doc->setComment(nullptr, 0), 0);
  EXPECT_EQ(doc->setComment(nullptr, 0), 0);
  EXPECT_EQ(doc->setComment(nullptr, 0), -1);
  EXPECT_EQ(save(doc), newDocumentText());
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(DocumentWrite, UrlAndApplicationDataLiveInTheFileElement) {
  EXPECT_STREQ(doc->getURL(), "");
  doc->setURL("file:///tmp/house.orv");
  // The second call must replace the first address, as the expected text holds one Save.Url
  // element.
  doc->setURL("file:///tmp/home.orv");
  EXPECT_STREQ(doc->getURL(), "file:///tmp/home.orv");
  TandrelXML::XIXMLElement* data = doc->getApplicationData("Exporter");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(doc->getApplicationData("Exporter"), data) << "found, not created again";
  data->AddAttribute(data->GetKey("mode"), "fast");
  std::string text = save(doc);
  std::string expected = newDocumentText();
  expected.replace(expected.find("\t<Preview>"), 0,
                   "\t<Save.Url>file:///tmp/home.orv</Save.Url>\n"
                   "\t<Application.Data>\n\t\t<Exporter mode=\"fast\"/>\n\t</Application.Data>\n");
  EXPECT_EQ(text, expected);
  EXPECT_TRUE(feedback.messages.empty());
}

// Revisions below 8 see y and z swapped, so the client's (1, 2, 3) is stored as 1, 3, 2. From
// revision 8 on the order is unchanged.
TEST_F(DocumentWrite, PointsFollowTheClientAxisOrder) {
  for (int revision : {7, 20}) {
    COrvMgr* d = orv_new_mgr(revision, nullptr, nullptr);
    COrvVector* p = d->getPoints()->newOrvObject(-1);
    *p = {1, 2, 3};
    std::string text = save(d);
    std::string block = revision < 8 ? "1.0 3.0 2.0" : "1.0 2.0 3.0";
    EXPECT_NE(text.find("\t<Points><![CDATA[1 \n" + block + " \n]]>\n\t</Points>\n"), std::string::npos)
        << revision << ": " << text;
    d->release();
  }
}

TEST_F(DocumentWrite, ImagesAreRebuiltBeforePoints) {
  IOrvImage* image = doc->getImages()->newOrvObject(-1);
  ASSERT_NE(image, nullptr);
  COrvUUID id{};
  // Byte i becomes i * 17, so the bytes run 00, 11, 22 up to FF. The expected text therefore shows
  // that the UUID is written in the order its bytes stand in memory.
  for (int i = 0; i < 16; ++i) reinterpret_cast<unsigned char*>(&id)[i] = static_cast<unsigned char>(i * 17);
  image->setUUID(id);
  std::string text = save(doc);
  std::size_t images = text.find("\t<Images>\n\t\t<Image UUID=\"00112233445566778899AABBCCDDEEFF\"><![CDATA[]]>\n");
  EXPECT_NE(images, std::string::npos) << text;
  EXPECT_LT(images, text.find("\t<Points>"));
  // The rebuilt element must take the place of the empty one, not stand beside it.
  EXPECT_EQ(text.find("<Images/>"), std::string::npos);
  // Without images the empty element has to return, which brings back the text of a new document.
  doc->getImages()->removeObject(0);
  EXPECT_EQ(save(doc), newDocumentText());
}

TEST_F(DocumentWrite, WriteFailuresAreReported) {
  EXPECT_EQ(doc->write(nullptr), 2);
  EXPECT_EQ(feedback.texts(), std::vector<std::string>{"Error \"write stream is NULL (pointer is NULL)\" while writting"});
  // A polygon with a material that does not exist fails the save.
  feedback.clear();
  COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
  p->setPropertyIndex(3);
  // Drops anything the setters reported, so that the message found below must come from the save.
  feedback.clear();
  save(doc, 2);
  EXPECT_TRUE(feedback.has("Polygon: invalid property index")) << ::testing::PrintToString(feedback.texts());
}

} // namespace

namespace {

// Records the size of every write the library makes.
struct CountingStream : MemoryStream {
  // Notes the size and then stores the bytes as the base class does, so grouping and content can
  // be checked on the same save.
  void write(const void* data, int size) override {
    sizes.push_back(size);
    MemoryStream::write(data, size);
  }
  std::vector<int> sizes;
};

} // namespace

// A large document reaches the client in a few large writes (a client over a
// FILE* would otherwise make a system call per small piece), with the same
// bytes as a small document written piece by piece.
TEST_F(DocumentWrite, ALargeDocumentReachesTheClientInLargeWrites) {
  // The polygons keep material index 0, seen as the first number of their lines, so one material
  // must exist or the save would fail.
  doc->getProperties()->newOrvObject(-1);
  for (int i = 0; i < 20000; ++i) {
    *doc->getPoints()->newOrvObject(-1) = {i * 0.5, -1.0 * i, 2.0};
    COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
    // The remainder keeps the indices valid: the last polygon, 19999, uses points 19999, 0, 1 and
    // 2.
    for (int v = 0; v < 4; ++v) p->getVertices()->newOrvObject(-1)->point = (i + v) % 20000;
  }
  CountingStream stream;
  ASSERT_EQ(doc->write(&stream), 0);
  ASSERT_GT(stream.sizes.size(), 2u);
  // Each write but the last must be a full 65536 bytes. Writing the bound as i + 1 avoids
  // subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < stream.sizes.size(); ++i) EXPECT_EQ(stream.sizes[i], 65536) << i;
  EXPECT_LE(stream.sizes.back(), 65536);
  EXPECT_NE(stream.bytes().find("<Points><![CDATA[20000 \n0.0 0.0 2.0 \n0.5 -1.0 2.0 \n"), std::string::npos);
  EXPECT_NE(stream.bytes().find("\np\t0 4 19999 0 1 2 \n]]>\n\t</Polygons>\n"), std::string::npos);
  // Read back and written again: the same geometry blocks.
  COrvMgr* again = COrvMgr::createDocument(&feedback);
  MemoryStream in(stream.bytes());
  ASSERT_EQ(again->read(&in), 0);
  // Cuts out the points and polygons only, because reading adds an object instance and the
  // complete texts would differ. A missing marker gives an empty string.
  auto blocks = [](const std::string& text) {
    size_t from = text.find("\t<Points>"), to = text.find("</Polygons>");
    return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to - from);
  };
  std::string written = save(again);
  // Needed before the comparison, as two empty strings would count as equal.
  EXPECT_FALSE(blocks(written).empty());
  EXPECT_TRUE(blocks(written) == blocks(stream.bytes()));
  again->release();
  EXPECT_TRUE(feedback.messages.empty());
}
