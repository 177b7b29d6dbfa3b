// The options of one kind of output: one set of rendering options and one set
// of compression options, behind any interface that starts with the four
// IOrvViewOpt accessors.
#pragma once
#include "CCompressionOpt.h"
#include "CRenderingOpt.h"
#include "IDocument.h"
#include "TOrvFrontier.h"
#include "ViewOptionsXML.h"

namespace TdOrv {

template <class I>
class TViewOpt : public TOrvFrontier<I> {
public:
  TViewOpt(IDocument* document, int width, int height, int reflections, int refractions, int codec)
      : mDocument(document), mRendering(document, width, height, reflections, refractions), mCompression(codec) {}
  virtual ~TViewOpt() = default;
  TViewOpt(const TViewOpt&) = delete;
  TViewOpt& operator=(const TViewOpt&) = delete;
  IDocument* document() const { return mDocument; }

  COrvRenderingOpt* getRenderingOpt() override { return &mRendering; }
  const COrvRenderingOpt* getRenderingOpt() const override { return &mRendering; }
  COrvCompressionOpt* getCompressionOpt() override { return &mCompression; }
  const COrvCompressionOpt* getCompressionOpt() const override { return &mCompression; }

  CRenderingOpt& rendering() { return mRendering; }
  const CRenderingOpt& rendering() const { return mRendering; }
  CCompressionOpt& compression() { return mCompression; }
  const CCompressionOpt& compression() const { return mCompression; }

  // Takes the rendering and compression values of another kind's options.
  template <class J>
  void copyOptionsFrom(const TViewOpt<J>& other) {
    mRendering.copyFrom(other.rendering());
    mCompression.copyFrom(other.compression());
  }

  // Adds "Rendering" and "Compression" to get-or-create "Options" of `owner`.
  void writeXML(TandrelXML::XIXMLElement* owner) const { writeViewOptions(owner, mRendering, mCompression); }
  // Reads them back from "Options" of `owner`, each only when present.
  void readXML(TandrelXML::XIXMLElement* owner) { readViewOptions(owner, mRendering, mCompression); }

protected:
  // The movie settings shared by animations and sun studies.
  void setUpMovie() {
    mCompression.setFrameRate(25.0);
    mRendering.setOutputType(7);
    mCompression.setTemporalQuality(512);
    mCompression.setKeyFrameRate(10);
  }

private:
  IDocument* mDocument;
  CRenderingOpt mRendering;
  CCompressionOpt mCompression;
};

} // namespace TdOrv
