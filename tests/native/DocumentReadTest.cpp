// Reading native documents: round trips, version checks, data blocks, failures.
#include <gtest/gtest.h>

#include <string>

#include "COrvR.h"
#include "CORV.h"
#include "MemoryStream.h"
#include "RecordingFeedback.h"
#include "XCXMLTree.h"

using namespace TdOrv;
using OrvTest::MemoryStream;
using OrvTest::RecordingFeedback;

namespace {

// Sends documents through memory streams and checks what comes back: contents, version numbers,
// result codes and feedback messages. The save helper expects success, while load hands the result
// of the read to the caller, so the failure tests can share it. Most round trips start from a
// source document, turn it into text and read that text into a second document. Text is compared
// byte for byte only between documents that were themselves read, because reading adds an object
// instance. Documents are given back with release().
std::string save(COrvMgr* doc) {
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), 0);
  return stream.bytes();
}

// The stream lives only for this call, so the document must have taken what it needs by the time
// read returns. The tests here expect 0 for success and 1 for a failed or cancelled read.
int load(COrvMgr* doc, const std::string& bytes) {
  MemoryStream stream(bytes);
  return doc->read(&stream);
}

// A document with points, polygons with holes and mapping coordinates, two
// materials, an image and a preview image.
void fill(COrvMgr* doc) {
  doc->setApplication("Velmorine", "5.0");
  // The wall below uses material index 1, so two materials must exist; a polygon that names a
  // missing material makes the save fail.
  for (int i = 0; i < 2; ++i) doc->getProperties()->newOrvObject(-1);
  // The factors are exact in binary, so values can be compared with == after the trip through
  // text. Point 3, for example, is (4.5, -0.75, 300.125).
  for (int i = 0; i < 8; ++i) *doc->getPoints()->newOrvObject(-1) = {i * 1.5, -i * 0.25, i * 100.0 + 0.125};
  COrvPolygon* wall = doc->getPolygons()->newOrvObject(-1);
  wall->setPropertyIndex(1);
  for (int i = 0; i < 4; ++i) {
    COrvVertex* v = wall->getVertices()->newOrvObject(-1);
    v->point = i;
    v->flags = ORV_VERTEX_MAPPED;
    // Vertex 2 gets u = 1.0 and v = 0.5, which a float holds exactly.
    v->u = i * 0.5f;
    v->v = 1.0f - i * 0.25f;
  }
  COrvPolygon::COrvHole* hole = wall->getHoles()->newOrvObject(-1);
  for (int i = 4; i < 7; ++i) hole->getVertices()->newOrvObject(-1)->point = i;
  COrvPolygon* roof = doc->getPolygons()->newOrvObject(-1);
  roof->setSmoothed(true);
  for (int i : {5, 6, 7}) roof->getVertices()->newOrvObject(-1)->point = i;
  // Six pixels serve both images, as 3 by 2 for the preview and 2 by 3 for the listed image.
  const unsigned int pixels[6] = {0xFF102030, 0xFF102030, 0xFF405060, 0xFFFFFFFF, 0xFF000000, 0xFF102030};
  doc->getPreviewImage()->setImage(3, 2, pixels);
  IOrvImage* image = doc->getImages()->newOrvObject(-1);
  image->setImage(2, 3, pixels);
  // The braces zero the whole id, so only data1 differs from zero and the rest is not left
  // undefined.
  COrvUUID id{};
  id.data1 = 0x01020304;
  image->setUUID(id);
}

