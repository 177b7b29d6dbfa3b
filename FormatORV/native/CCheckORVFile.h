// The quick first pass over a native document: finds the format processing
// instruction "Orv" before any element and records the versions it names.
#pragma once
#include "CXMLParser.h"

namespace TdOrv {

class CCheckORVFile : public TandrelXML::CXMLParser {
public:
  // 1.0 or 2.01 when the instruction named one of them; otherwise 0.
  double libraryVersion() const { return mLibraryVersion; }
  int fileMajor() const { return mFileMajor; }
  int fileMinor() const { return mFileMinor; }

protected:
  bool OnProcessingInstruction(const char* target, const char* data) override;
  void* OnStartElement(const char* name) override;
  void OnAttribute(const char* name, const char* value) override;
  void OnText(const char* text) override;
  void OnEndElement(void* handle) override;

private:
  double mLibraryVersion = 0;
  int mFileMajor = 0;
  int mFileMinor = 0;
};

} // namespace TdOrv
