// The format check and the preview reader, and the application test.
#include <gtest/gtest.h>

#include <string>

#include "COrvR.h"
#include "CORV.h"
#include "MemoryStream.h"
#include "TandrelXML.h"

using namespace TdOrv;
using OrvTest::MemoryStream;

namespace {

// The pixels go out of scope before the write, so the test relies on the image having its own copy
// by then. Without a preview the text still holds the element, with an empty data block.
std::string nativeText(bool withPreview) {
  COrvMgr* doc = COrvMgr::createDocument();
  if (withPreview) {
    const unsigned int pixels[4] = {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC};
    doc->getPreviewImage()->setImage(2, 2, pixels);
  }
  MemoryStream stream;
  doc->write(&stream);
  doc->release();
  return stream.bytes();
}

// The description is compared only for readable texts; for the others it is a placeholder.
struct CheckCase {
  std::string text;
  bool readable;
  std::string description;
};

// Native texts need an accepted library version: 1.0 passes and 2.0 does not. In legacy texts the
// two numbers join to one version, so "3 5" gives 3.5, while "4 5" is turned down. A comment line
// may come first, and option names are case-sensitive.
TEST(FormatCheck, RecognisesNativeAndLegacyTexts) {
  const CheckCase cases[] = {
      {nativeText(false), true, "Velmorine (5.0)"},
      {"<?Orv library=\"1.0\" file=\"4.5\"?><Orv.File/>", true, "Velmorine (4.5)"},
      {"<?Orv library=\"2.0\" file=\"5.0\"?><Orv.File/>", false, ""},
      {"<Orv.File/>", false, ""},
      {"<<<", false, ""},
      {"opt db version 4 0\n-dbfile house.db\n", true, "Vel*morine (4.0)"},
      {"# comment\nopt db version 3 5\n", true, "Vel*morine (3.5)"},
      {"opt db version 4 5\n", false, ""},
      {"-dbfile x.db\n", true, "Vel*morine"},
      {"-eye 1 2 3\n", true, "Vel*morine (ZANDEK)"},
      {"-Eye 1 2 3\n", false, ""},
      {"", false, ""},
  };
  for (const CheckCase& c : cases) {
    MemoryStream stream(c.text);
    // The start text makes a call that answers true without filling the buffer fail the
    // comparison.
    char buffer[64] = "untouched";
    EXPECT_EQ(COrvMgr::checkFormat(&stream, buffer, sizeof buffer), c.readable) << c.text;
    if (c.readable) {
      EXPECT_EQ(std::string(buffer), c.description) << c.text;
      // A caller can hand the same stream to the reader afterwards without seeking back itself.
      EXPECT_EQ(stream.getPosition(), 0) << "the stream is put back";
    }
    // A fresh stream keeps this call independent of where the first one stopped, as the position
    // is checked only for readable texts.
    MemoryStream again(c.text);
    EXPECT_EQ(orv_check_format(&again, nullptr, 0), c.readable) << "no buffer: " << c.text;
  }
}

TEST(FormatCheck, SmallBufferGetsACutDescription) {
  MemoryStream stream(nativeText(false));
  // Four bytes leave room for three characters and the terminator, so "Velmorine (5.0)" is cut to
  // "Vel".
  char buffer[4];
  EXPECT_TRUE(COrvMgr::checkFormat(&stream, buffer, 4));
  EXPECT_STREQ(buffer, "Vel");
  EXPECT_FALSE(COrvMgr::checkFormat(nullptr, buffer, 4));
}

TEST(PreviewReader, ReadsOnlyThePreview) {
  std::string text = nativeText(true);
  MemoryStream stream(text);
  IOrvImage* image = orv_read_preview_image(&stream);
  ASSERT_NE(image, nullptr);
  int width = 0, height = 0;
  const unsigned int* pixels = nullptr;
  image->getImage(&width, &height, &pixels);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  // Index 3 is the last pixel of the 2 by 2 image, so the whole block has been decoded.
  EXPECT_EQ(pixels[3], 0xFFAABBCCu);
  // Preview.Image is the first child of the file element, so the reader can stop long before the
  // end.
  EXPECT_LT(stream.getPosition(), static_cast<int>(text.size())) << "the rest of the document is not read";
  // The returned image belongs to the caller and is not tied to any document, so it has to be
  // destroyed here.
  image->destroy();
}

TEST(PreviewReader, NoImageForOtherStreams) {
  const std::string texts[] = {
      nativeText(false),  // an empty preview block
      "<?Orv library=\"2.01\" file=\"5.0\"?><Orv.File><Images/><Preview.Image><![CDATA[]]></Preview.Image></Orv.File>",
      "opt db version 4 0\n",
      "<Orv.File><Preview.Image><![CDATA[ZZZZ]]></Preview.Image></Orv.File>",
      "",
  };
  // Each text must give null, not an image of size zero and not an exception, which would fail the
  // test.
  for (const std::string& text : texts) {
    MemoryStream stream(text);
    EXPECT_EQ(COrvMgr::readPreviewImage(&stream), nullptr) << text;
  }
  EXPECT_EQ(COrvMgr::readPreviewImage(nullptr), nullptr);
}

TEST(ApplicationTest, FirstApplicationInstructionDecides) {
  // The second name has a bullet, written as its three UTF-8 bytes, between "Vel" and "morine".
  // The hex escape ends where it should because m is not a hex digit; a letter from a to f there
  // would be taken into it.
  struct Case {
    const char* data;
    bool velmorine;
  } cases[] = {{"name=\"Velmorine\" version=\"5\"", true},
               {"name=\"Vel\xE2\x80\xA2morine\" version=\"5\"", true},
               {"name=\"Other\" version=\"1\"", false}};
  for (const Case& c : cases) {
    COrvMgr* doc = COrvMgr::createDocument();
    // A second instruction with an accepted name follows each case. If any match were enough, the
    // case named Other would answer true.
    std::string text = std::string("<?Orv library=\"2.01\" file=\"5.0\"?><?Application ") + c.data +
                       "?><?Application name=\"Velmorine\" version=\"6\"?><Orv.File/>";
    MemoryStream stream(text);
    ASSERT_EQ(doc->read(&stream), 0);
    EXPECT_EQ(CORV::isVelmorineFile(dynamic_cast<CORV*>(doc)->fileNode()), c.velmorine) << c.data;
    doc->release();
  }
  // Caught by hand so that the text can be compared as well; ADD_FAILURE reports a call that
  // returns normally.
  try {
    CORV::isVelmorineFile(nullptr);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "CORV::isVelmorineFile - inNode is NULL (pointer is NULL)");
  }
}

} // namespace