// Goes through two generations. The first copy is compared with the source only up to the object
// instances, and the second must reproduce the first copy's text completely.
TEST(DocumentRead, WriteReadWriteGivesTheSameBytes) {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  fill(doc);
  doc->setComment("first", 0);
  doc->setURL("file:///tmp/a.orv");
  std::string written = save(doc);
  // A read document always holds the model's object instance, so the text is
  // stable from the first document that was read on.
  COrvMgr* copy = COrvMgr::createDocument(&feedback);
  ASSERT_EQ(load(copy, written), 0) << ::testing::PrintToString(feedback.texts());
  std::string first = save(copy);
  // The two searches differ on purpose. The copy holds an instance, so its element has an opening
  // tag, while the source has none and its tag may be closed at once; leaving out the bracket
  // matches either form.
  EXPECT_EQ(first.substr(0, first.find("<Object.Instances>")), written.substr(0, written.find("<Object.Instances")));
  copy->release();
  copy = COrvMgr::createDocument(&feedback);
  ASSERT_EQ(load(copy, first), 0);
  EXPECT_EQ(save(copy), first);
  EXPECT_EQ(copy->getPoints()->getNbObjects(), 8);
  EXPECT_EQ(copy->getPoints()->getOrvObject(3)->z, 300.125);
  ASSERT_EQ(copy->getPolygons()->getNbObjects(), 2);
  COrvPolygon* wall = copy->getPolygons()->getOrvObject(0);
  EXPECT_EQ(wall->getPropertyIndex(), 1);
  ASSERT_EQ(wall->getHoles()->getNbObjects(), 1);
  EXPECT_EQ(wall->getHoles()->getOrvObject(0)->getVertices()->getNbObjects(), 3);
  EXPECT_EQ(wall->getVertices()->getOrvObject(2)->u, 1.0f);
  EXPECT_TRUE(copy->getPolygons()->getOrvObject(1)->getSmoothed());
  int width = 0, height = 0;
  const unsigned int* pixels = nullptr;
  copy->getPreviewImage()->getImage(&width, &height, &pixels);
  EXPECT_EQ(width, 3);
  EXPECT_EQ(height, 2);
  ASSERT_EQ(copy->getImages()->getNbObjects(), 1);
  EXPECT_EQ(copy->getImages()->getOrvObject(0)->getUUID()->data1, 0x01020304u);
  EXPECT_STREQ(copy->getComment(0), "first");
  EXPECT_STREQ(copy->getURL(), "file:///tmp/a.orv");
  // The source had no instance of its own, so this one was added by reading.
  EXPECT_EQ(copy->getObjectInstances()->getNbObjects(), 1);
  EXPECT_TRUE(feedback.messages.empty()) << ::testing::PrintToString(feedback.texts());
  EXPECT_TRUE(CORV::isVelmorineFile(dynamic_cast<CORV*>(copy)->fileNode()));
  doc->release();
  copy->release();
}

// Entries 3, 7 and 11 of the matrix hold the translation, so (1, 2, 3) moved by (1, 2, 3) becomes
// (2, 4, 6) at revision 20. Revision 7 ignores the matrix but swaps y and z for the client, which
// gives (1, 3, 2).
TEST(DocumentRead, TheReadMatrixMovesPointsReadFromFiles) {
  COrvMgr* source = COrvMgr::createDocument();
  *source->getPoints()->newOrvObject(-1) = {1, 2, 3};
  std::string text = save(source);
  struct Case {
    int revision;
    COrvVector expected;
  } cases[] = {{20, {2, 4, 6}}, {7, {1, 3, 2}}};  // below 8: the matrix has no effect
  for (const Case& c : cases) {
    COrvMgr* doc = orv_new_mgr(c.revision, nullptr, nullptr);
    // Starting from the document's own matrix leaves the other entries as they were, so only the
    // translation changes.
    COrvMatrix m = *doc->getMatrix();
    m.m[3] = 1;
    m.m[7] = 2;
    m.m[11] = 3;
    doc->setMatrix(&m);
    ASSERT_EQ(load(doc, text), 0);
    COrvVector* p = doc->getPoints()->getOrvObject(0);
    EXPECT_EQ(p->x, c.expected.x) << c.revision;
    EXPECT_EQ(p->y, c.expected.y) << c.revision;
    EXPECT_EQ(p->z, c.expected.z) << c.revision;
    doc->release();
  }
  source->release();
}

