/*
 * Keeps the rendering options within their ranges. A setter with a limit stores the nearest
 * allowed value and tells the document, so a bad number never stops the caller. Counts and sizes
 * share one helper, the radiosity values go on to the embedded control, and contrast and
 * luminosity send messages of their own. Copying bypasses the setters and so reports nothing.
 */
#include "CRenderingOpt.h"

#include "ClipMessage.h"

namespace TdOrv {

// The four numbers are stored without the setters' check, so they must already be 0 or more. Width
// comes before height in the parameters, while the initializers follow the declaration order of
// the members.
CRenderingOpt::CRenderingOpt(IDocument* document, int width, int height, int reflections, int refractions)
    : mDocument(document),
      mNbReflection(reflections),
      mNbRefraction(refractions),
      mHeight(height),
      mWidth(width) {}

// The field is corrected before the report goes out: setWidth(-5) leaves a width of 0, then
// reports "setWidth". There is no upper limit.
void CRenderingOpt::setNotNegative(int& field, int value, const char* method) {
  field = value;
  if (value < 0) {
    field = 0;
    reportClipped(mDocument, method);
  }
}

void CRenderingOpt::setNbReflection(int count) { setNotNegative(mNbReflection, count, "setNbReflection"); }
void CRenderingOpt::setNbRefraction(int count) { setNotNegative(mNbRefraction, count, "setNbRefraction"); }
void CRenderingOpt::setHeight(int height) { setNotNegative(mHeight, height, "setHeight"); }
void CRenderingOpt::setWidth(int width) { setNotNegative(mWidth, width, "setWidth"); }
void CRenderingOpt::setRenderFirst(int first) { setNotNegative(mRenderFirst, first, "setRenderFirst"); }
void CRenderingOpt::setRenderLast(int last) { setNotNegative(mRenderLast, last, "setRenderLast"); }
void CRenderingOpt::setParallelScale(int scale) { setNotNegative(mParallelScale, scale, "setParallelScale"); }

void CRenderingOpt::setImageResolution(int resolution) {
  setNotNegative(mImageResolution, resolution, "setImageResolution");
}

void CRenderingOpt::setPanoramaResolution(int level) {
  setNotNegative(mPanoramaResolution, level, "setPanoramaResolution");
}

void CRenderingOpt::setRadiosityFactor(double factor) {
  // The factor is corrected before it reaches the control; only the lower end is limited.
  if (factor < 0) {
    factor = 0;
    reportClipped(mDocument, "setRadiosityFactor");
  }
  mRadiosityControl.setFactor(factor);
}

void CRenderingOpt::setRadiosityQuality(double quality) {
  // The upper limit is the largest 32-bit int: 3000000000 becomes 2147483647 and -3 becomes 0,
  // each with one report.
  if (quality < 0 || quality > 2147483647.0) {
    quality = quality < 0 ? 0.0 : 2147483647.0;
    reportClipped(mDocument, "setRadiosityQuality");
  }
  mRadiosityControl.setQuality(quality);
}

void CRenderingOpt::setContrast(double contrast) {
  mContrast = contrast;
  // 0 itself is accepted without a message.
  if (contrast < 0) {
    mContrast = 0;
    // Without a document the value is still corrected, only silently.
    if (mDocument) mDocument->message("COrvRenderingOpt::setContrast value must be positive");
  }
}

void CRenderingOpt::setLuminosity(double luminosity) {
  mLuminosity = luminosity;
  // Both limits are allowed values: 1.5 becomes 1 and -2 becomes -1, while 1 passes without a
  // message.
  if (luminosity < -1 || luminosity > 1) {
    mLuminosity = luminosity < -1 ? -1.0 : 1.0;
    if (mDocument) mDocument->message("COrvRenderingOpt::setLuminosity value must be between -1 and 1.");
  }
}

// A field added to the class must be added here too, or copies will keep their old value for it.
void CRenderingOpt::copyFrom(const CRenderingOpt& other) {
  if (&other == this) return;
  mRaytracing = other.mRaytracing;
  mShadow = other.mShadow;
  mTransparency = other.mTransparency;
  mAlpha = other.mAlpha;
  mNbReflection = other.mNbReflection;
  mNbRefraction = other.mNbRefraction;
  mHeight = other.mHeight;
  mWidth = other.mWidth;
  mURL = other.mURL;
  mOutputType = other.mOutputType;
  mAntialias = other.mAntialias;
  mRenderAll = other.mRenderAll;
  mRenderFirst = other.mRenderFirst;
  mRenderLast = other.mRenderLast;
  mUseViewOptions = other.mUseViewOptions;
  mPreviewAntialias = other.mPreviewAntialias;
  mHeightWidthLinked = other.mHeightWidthLinked;
  mScaleOn = other.mScaleOn;
  mParallelScale = other.mParallelScale;
  mImageResolution = other.mImageResolution;
  mPanoramaResolution = other.mPanoramaResolution;
  mRadiosityControl.copyFrom(other.mRadiosityControl);
  mContrast = other.mContrast;
  mLuminosity = other.mLuminosity;
}

} // namespace TdOrv
