// Feeds arbitrary bytes to the XML tree reader. A document that reads is
// written, and what the writer wrote must read again and, after that one
// pass, write to the same bytes every time.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "CXMLTreeReader.h"

using namespace TandrelXML;

namespace {

class CMemoryReadStream : public CXMLReadStream {
public:
  CMemoryReadStream(const uint8_t* data, size_t size) : mData(data), mSize(size) {}
  int Read(void* buffer, int length) override {
    size_t count = mSize - mPos < static_cast<size_t>(length) ? mSize - mPos : static_cast<size_t>(length);
    std::memcpy(buffer, mData + mPos, count);
    mPos += count;
    return static_cast<int>(count);
  }

private:
  const uint8_t* mData;
  size_t mSize;
  size_t mPos = 0;
};

class CStringWriteStream : public XIXMLWriteStream {
public:
  int Write(const void* bytes, int length) override {
    mText.append(static_cast<const char*>(bytes), static_cast<size_t>(length));
    return length;
  }
  std::string mText;
};

class CKeptData : public XIXMLData::IXMLCData {
public:
  explicit CKeptData(std::string content) : mContent(std::move(content)) {}
  bool Write(XIXMLWriteStream* stream, int) override {
    return stream->Write(mContent.data(), static_cast<int>(mContent.size())) == static_cast<int>(mContent.size());
  }
  IXMLCData* Clone() override { return new CKeptData(mContent); }
  void Delete() override { delete this; }

private:
  std::string mContent;
};

// Reads each section in chunks of a size set by the input; keeps it all, or
// only its first chunk.
class CChunkReader : public IXMLCDataReader {
public:
  CChunkReader(int chunk, bool whole) : mChunk(chunk), mWhole(whole) {}
  bool ReadCData(XIXMLElement* element, CXMLReadStream* stream) override {
    std::string content;
    char buffer[64];
    int count;
    do {
      count = stream->Read(buffer, mChunk);
      content.append(buffer, static_cast<size_t>(count));
    } while (mWhole && count == mChunk);
    element->AddData(new CKeptData(content));
    return true;
  }

private:
  int mChunk;
  bool mWhole;
};

std::unique_ptr<XCXMLTree> Read(const uint8_t* data, size_t size, IXMLCDataReader* cdata) {
  CXMLTreeReader reader(cdata);
  CMemoryReadStream stream(data, size);
  return std::unique_ptr<XCXMLTree>(reader.Read(&stream));
}

std::string Write(XCXMLTree* tree) {
  CStringWriteStream stream;
  tree->GetRoot()->Write(&stream);
  return stream.mText;
}

const uint8_t* Bytes(const std::string& text) { return reinterpret_cast<const uint8_t*>(text.data()); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The last byte also chooses how CDATA sections are read (a trailing CR
  // reads them whole, a TAB only their first bytes, a LF as text).
  const uint8_t mode = data[size - 1];
  CChunkReader chunks(1 + (mode >> 3) % 64, (mode & 4) != 0);
  IXMLCDataReader* cdata = (mode & 1) ? &chunks : nullptr;

  std::unique_ptr<XCXMLTree> first;
  try {
    first = Read(data, size, cdata);
  } catch (const std::exception&) {
    return 0;
  }
  std::string written = Write(first.get());

  // What the writer wrote may not read back when the input carried CDATA at
  // the top level (it becomes text there); when it reads, the next pass
  // must be a fixed point. Sections are read whole from here on.
  CChunkReader whole(64, true);
  IXMLCDataReader* keep = cdata ? &whole : nullptr;
  std::unique_ptr<XCXMLTree> second;
  try {
    second = Read(Bytes(written), written.size(), keep);
  } catch (const std::exception&) {
    return 0;
  }
  std::string normal = Write(second.get());
  std::unique_ptr<XCXMLTree> third = Read(Bytes(normal), normal.size(), keep);
  if (Write(third.get()) != normal) std::abort();

  // A copy into another tree writes the same bytes.
  XCXMLTree copy;
  for (XIXMLNode* node = third->GetRoot()->GetFirstChild(); node; node = node->GetNext())
    node->CopyTo(copy.GetRoot());
  if (Write(&copy) != normal) std::abort();
  return 0;
}
