// Saving native documents: the exact bytes of the document structure.
#include <gtest/gtest.h>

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

std::string save(COrvMgr* doc, int expected = 0) {
  MemoryStream stream;
  EXPECT_EQ(doc->write(&stream), expected);
  if (expected == 0) {
    EXPECT_EQ(stream.fileType, 0x54455854);
    EXPECT_EQ(stream.creator_, 0x4F525632);
  }
  return stream.bytes();
}

const char* const kViewOptions = "\t\t<Options>\n\t\t\t<Rendering/>\n\t\t\t<Compression/>\n\t\t</Options>\n";

// An element with more than one attribute: each attribute on its own line,
// one level deeper than the element.
std::string attributes(const std::string& tabs, const std::string& name, const std::string& values,
                       const std::string& end = "/>") {
  std::string text = tabs + "<" + name;
  std::size_t from = 0;
  while (from < values.size()) {
    std::size_t space = values.find(' ', from);
    if (space == std::string::npos) space = values.size();
    text += "\n" + tabs + "\t " + values.substr(from, space - from);
    from = space + 1;
  }
  return text + end + "\n";
}

std::string color(const std::string& tabs, const std::string& name, int r, int g, int b) {
  return attributes(tabs, name,
                    "R=\"" + std::to_string(r) + "\" G=\"" + std::to_string(g) + "\" B=\"" + std::to_string(b) + "\"");
}

std::string date(const std::string& tabs, const std::string& name, int month, int day, int hour) {
  return tabs + "<" + name + ">\n" + tabs + "\t<Month>" + std::to_string(month) + "</Month>\n" + tabs + "\t<Day>" +
         std::to_string(day) + "</Day>\n" + tabs + "\t<Hour>" + std::to_string(hour) + "</Hour>\n" + tabs +
         "\t<Minute>0</Minute>\n" + tabs + "\t<Year>2004</Year>\n" + tabs + "</" + name + ">\n";
}

// The new document's heliodon, its sun-study settings, ambient, atmosphere
// and background, and its default light group, from their defaults.
std::string newSceneText() {
  const std::string t3 = "\t\t\t";
  return "\t<Heliodons>\n\t\t<Heliodon>\n\t\t\t<Active/>\n" + date(t3, "Time", 7, 14, 10) +
         "\t\t\t<Place>\n\t\t\t\t<Longitude>0</Longitude>\n\t\t\t\t<Latitude>0</Latitude>\n"
         "\t\t\t\t<TimeZone>0</TimeZone>\n\t\t\t</Place>\n"
         "\t\t\t<Sunshine>0.500000</Sunshine>\n\t\t\t<North.Angle>0.000000</North.Angle>\n"
         "\t\t\t<Shadow.Power>0.800000</Shadow.Power>\n\t\t\t<Sun.Blur>0</Sun.Blur>\n"
         "\t\t\t<Global.Illumination.Power>0.500000</Global.Illumination.Power>\n"
         "\t\t\t<Global.Illumination.Quality>0</Global.Illumination.Quality>\n"
         "\t\t\t<Name en=\"Heliodon\"/>\n"
         "\t\t\t<Lens.Flare Type=\"LensFlare1\">\n\t\t\t\t<Size>1.000000</Size>\n"
         "\t\t\t\t<Intensity>1.000000</Intensity>\n\t\t\t</Lens.Flare>\n"
         "\t\t\t<Colors>\n" +
         color("\t\t\t\t", "Sun.Color", 200, 182, 90) + color("\t\t\t\t", "Sun.Color", 230, 230, 225) +
         color("\t\t\t\t", "Sun.Color", 255, 255, 255) + color("\t\t\t\t", "Sun.Color", 222, 222, 130) +
         color("\t\t\t\t", "Sun.Color", 212, 135, 80) +
         "\t\t\t</Colors>\n\t\t\t<Sky.Light>\n\t\t\t\t<Factor>1.000000</Factor>\n" +
         color("\t\t\t\t", "Color", 235, 255, 255) + "\t\t\t</Sky.Light>\n\t\t</Heliodon>\n" +
         attributes("\t\t", "Options", "Frequency.Type=\"Daily\" Frequency.Unit=\"Minutes\"", ">") +
         "\t\t\t<Rendering/>\n\t\t\t<Compression/>\n"
         "\t\t\t<Frequency.Value>0.000000</Frequency.Value>\n\t\t\t<Movie.Duration>15.000000</Movie.Duration>\n" +
         date(t3, "Start.Time", 1, 1, 10) + date(t3, "End.Time", 12, 31, 15) +
         "\t\t</Options>\n\t</Heliodons>\n"
         // The ambient byte 37 is kept as 37 - 128 modulo 256.
         "\t<Ambient>\n" +
         color("\t\t", "Color", 165, 165, 165) + "\t\t<Use.Default/>\n\t</Ambient>\n\t<Atmosphere>\n" +
         color("\t\t", "Color", 221, 221, 221) +
         "\t\t<Density.High>0.600000</Density.High>\n\t\t<Density.Medium>0.600000</Density.Medium>\n"
         "\t\t<Density.Low>0.600000</Density.Low>\n\t\t<Scale>2.000000</Scale>\n"
         "\t\t<Distance.Minimum>0.000000</Distance.Minimum>\n\t\t<Distance.Maximum>0.000000</Distance.Maximum>\n"
         "\t\t<Noise>0.000000</Noise>\n\t\t<Use.Default/>\n\t</Atmosphere>\n" +
         attributes("\t", "Background", "Image.Type=\"None\" Color.Type=\"Graduated\"", ">") +
         color("\t\t", "Color", 255, 255, 255) + color("\t\t", "Second.Color", 0, 100, 255) +
         attributes("\t\t", "Up.Direction", "X=\"1.296153\" Y=\"0.000000\" Z=\"1.000000\"") +
         "\t\t<Line.Power>1.000000</Line.Power>\n\t\t<URL></URL>\n\t\t<Origin>0.000000</Origin>\n"
         "\t\t<Use.Default/>\n\t</Background>\n"
         "\t<Properties/>\n\t<Billboards/>\n\t<Lights/>\n"
         "\t<Lights.Groups>\n\t\t<Lights.Group ID=\"F092CFC9DFD311D88A90000D933587A4\">\n"
         "\t\t\t<Name en=\"\"/>\n\t\t\t<UI.Value>0</UI.Value>\n\t\t</Lights.Group>\n\t</Lights.Groups>\n";
}

