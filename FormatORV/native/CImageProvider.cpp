/*
 * Joins the image's pixel coder to the XML streams in both directions. Write wraps the output
 * stream and turns exceptions into a document message and a false result, while readInto wraps the
 * input stream and lets errors reach its caller.
 */
#include "CImageProvider.h"

#include <exception>
#include <new>

#include "COrvImage.h"
#include "CXMLReadStream.h"
#include "IDocument.h"

namespace TdOrv {
namespace {

class ImageWriteAdapter : public Tandrel::XIImageWriteStream {
public:
  explicit ImageWriteAdapter(TandrelXML::XIXMLWriteStream* target) : mTarget(target) {}
  std::size_t Write(const char* bytes, std::size_t length) override {
    int written = mTarget->Write(bytes, static_cast<int>(length));
    // The return type is unsigned, so a negative result must become 0 or it would read as a huge
    // count.
    return written < 0 ? 0 : static_cast<std::size_t>(written);
  }

private:
  TandrelXML::XIXMLWriteStream* mTarget;
};

class ImageReadAdapter : public Tandrel::XIImageReadStream {
public:
  explicit ImageReadAdapter(TandrelXML::CXMLReadStream* source) : mSource(source) {}
  std::size_t Read(char* buffer, std::size_t length) override {
    int got = mSource->Read(buffer, static_cast<int>(length));
    return got < 0 ? 0 : static_cast<std::size_t>(got);
  }

private:
  TandrelXML::CXMLReadStream* mSource;
};

} // namespace

bool CImageProvider::Write(TandrelXML::XIXMLWriteStream* stream, int) {
  try {
    ImageWriteAdapter adapter(stream);
    mImage->writePixels(adapter);
    return true;
  } catch (const std::exception& error) {
    if (mDocument) mDocument->message(error.what());
  } catch (...) {
    if (mDocument) mDocument->message("CImageProvider::Write - Unknown exception");
  }
  return false;
}

TandrelXML::XIXMLData::IXMLCData* CImageProvider::Clone() {
  // The copy shares the document and image pointers and owns neither, so both must outlive its
  // use. A failed allocation gives null instead of an exception.
  return new (std::nothrow) CImageProvider(mDocument, mImage);
}

void CImageProvider::readInto(COrvImage* image, TandrelXML::CXMLReadStream* stream) {
  ImageReadAdapter adapter(stream);
  image->readPixels(adapter);
}

} // namespace TdOrv
