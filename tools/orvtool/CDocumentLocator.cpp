/*
 * Runs the XML parser over a document to note the path and byte offset where each element name
 * first starts, then turns chosen offsets into lines and columns. scan comes first: it fills the
 * index through CLocatingParser and remembers the file name, which fillLines needs to open the
 * file again. A parse error is kept as a result with its place, not passed on.
 */
#include "CDocumentLocator.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>

#include "CXMLParser.h"

namespace orvtool {
namespace {

class CFileSource : public TandrelXML::CXMLReadStream {
public:
  explicit CFileSource(std::FILE* file) : mFile(file) {}
  int Read(void* buffer, int length) override {
    return static_cast<int>(std::fread(buffer, 1, static_cast<std::size_t>(length), mFile));
  }

private:
  std::FILE* mFile;
};

struct CFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

// Keeps the path of open elements; records the first start of every name.
class CLocatingParser : public TandrelXML::CXMLParser {
public:
  explicit CLocatingParser(CDocumentLocator& out) : mOut(out) {}
  const std::string& currentPath() const { return mPath; }

protected:
  void* OnStartElement(const char* name) override {
    std::size_t nameLength = std::strlen(name);
    mPath += '/';
    mPath += name;
    // Holds the path length after each open element, so closing one is a cut. For "/A/B" the
    // entries are 2 and 4; ending B pops the 4 and shortens the path to 2, "/A".
    mOpen.push_back(mPath.size());
    if (mOut.mIndex.find(name) == mOut.mIndex.end()) {
      CTextPlace place;
      place.path = mPath;
      // The parser stands on the character after the name; the element
      // starts at its '<'.
      place.offset = std::max(0LL, Offset() - static_cast<long long>(nameLength) - 1);
      mOut.mIndex[name] = mOut.mFirst.size();
      mOut.mFirst.push_back(place);
    }
    return reinterpret_cast<void*>(mOpen.size());
  }
  void OnAttribute(const char*, const char*) override {}
  void OnText(const char*) override {}
  void OnCData(TandrelXML::CXMLReadStream* stream) override {
    char skip[4096];
    // A read that returns less than asked marks the end of the section. One of exactly 8192 bytes
    // therefore takes a third read, which returns 0.
    while (stream->Read(skip, sizeof skip) == static_cast<int>(sizeof skip)) {
    }
  }
  void OnEndElement(void*) override {
    if (mOpen.empty()) return;
    mOpen.pop_back();
    mPath.resize(mOpen.empty() ? 0 : mOpen.back());
  }

private:
  CDocumentLocator& mOut;
  std::string mPath;
  std::vector<std::size_t> mOpen;
};

bool CDocumentLocator::scan(const std::string& path) {
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return false;
  mFile = path;
  CFileSource source(file.get());
  CLocatingParser parser(*this);
  try {
    // An exception still lets scan return true, as the file did open. What was indexed before the
    // error stays usable.
    parser.Parse(&source);
  } catch (const std::exception& error) {
    mSyntaxError = error.what()[0] ? error.what() : "exception";
    mErrorPlace.path = parser.currentPath();
    mErrorPlace.offset = parser.Offset();
  } catch (...) {
    mSyntaxError = "exception";
    mErrorPlace.path = parser.currentPath();
    mErrorPlace.offset = parser.Offset();
  }
  return true;
}

const CTextPlace* CDocumentLocator::firstElement(const std::string& name) const {
  auto found = mIndex.find(name);
  return found == mIndex.end() ? nullptr : &mFirst[found->second];
}

void CDocumentLocator::fillLines(const std::vector<CTextPlace*>& wanted) const {
  std::vector<CTextPlace*> places;
  for (CTextPlace* place : wanted)
    if (place->offset >= 0) places.push_back(place);
  if (places.empty()) return;
  // Ascending offsets let a single pass over the file serve every place.
  std::sort(places.begin(), places.end(),
            [](const CTextPlace* a, const CTextPlace* b) { return a->offset < b->offset; });
  std::unique_ptr<std::FILE, CFileCloser> file(std::fopen(mFile.c_str(), "rb"));
  if (!file) return;
  long long offset = 0, line = 1, lineStart = 0;
  std::size_t next = 0;
  char chunk[65536];
  std::size_t got;
  while (next < places.size() && (got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
    for (std::size_t i = 0; i < got && next < places.size(); ++i, ++offset) {
      // A loop, because several places may share one offset. The place is settled before the byte
      // is examined, so a newline still belongs to the line it ends. With lineStart 10, offset 14
      // is column 5.
      while (next < places.size() && places[next]->offset == offset) {
        places[next]->line = line;
        places[next]->column = offset - lineStart + 1;
        ++next;
      }
      if (chunk[i] == '\n') {
        ++line;
        lineStart = offset + 1;
      }
    }
  }
  // An offset at the end of the file (the input ended early).
  for (; next < places.size(); ++next) {
    places[next]->line = line;
    places[next]->column = places[next]->offset - lineStart + 1;
  }
}

} // namespace orvtool