std::string newDocumentText(const std::string& application = "name=\"\" version=\"\"",
                            const std::string& comments = "") {
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<?Orv library=\"2.01\" file=\"5.0\"?>\n"
                     "<?Application ") +
         application + "?>\n" + comments +
         "<Orv.File>\n"
         "\t<Preview.Image><![CDATA[]]>\n\t</Preview.Image>\n"
         "\t<Images/>\n"
         "\t<Points><![CDATA[0 \n]]>\n\t</Points>\n"
         "\t<Polygons><![CDATA[0 \n\n]]>\n\t</Polygons>\n"
         "\t<Preview/>\n" +
         newSceneText() + "\t<Perspective.Views>\n" + kViewOptions +
         "\t</Perspective.Views>\n\t<Parallel.Views>\n" + kViewOptions +
         "\t</Parallel.Views>\n\t<Panoramas>\n\t\t<Panorama/>\n" + kViewOptions +
         "\t</Panoramas>\n\t<Animations>\n\t\t<Animation>\n\t\t\t<Name en=\"\"/>\n\t\t\t<Camera.Paths/>\n"
         "\t\t\t<Options>\n\t\t\t\t<Rendering/>\n\t\t\t\t<Compression/>\n\t\t\t</Options>\n"
         "\t\t\t<Current>0</Current>\n\t\t</Animation>\n" +
         kViewOptions +
         "\t</Animations>\n\t<View.Objects>\n" + kViewOptions +
         "\t</View.Objects>\n"
         "\t<Working.Window>\n\t\t<Parallel.Views/>\n\t</Working.Window>\n"
         "\t<Object.Definition/>\n\t<Object.Instances/>\n"
         "</Orv.File>\n";
}

struct DocumentWrite : ::testing::Test {
  RecordingFeedback feedback;
  COrvMgr* doc = COrvMgr::createDocument(&feedback);
  ~DocumentWrite() override { doc->release(); }
};

