// Where things are in a native document's text: one pass of the library's own
// XML parser over the file that records where each element starts and, when
// the text is not well formed, where the parse failed. The validator uses it
// to put the library's messages, which carry no position, at their place.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace orvtool {

struct CTextPlace {
  std::string path;     // "/Orv.File/Polygons"
  long long offset = -1;  // byte offset in the file, -1 when unknown
  long long line = 0;     // 1-based, 0 until filled in
  long long column = 0;   // 1-based byte column
};

class CDocumentLocator {
public:
  // Parses the file at `path`. False when it cannot be opened.
  bool scan(const std::string& path);

  // The syntax error of the text, empty when it is well formed.
  const std::string& syntaxError() const { return mSyntaxError; }
  const CTextPlace& syntaxErrorPlace() const { return mErrorPlace; }

  // The first element called `name`, null when the text has none.
  const CTextPlace* firstElement(const std::string& name) const;
  // The first element of the document, null when it has none.
  const CTextPlace* rootElement() const { return mFirst.empty() ? nullptr : &mFirst.front(); }

  // Fills in line and column of the places from their offsets, in one pass
  // over the file (only done for the places a report shows).
  void fillLines(const std::vector<CTextPlace*>& places) const;

private:
  friend class CLocatingParser;
  std::string mFile;

  std::string mSyntaxError;
  CTextPlace mErrorPlace;
  // The first occurrence of each element name, in document order.
  std::vector<CTextPlace> mFirst;
  std::map<std::string, std::size_t> mIndex;
};

} // namespace orvtool