// The second read must replace the first. If it added to it, there would be four materials, and
// the single heliodon and instance would be doubled.
TEST(DocumentRead, ReadingTwiceKeepsNothingOfTheFirstRead) {
  COrvMgr* source = COrvMgr::createDocument();
  fill(source);
  std::string text = save(source);
  COrvMgr* doc = COrvMgr::createDocument();
  ASSERT_EQ(load(doc, text), 0);
  ASSERT_EQ(load(doc, text), 0);
  EXPECT_EQ(doc->getHeliodons()->getNbObjects(), 1);
  EXPECT_EQ(doc->getProperties()->getNbObjects(), 2);
  EXPECT_EQ(doc->getObjectInstances()->getNbObjects(), 1);
  source->release();
  doc->release();
}

// The file version is split at the point, so 4.5 gives major 4 and minor 5. Values such as 1e300
// or nan parse as floating point but fit no int, and converting them directly is undefined in C++;
// the read must still succeed and answer 0 and 0.
TEST(DocumentRead, VersionsOfTheFormatInstruction) {
  struct Case {
    const char* instruction;
    int result;
    int major, minor;
  } cases[] = {{"library=\"2.01\" file=\"5.0\"", 0, 5, 0},
               {"library=\"1.0\" file=\"4.5\"", 0, 4, 5},
               {"library=\"2.01\" file=\"1e300\"", 0, 0, 0},
               {"library=\"2.01\" file=\"nan\"", 0, 0, 0}};
  for (const Case& c : cases) {
    RecordingFeedback feedback;
    COrvMgr* doc = COrvMgr::createDocument(&feedback);
    std::string text = std::string("<?xml version=\"1.0\"?><?Orv ") + c.instruction + "?><Orv.File/>";
    EXPECT_EQ(load(doc, text), 0) << c.instruction;
    // Only messages containing this word count as failures here; other messages would pass.
    EXPECT_FALSE(feedback.hasContaining("Exception")) << ::testing::PrintToString(feedback.texts());
    int major = 0, minor = 0;
    doc->getFileVersion(&major, &minor);
    EXPECT_EQ(major, c.major);
    EXPECT_EQ(minor, c.minor);
    doc->release();
  }
}

TEST(DocumentRead, MissingImagesAndPreviewAreAddedInFront) {
  COrvMgr* doc = COrvMgr::createDocument();
  ASSERT_EQ(load(doc, "<?Orv library=\"2.01\" file=\"5.0\"?><Orv.File><Extra/><Other/><Working.Window/></Orv.File>"), 0);
  std::vector<std::string> names;
  // Walks the direct children of the file element in order, so the check covers their position as
  // well as their presence.
  for (auto* e = dynamic_cast<CORV*>(doc)->fileNode()->GetFirstElement(); e; e = e->GetNextElement())
    names.push_back(e->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"Preview.Image", "Images", "Extra", "Other", "Working.Window"}));
  std::string text = save(doc);
  EXPECT_EQ(text.find("<?Application"), std::string::npos) << "a read document without the instruction gets none";
  doc->release();
}

TEST(DocumentRead, UnknownElementsSurviveASave) {
  COrvMgr* source = COrvMgr::createDocument();
  source->setURL("file:///x");
  source->getApplicationData("Mine")->AddData("kept");
  // The first read and save settle the text, since reading adds the object instance. Without this
  // step the final comparison would differ for that reason alone.
  COrvMgr* read = COrvMgr::createDocument();
  ASSERT_EQ(load(read, save(source)), 0);
  std::string text = save(read);
  // Replacing zero characters inserts the line. It copies the writer's own tab and line break,
  // because the comparison at the end is byte for byte.
  text.replace(text.find("\t<Polygons>"), 0, "\t<Extra a=\"1\"/>\n");
  read->release();
  COrvMgr* doc = COrvMgr::createDocument();
  ASSERT_EQ(load(doc, text), 0);
  EXPECT_EQ(save(doc), text);
  source->release();
  doc->release();
}

struct FailureCase {
  std::string bytes;
  std::string message;
};

class ReadFailure : public ::testing::TestWithParam<FailureCase> {};

