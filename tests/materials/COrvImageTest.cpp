/*
 * Checks how an image holds its pixels: the copy taken on setting, the inputs that leave it empty,
 * who may destroy it, and the text form its pixels travel in. The document tests obtain images
 * from a live document and compare the messages that its feedback recorded, while the others build
 * an image directly. Results are read through State, which asks for size and pixels in one call.
 * Two in-memory streams take the place of files, so the text one image writes can be handed to
 * another.
 */
#include "COrvImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "COrvMgr.h"
#include "IOrvImage.h"
#include "RecordingFeedback.h"

using TdOrv::COrvImage;
using TdOrv::IOrvImage;

namespace {

// Collects written bytes in a string and reports the full length as taken, so a writer sees no
// short write here.
class StringSink final : public Tandrel::XIImageWriteStream {
public:
  std::size_t Write(const char* bytes, std::size_t length) override {
    text.append(bytes, length);
    return length;
  }
  std::string text;
};

class StringSource final : public Tandrel::XIImageReadStream {
public:
  explicit StringSource(std::string bytes) : data(std::move(bytes)) {}
  // Hands out what is left, up to the length asked for. With 10 bytes of data, reads of 8 give 8,
  // then 2, then 0, so the end shows as a count of 0 and not as an exception.
  std::size_t Read(char* buffer, std::size_t length) override {
    const std::size_t count = std::min(length, data.size() - position);
    std::memcpy(buffer, data.data() + position, count);
    position += count;
    return count;
  }
  std::string data;
  std::size_t position = 0;
};

// Starts with values an empty image does not report, a size of -1 and a non-null pointer. A
// getImage that leaves an out untouched therefore fails the checks for 0 and nullptr. The starting
// pointer must not be read through.
struct ImageState {
  int width = -1, height = -1;
  const unsigned int* pixels = reinterpret_cast<const unsigned int*>(1);
};

// The pixels are not copied: the pointer refers to the image's own storage and goes stale once
// that image takes new pixels or dies.
ImageState State(const IOrvImage& image) {
  ImageState state;
  image.getImage(&state.width, &state.height, &state.pixels);
  return state;
}

const char* const kDestroyMessage = "IOrvImage::destroy - You must destroy only readed image";

// A document whose feedback records every message.
class DocumentTest : public ::testing::Test {
protected:
  void SetUp() override {
    document = TdOrv::COrvMgr::createDocument(&feedback);
    ASSERT_NE(document, nullptr);
  }
  void TearDown() override {
    // TearDown also runs when the assertion in SetUp failed, so the document can still be null.
    if (document) document->release();
  }
  OrvTest::RecordingFeedback feedback;
  TdOrv::COrvMgr* document = nullptr;
};

TEST_F(DocumentTest, ListedImageStartsEmptyWithNullIdentifier) {
  IOrvImage* image = document->getImages()->newOrvObject(-1);
  ASSERT_NE(image, nullptr);
  const ImageState state = State(*image);
  EXPECT_EQ(state.width, 0);
  EXPECT_EQ(state.height, 0);
  EXPECT_EQ(state.pixels, nullptr);
  const TdOrv::COrvUUID none{};
  EXPECT_EQ(std::memcmp(image->getUUID(), &none, sizeof none), 0);
  image->getImage(nullptr, nullptr, nullptr);  // null outs are skipped

  TdOrv::COrvUUID id{0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
  image->setUUID(id);
  EXPECT_EQ(std::memcmp(image->getUUID(), &id, sizeof id), 0);
}

TEST_F(DocumentTest, PreviewAndListedImagesRefuseDestroy) {
  IOrvImage* preview = document->getPreviewImage();
  IOrvImage* listed = document->getImages()->newOrvObject(-1);
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(listed, nullptr);
  const unsigned int p[1] = {7};
  for (IOrvImage* image : {preview, listed}) {
    image->setImage(1, 1, p);
    // The loop goes on using the image after this call, which works because a refused destroy
    // leaves the object in place.
    image->destroy();
    const ImageState state = State(*image);  // still alive, pixels kept
    EXPECT_EQ(state.width, 1);
    ASSERT_NE(state.pixels, nullptr);
    EXPECT_EQ(state.pixels[0], 7u);
  }
  // One message per refusal, so the preview image and the listed one both reported.
  EXPECT_EQ(feedback.texts(), (std::vector<std::string>{kDestroyMessage, kDestroyMessage}));
  EXPECT_EQ(document->getPreviewImage(), preview);
  EXPECT_EQ(document->getImages()->getNbObjects(), 1);
  EXPECT_EQ(document->getImages()->getOrvObject(0), listed);
}

TEST(COrvImage, SetImageKeepsItsOwnCopy) {
  COrvImage image;
  unsigned int p[6] = {1, 2, 3, 4, 5, 6};
  image.setImage(2, 3, p);
  ImageState state = State(image);
  EXPECT_EQ(state.width, 2);
  EXPECT_EQ(state.height, 3);
  ASSERT_NE(state.pixels, nullptr);
  EXPECT_NE(state.pixels, p);
  // Changing the caller's array afterwards must not show in the image.
  p[0] = 100;
  EXPECT_EQ(std::vector<unsigned int>(state.pixels, state.pixels + 6), (std::vector<unsigned int>{1, 2, 3, 4, 5, 6}));

  // Its own pixels passed back: copied before the old ones go.
  image.setImage(3, 1, state.pixels);
  // Read again, because the earlier pointer went away with the replaced pixels.
  state = State(image);
  EXPECT_EQ(std::vector<unsigned int>(state.pixels, state.pixels + 3), (std::vector<unsigned int>{1, 2, 3}));
}

TEST(COrvImage, SetImageWithoutSizeOrPixelsEmptiesIt) {
  const unsigned int p[4] = {1, 2, 3, 4};
  struct Case {
    int width, height;
    const unsigned int* pixels;
  };
  for (const Case& c : {Case{0, 2, p}, Case{2, 0, p}, Case{2, 2, nullptr}, Case{-2, 2, p}, Case{2, -1, p}}) {
    COrvImage image;
    // Each case starts from a filled 2 by 2 image, so the checks prove that the second call
    // empties it and not merely that it was empty before. A negative size counts as no size.
    image.setImage(2, 2, p);
    image.setImage(c.width, c.height, c.pixels);
    const ImageState state = State(image);
    EXPECT_EQ(state.width, 0);
    EXPECT_EQ(state.height, 0);
    EXPECT_EQ(state.pixels, nullptr);
    EXPECT_EQ(image.pixels(), nullptr);
  }
}

TEST(COrvImage, FreeStandingImageDestroysItselfAndItsPixels) {
  COrvImage* image = new COrvImage();
  const unsigned int p[2] = {1, 2};
  image->setImage(2, 1, p);
  // An image outside a document is not owned, and that is what lets destroy delete it. The pointer
  // must not be used after that call.
  EXPECT_FALSE(image->owned());
  image->destroy();  // leaks or double frees show under AddressSanitizer
}

TEST(COrvImage, PixelsTravelAsHexadecimalDataBlocks) {
  COrvImage image;
  StringSink empty;
  // An empty image writes no text at all, not even a header.
  image.writePixels(empty);
  EXPECT_EQ(empty.text, "");

  const unsigned int p[2] = {0x00112233, 0xFF445566};
  image.setImage(2, 1, p);
  StringSink sink;
  image.writePixels(sink);
  // Seven groups of eight digits. The two pixels are the fifth group, 00112233, and the seventh,
  // FF445566.
  EXPECT_EQ(sink.text, "000000010000000200000001000000010011223300000001FF445566");

  COrvImage back;
  StringSource source(sink.text);
  back.readPixels(source);
  const ImageState state = State(back);
  ASSERT_EQ(state.width, 2);
  EXPECT_EQ(state.pixels[0], 0xFF112233u);  // alpha comes back opaque
  EXPECT_EQ(state.pixels[1], 0xFF445566u);

  // A damaged block raises and leaves the pixels that were there.
  StringSource damaged("0000000100000002000000010000000900112233");
  // The fourth group is 00000009 where the good text has 00000001. The checks that follow need the
  // old size and pixels, so a failed read may not have replaced them.
  EXPECT_THROW(back.readPixels(damaged), std::runtime_error);
  EXPECT_EQ(State(back).width, 2);
  EXPECT_EQ(State(back).pixels[1], 0xFF445566u);
}

} // namespace
