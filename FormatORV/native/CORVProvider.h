// Providers of the geometry data blocks: they write the points or polygons of
// the document (or of its external storage) while the XML writer writes the
// CDATA section.
#pragma once
#include "TandrelXML.h"

namespace TdOrv {

class CWriter;
class IDocument;

class CORVProvider : public TandrelXML::XIXMLData::IXMLCData {
public:
  explicit CORVProvider(IDocument* document) : mDocument(document) {}
  bool Write(TandrelXML::XIXMLWriteStream* stream, int indent) override;
  IXMLCData* Clone() override;
  void Delete() override { delete this; }
  virtual bool writePayload(CWriter& writer) = 0;
  virtual CORVProvider* cloneProvider() = 0;

protected:
  IDocument* mDocument;
};

class CPointsProvider : public CORVProvider {
public:
  using CORVProvider::CORVProvider;
  bool writePayload(CWriter& writer) override;
  CORVProvider* cloneProvider() override { return new CPointsProvider(mDocument); }
};

class CPolygonsProvider : public CORVProvider {
public:
  using CORVProvider::CORVProvider;
  bool writePayload(CWriter& writer) override;
  CORVProvider* cloneProvider() override { return new CPolygonsProvider(mDocument); }
};

} // namespace TdOrv