// The read must answer 1 and report exactly one message, so an error passed up through several
// levels may not be reported again on the way.
TEST_P(ReadFailure, ReportsAndAnswersOne) {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  EXPECT_EQ(load(doc, GetParam().bytes), 1);
  // Stops the test when nothing was reported, because front() on an empty vector is undefined.
  ASSERT_FALSE(feedback.messages.empty());
  EXPECT_EQ(feedback.messages.front().text, GetParam().message);
  EXPECT_EQ(feedback.messages.size(), 1u) << ::testing::PrintToString(feedback.texts());
  doc->release();
}

// An accepted format instruction, so the cases that start with it fail on the content that
// follows.
const std::string kHeader = "<?Orv library=\"2.01\" file=\"5.0\"?>";

// The first three cases fail at the format instruction: library 2.0 is refused although 2.01 and
// 1.0 are read, and the others lack the instruction or its versions. The rest fail later. In the
// Points case, 2 is the count and 1.0 the first coordinate, so the x is met while point 0 is still
// being read. Data before the file element has no enclosing element, hence the empty name in its
// message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFailure,
    ::testing::Values(
        FailureCase{"<?Orv library=\"2.0\" file=\"5.0\"?><Orv.File/>", "Not a valid orv file"},
        FailureCase{"<?xml version=\"1.0\"?><Orv.File/>", "XML mais pas ORV"},
        FailureCase{"<?Orv nothing?><Orv.File/>", "Not a valid orv file"},
        FailureCase{kHeader + "<Other/>", "mFileNode is NULL (pointer is NULL)"},
        FailureCase{kHeader + "<Orv.File><Strange><![CDATA[x]]></Strange></Orv.File>",
                    "Error \"CData block unknow\" while parsing 'Strange' data block"},
        FailureCase{kHeader + "<Orv.File><Points><![CDATA[2 1.0 x]]></Points></Orv.File>",
                    "Error \"This is not a number\" while parsing 'Points' data block at point 0"},
        FailureCase{kHeader + "<Orv.File><Ambient/></Orv.File>", "exception (pointer is NULL)"},
        FailureCase{kHeader + "<![CDATA[x]]><Orv.File/>", "Error \"CData block unknow\" while parsing '' data block"},
        FailureCase{kHeader + "<Orv.File><Image UUID=\"zz\"><![CDATA[]]></Image></Orv.File>",
                    "Error \"Invalid hex value\" while parsing 'Image' data block"}));

TEST(DocumentRead, CancelledProgressEndsTheRead) {
  COrvMgr* source = COrvMgr::createDocument();
  for (int i = 0; i < 5000; ++i) *source->getPoints()->newOrvObject(-1) = {1.0 * i, 2, 3};
  std::string text = save(source);
  RecordingFeedback feedback;
  // This works only if the read reports progress at least once; otherwise nothing would cancel it
  // and the load would answer 0.
  feedback.cancelAtCall = 1;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  EXPECT_EQ(load(doc, text), 1);
  EXPECT_TRUE(feedback.hasContaining("Operation cancelled")) << ::testing::PrintToString(feedback.texts());
  source->release();
  doc->release();
}

TEST(DocumentRead, StreamThatSeeksBackOnlyAFewBytes) {
  COrvMgr* source = COrvMgr::createDocument();
  fill(source);
  std::string text = save(source);
  // A stream that delivers a few bytes per read and can step back one byte
  // only, as a pipe with a small look-back would.
  MemoryStream stream(text);
  // Seven bytes at a time makes numbers and tags straddle reads, so a short read must not be taken
  // for the end of the file.
  stream.maxChunk = 7;
  stream.maxSeekBack = 1;
  COrvMgr* doc = COrvMgr::createDocument();
  EXPECT_EQ(doc->read(&stream), 0);
  // Checked apart from the result, since a read could ignore a refused step and still answer 0.
  EXPECT_FALSE(stream.seekRefused);
  EXPECT_EQ(doc->getPoints()->getNbObjects(), 8);
  source->release();
  doc->release();
}

} // namespace
