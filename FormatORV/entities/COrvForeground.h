// The foreground image of a view. No setter checks its value.
#pragma once
#include <string>

#include "CXMLCursor.h"
#include "IDocument.h"
#include "IOrvForeground.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvForeground : public TOrvFrontier<IOrvForeground> {
public:
  explicit COrvForeground(IDocument* document) : mDocument(document) {}
  virtual ~COrvForeground() = default;
  IDocument* document() const { return mDocument; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const char* getURL() const override { return mURL.c_str(); }
  void setURL(const char* url) override { mURL = url ? url : ""; }
  int getPositionX() const override { return mPositionX; }
  void setPositionX(int x) override { mPositionX = x; }
  int getPositionY() const override { return mPositionY; }
  void setPositionY(int y) override { mPositionY = y; }

  // Takes the other record's values; the owner stays.
  void copyFrom(const COrvForeground& other);

  // Adds "Foregroung" (so spelled) under the cursor's element; raises on failure.
  TandrelXML::XIXMLElement* writeXML(CXMLCursor parent) const;
  // Every value is required; the URL element may be empty.
  void readXML(const CXMLCursor& element);

private:
  IDocument* mDocument;
  std::string mURL;
  int mPositionX = 0;
  int mPositionY = 0;
};

} // namespace TdOrv
