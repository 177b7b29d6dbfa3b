// The renderer information of a view: a renderer's name and a tree of its own
// holding the "Options" element, copied without being interpreted.
#pragma once
#include <string>

#include "IDocument.h"
#include "IOrvRendererInfo.h"
#include "TOrvFrontier.h"
#include "XCXMLTree.h"

namespace TdOrv {

class COrvRendererInfo : public TOrvFrontier<IOrvRendererInfo> {
public:
  explicit COrvRendererInfo(IDocument* document);
  virtual ~COrvRendererInfo() = default;
  COrvRendererInfo(const COrvRendererInfo&) = delete;
  COrvRendererInfo& operator=(const COrvRendererInfo&) = delete;
  IDocument* document() const { return mDocument; }

  TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) override;
  bool initWithXML(TandrelXML::XIXMLElement* parent) override;
  const char* getName() const override { return mName.c_str(); }
  void setName(const char* name) override { mName = name ? name : ""; }
  TandrelXML::XIXMLElement* getOptions() override { return mOptions; }
  const TandrelXML::XIXMLElement* getOptions() const override { return mOptions; }

  // Takes the other record's name and a deep copy of its options; raises when
  // the copy can't be made, leaving this record's options as they were.
  void copyFrom(const COrvRendererInfo& other);

  // Adds "Renderer.Info" under parent: the name, then a copy of the options.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* parent) const;
  // Reads a "Renderer.Info" element: the name and a copy of its "Options".
  void readXML(TandrelXML::XIXMLElement* element);

private:
  IDocument* mDocument;
  std::string mName;
  TandrelXML::XCXMLTree mTree;
  TandrelXML::XIXMLElement* mOptions;
};

} // namespace TdOrv
