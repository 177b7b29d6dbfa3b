/*
 * Turns rendering and compression records into XML elements and back. The two free functions
 * locate "Options" under an owner and let each record write or read its own child element. Writing
 * puts out every value except an empty URL, while reading treats some values as optional groups,
 * so that documents lacking them leave the record's current settings alone. Values standing
 * directly in "Options" are read last and so win over those in "Rendering".
 */
#include "ViewOptionsXML.h"

#include "CCompressionOpt.h"
#include "CRenderingOpt.h"
#include "CXMLCursor.h"
#include "OrvApplicationTest.h"
#include "OrvTreeOps.h"

namespace TdOrv {

using TandrelXML::XIXMLElement;

XIXMLElement* CRenderingOpt::writeXML(XIXMLElement* options) const {
  CXMLCursor out(mDocument, addChild(options, "Rendering"));
  out.putBool("Raytracing", mRaytracing);
  out.putBool("Shadow", mShadow);
  out.putBool("Transparency", mTransparency);
  out.putInt("Nb.Reflections", mNbReflection);
  out.putInt("Nb.Refractions", mNbRefraction);
  out.putInt("Height", mHeight);
  out.putInt("Width", mWidth);
  // Stored as text from a label table; readXML has to use the same table to get the number back.
  out.putLabel("Antialias", mAntialias, Labels::kAntialias);
  out.putLabel("Output.Type", mOutputType, Labels::kOutputType);
  out.putBool("Alpha", mAlpha);
  out.putBool("Render.All", mRenderAll);
  out.putInt("Render.First", mRenderFirst);
  out.putInt("Render.Last", mRenderLast);
  // An empty URL leaves no element, and readXML then keeps whatever URL the record already holds.
  if (!mURL.empty()) out.putText("URL", mURL.c_str());
  out.putBool("Use.View.Options", mUseViewOptions);
  out.putBool("Preview.Antialias", mPreviewAntialias);
  out.putBool("Height.Width.Linked", mHeightWidthLinked);
  out.putBool("Scale.On", mScaleOn);
  out.putInt("Scale", mParallelScale);
  out.putInt("Resolution", mImageResolution);
  out.putInt("Resolution.Level", mPanoramaResolution);
  out.putBool("Radiosity", mRadiosityControl.getUsed());
  out.putDouble("Radiosity.Factor", mRadiosityControl.getFactor());
  out.putDouble("Radiosity.Quality", mRadiosityControl.getQuality());
  out.putDouble("Contrast", mContrast);
  out.putDouble("Luminosity", mLuminosity);
  return out.element();
}

void CRenderingOpt::readXML(XIXMLElement* rendering) {
  CXMLCursor in(mDocument, rendering);
  // Library 1.0 documents of other programs did not carry the switches.
  if (mDocument && mDocument->readingLegacyData() && !isRendererDocument(rendering)) {
    // All three switches are turned on here without looking at the element. A record without a
    // document takes the other branch and reads them.
    mRaytracing = mShadow = mTransparency = true;
  } else {
    mRaytracing = in.getBool("Raytracing");
    mShadow = in.getBool("Shadow");
    mTransparency = in.getBool("Transparency");
  }
  setNbReflection(in.getInt("Nb.Reflections"));
  setNbRefraction(in.getInt("Nb.Refractions"));
  setHeight(in.getInt("Height"));
  setWidth(in.getInt("Width"));
  mAntialias = in.getLabel("Antialias", Labels::kAntialias);
  mOutputType = in.getLabel("Output.Type", Labels::kOutputType);
  mAlpha = in.getBool("Alpha");
  mRenderAll = in.getBool("Render.All");
  setRenderFirst(in.getInt("Render.First"));
  setRenderLast(in.getInt("Render.Last"));
  const char* url = nullptr;
  if (in.findText("URL", url)) mURL = url;
  mUseViewOptions = in.getBool("Use.View.Options");
  mPreviewAntialias = in.getBool("Preview.Antialias");
  mHeightWidthLinked = in.getBool("Height.Width.Linked");
  // "Scale" stands for its whole group of four values, so writeXML must keep putting them out
  // together. Without it the record keeps its current four, which readViewOptions may still set
  // from "Options".
  if (in.has("Scale")) {
    mScaleOn = in.getBool("Scale.On");
    setParallelScale(in.getInt("Scale"));
    setImageResolution(in.getInt("Resolution"));
    setPanoramaResolution(in.getInt("Resolution.Level"));
  }
  // "Contrast" marks the radiosity and light group in the same way: if it is missing, "Radiosity"
  // is not read even when present.
  if (in.has("Contrast")) {
    mRadiosityControl.setUsed(in.getBool("Radiosity"));
    setRadiosityFactor(in.getDouble("Radiosity.Factor"));
    setRadiosityQuality(in.getDouble("Radiosity.Quality"));
    setContrast(in.getDouble("Contrast"));
    setLuminosity(in.getDouble("Luminosity"));
  }
}

XIXMLElement* CCompressionOpt::writeXML(XIXMLElement* options) const {
  CXMLCursor out(nullptr, addChild(options, "Compression"));
  out.putInt("Codec", mCodec);
  out.putInt("Depth", mDepth);
  out.putInt("Spacial.Quality", mSpacialQuality);
  out.putInt("Temporal.Quality", mTemporalQuality);
  out.putDouble("Frame.Rate", mFrameRate);
  out.putInt("Key.Frame.Rate", mKeyFrameRate);
  return out.element();
}

void CCompressionOpt::readXML(XIXMLElement* compression) {
  CXMLCursor in(nullptr, compression);
  // Everything is read into locals before the first member changes, so a read that throws leaves
  // the old settings whole. The rendering record, by contrast, is changed value by value.
  const int codec = in.getInt("Codec");
  const int depth = in.getInt("Depth");
  const int spacial = in.getInt("Spacial.Quality");
  const int temporal = in.getInt("Temporal.Quality");
  const double rate = in.getDouble("Frame.Rate");
  const int keyRate = in.getInt("Key.Frame.Rate");
  mCodec = codec;
  mDepth = depth;
  mSpacialQuality = spacial;
  mTemporalQuality = temporal;
  // As the file says: a new record's rate 0 comes back as it was written.
  mFrameRate = rate;
  mKeyFrameRate = keyRate;
}

void writeViewOptions(XIXMLElement* owner, const CRenderingOpt& rendering, const CCompressionOpt& compression) {
  XIXMLElement* options = getOrCreateChild(owner, "Options");
  rendering.writeXML(options);
  compression.writeXML(options);
}

void readViewOptions(XIXMLElement* owner, CRenderingOpt& rendering, CCompressionOpt& compression) {
  XIXMLElement* options = findChild(owner, "Options");
  if (!options) return;
  // The nested elements come first so that the older placement below can override them: with
  // "Scale" 100 in "Rendering" and 50 in "Options", the last value set is 50.
  if (XIXMLElement* element = findChild(options, "Rendering")) rendering.readXML(element);
  if (XIXMLElement* element = findChild(options, "Compression")) compression.readXML(element);
  // Older documents kept the scale and resolutions in "Options" itself.
  CXMLCursor in(rendering.document(), options);
  if (in.has("Scale")) {
    rendering.setScaleOn(in.getBool("Scale.On"));
    rendering.setParallelScale(in.getInt("Scale"));
    rendering.setImageResolution(in.getInt("Resolution"));
  }
  int level = 0;
  // Looked up apart from the "Scale" group, so a level standing alone in "Options" is still taken.
  if (in.findInt("Resolution.Level", level)) rendering.setPanoramaResolution(level);
}

} // namespace TdOrv