TEST_F(DocumentWrite, NewDocumentSavedAtOnceAndAgain) {
  EXPECT_EQ(save(doc), newDocumentText());
  EXPECT_EQ(save(doc), newDocumentText()) << "saving twice gives the same text";
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(DocumentWrite, ApplicationInstruction) {
  doc->setApplication("X", "1");
  EXPECT_EQ(save(doc), newDocumentText("name=\"X\" version=\"1\""));
}

TEST_F(DocumentWrite, CommentsStandBeforeTheFileElement) {
  EXPECT_EQ(doc->setComment("a", 5), 0);
  EXPECT_EQ(doc->setComment("b", 3), 1);
  EXPECT_STREQ(doc->getComment(0), "a");
  EXPECT_STREQ(doc->getComment(1), "b");
  EXPECT_EQ(doc->getComment(2), nullptr);
  EXPECT_EQ(save(doc), newDocumentText("name=\"\" version=\"\"", "<!--a-->\n<!--b-->\n"));
  EXPECT_EQ(doc->setComment("c", 0), 0);
  EXPECT_STREQ(doc->getComment(0), "c");
  EXPECT_EQ(doc->setComment(nullptr, 0), 0);
  EXPECT_EQ(doc->setComment(nullptr, 0), 0);
  EXPECT_EQ(doc->setComment(nullptr, 0), -1);
  EXPECT_EQ(save(doc), newDocumentText());
  EXPECT_TRUE(feedback.messages.empty());
}

TEST_F(DocumentWrite, UrlAndApplicationDataLiveInTheFileElement) {
  EXPECT_STREQ(doc->getURL(), "");
  doc->setURL("file:///tmp/house.orv");
  doc->setURL("file:///tmp/home.orv");
  EXPECT_STREQ(doc->getURL(), "file:///tmp/home.orv");
  TandrelXML::XIXMLElement* data = doc->getApplicationData("Exporter");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(doc->getApplicationData("Exporter"), data) << "found, not created again";
  data->AddAttribute(data->GetKey("mode"), "fast");
  std::string text = save(doc);
  std::string expected = newDocumentText();
  expected.replace(expected.find("\t<Preview/>"), 0,
                   "\t<Save.Url>file:///tmp/home.orv</Save.Url>\n"
                   "\t<Application.Data>\n\t\t<Exporter mode=\"fast\"/>\n\t</Application.Data>\n");
  EXPECT_EQ(text, expected);
  EXPECT_TRUE(feedback.messages.empty());
}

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
  for (int i = 0; i < 16; ++i) reinterpret_cast<unsigned char*>(&id)[i] = static_cast<unsigned char>(i * 17);
  image->setUUID(id);
  std::string text = save(doc);
  std::size_t images = text.find("\t<Images>\n\t\t<Image UUID=\"00112233445566778899AABBCCDDEEFF\"><![CDATA[]]>\n");
  EXPECT_NE(images, std::string::npos) << text;
  EXPECT_LT(images, text.find("\t<Points>"));
  EXPECT_EQ(text.find("<Images/>"), std::string::npos);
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
  feedback.clear();
  save(doc, 2);
  EXPECT_TRUE(feedback.has("Polygon: invalid property index")) << ::testing::PrintToString(feedback.texts());
}

} // namespace

namespace {

// Records the size of every write the library makes.
struct CountingStream : MemoryStream {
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
  doc->getProperties()->newOrvObject(-1);
  for (int i = 0; i < 20000; ++i) {
    *doc->getPoints()->newOrvObject(-1) = {i * 0.5, -1.0 * i, 2.0};
    COrvPolygon* p = doc->getPolygons()->newOrvObject(-1);
    for (int v = 0; v < 4; ++v) p->getVertices()->newOrvObject(-1)->point = (i + v) % 20000;
  }
  CountingStream stream;
  ASSERT_EQ(doc->write(&stream), 0);
  ASSERT_GT(stream.sizes.size(), 2u);
  for (size_t i = 0; i + 1 < stream.sizes.size(); ++i) EXPECT_EQ(stream.sizes[i], 65536) << i;
  EXPECT_LE(stream.sizes.back(), 65536);
  EXPECT_NE(stream.bytes().find("<Points><![CDATA[20000 \n0.0 0.0 2.0 \n0.5 -1.0 2.0 \n"), std::string::npos);
  EXPECT_NE(stream.bytes().find("\np\t0 4 19999 0 1 2 \n]]>\n\t</Polygons>\n"), std::string::npos);
  // Read back and written again: the same geometry blocks.
  COrvMgr* again = COrvMgr::createDocument(&feedback);
  MemoryStream in(stream.bytes());
  ASSERT_EQ(again->read(&in), 0);
  auto blocks = [](const std::string& text) {
    size_t from = text.find("\t<Points>"), to = text.find("</Polygons>");
    return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to - from);
  };
  std::string written = save(again);
  EXPECT_FALSE(blocks(written).empty());
  EXPECT_TRUE(blocks(written) == blocks(stream.bytes()));
  again->release();
  EXPECT_TRUE(feedback.messages.empty());
}
