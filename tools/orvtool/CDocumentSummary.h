// What "orvtool info" tells about a document, gathered through the public
// interfaces once, then printed as text or as JSON.
#pragma once
#include <string>
#include <vector>

#include "CMaterialListing.h"
#include "COrvMgr.h"
#include "CSceneSummary.h"
#include "CViewsSummary.h"

namespace orvtool {

struct CDocumentSummary {
  struct Count {
    const char* key;    // JSON key
    const char* label;  // text label
    long long value;
  };
  struct Image {
    int index;
    std::string uuid;
    int width;   // 0 when the image has no pixels
    int height;
  };

  std::string file;
  bool native = false;
  int fileMajor = 0;
  int fileMinor = 0;
  std::string libraryVersion;  // of the format instruction; empty when none
  bool hasApplication = false;
  std::string applicationName;
  std::string applicationVersion;
  std::string language;
  std::vector<std::string> comments;
  std::string url;
  std::vector<Count> counts;  // in the documented order
  bool hasBoundingBox = false;
  TdOrv::COrvVector min = {0, 0, 0};
  TdOrv::COrvVector max = {0, 0, 0};
  int previewWidth = 0;  // 0 when the document has no preview image
  int previewHeight = 0;
  std::vector<Image> images;
  CMaterialListing materials;
  CSceneSummary scene;
  CViewsSummary views;

  static CDocumentSummary of(const std::string& file, bool native, TdOrv::COrvMgr* document);

  std::string text() const;
  // One JSON object, indented by two spaces; bytes that are not UTF-8 are
  // replaced by U+FFFD.
  std::string json() const;
};

} // namespace orvtool
