// The rendering options of one kind of output. The three radiosity values
// live in the embedded radiosity control. Setters that change a value to fit
// its range report it to the document.
#pragma once
#include <string>

#include "COrvRenderingOpt.h"
#include "CRadiosityControl.h"
#include "IDocument.h"
#include "TOrvFrontier.h"
#include "TandrelXML.h"

namespace TdOrv {

class COPTIO;

class CRenderingOpt : public TOrvFrontier<COrvRenderingOpt> {
  // Options files store their values as read, below the setters' ranges too.
  friend class COPTIO;

public:
  // Sets the values that differ between kinds of output; the others start from the defaults given
  // at the members.
  CRenderingOpt(IDocument* document, int width, int height, int reflections, int refractions);
  virtual ~CRenderingOpt() = default;
  // Copying is done by copyFrom, which leaves each record with its own document.
  CRenderingOpt(const CRenderingOpt&) = delete;
  CRenderingOpt& operator=(const CRenderingOpt&) = delete;
  IDocument* document() const { return mDocument; }

  bool getRaytracing() const override { return mRaytracing; }
  void setRaytracing(bool used) override { mRaytracing = used; }
  bool getShadow() const override { return mShadow; }
  void setShadow(bool used) override { mShadow = used; }
  bool getTransparency() const override { return mTransparency; }
  void setTransparency(bool used) override { mTransparency = used; }
  bool getAlpha() const override { return mAlpha; }
  void setAlpha(bool used) override { mAlpha = used; }
  int getNbReflection() const override { return mNbReflection; }
  void setNbReflection(int count) override;
  int getNbRefraction() const override { return mNbRefraction; }
  void setNbRefraction(int count) override;
  int getHeight() const override { return mHeight; }
  void setHeight(int height) override;
  int getWidth() const override { return mWidth; }
  void setWidth(int width) override;
  // The pointer leads into the stored string, so a later setURL or copyFrom can make it invalid.
  const char* getURL() const override { return mURL.c_str(); }
  // Null is stored as an empty string, so getURL never returns null.
  void setURL(const char* url) override { mURL = url ? url : ""; }
  int getOutputType() const override { return mOutputType; }
  // Stored without a check, as is the antialias value.
  void setOutputType(int type) override { mOutputType = type; }
  int getAntialias() const override { return mAntialias; }
  void setAntialias(int antialias) override { mAntialias = antialias; }
  bool getRenderAll() const override { return mRenderAll; }
  void setRenderAll(bool all) override { mRenderAll = all; }
  int getRenderFirst() const override { return mRenderFirst; }
  // First and last are each held at 0 or more, but are not compared with each other.
  void setRenderFirst(int first) override;
  int getRenderLast() const override { return mRenderLast; }
  void setRenderLast(int last) override;
  bool getUseViewOptions() const override { return mUseViewOptions; }
  void setUseViewOptions(bool used) override { mUseViewOptions = used; }
  bool getPreviewAntialias() const override { return mPreviewAntialias; }
  void setPreviewAntialias(bool used) override { mPreviewAntialias = used; }
  bool getHeightWidthLinked() const override { return mHeightWidthLinked; }
  void setHeightWidthLinked(bool linked) override { mHeightWidthLinked = linked; }
  bool getScaleOn() const override { return mScaleOn; }
  void setScaleOn(bool on) override { mScaleOn = on; }
  int getParallelScale() const override { return mParallelScale; }
  void setParallelScale(int scale) override;
  int getImageResolution() const override { return mImageResolution; }
  void setImageResolution(int resolution) override;
  int getPanoramaResolution() const override { return mPanoramaResolution; }
  void setPanoramaResolution(int level) override;
  // The three radiosity options have no fields here; they are read from and written to the
  // embedded control.
  bool getRadiosity() const override { return mRadiosityControl.getUsed(); }
  void setRadiosity(bool used) override { mRadiosityControl.setUsed(used); }
  double getRadiosityFactor() const override { return mRadiosityControl.getFactor(); }
  void setRadiosityFactor(double factor) override;
  double getRadiosityQuality() const override { return mRadiosityControl.getQuality(); }
  void setRadiosityQuality(double quality) override;
  double getContrast() const override { return mContrast; }
  void setContrast(double contrast) override;
  double getLuminosity() const override { return mLuminosity; }
  void setLuminosity(double luminosity) override;

  // Changes made directly on the control do not pass through the setters above, so they skip the
  // limits and reports of those setters.
  CRadiosityControl& radiosityControl() { return mRadiosityControl; }
  const CRadiosityControl& radiosityControl() const { return mRadiosityControl; }

  // Takes every value of the other options as it is; the document stays.
  void copyFrom(const CRenderingOpt& other);

  // Adds "Rendering" under `options` (an "Options" element) and returns it.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* options) const;
  // Reads a "Rendering" element; raises on a missing required item or a bad
  // label or number. In a library-1.0 document that another program wrote,
  // ray tracing, shadows and transparency are switched on.
  void readXML(TandrelXML::XIXMLElement* rendering);

private:
  // Stores a count, 0 instead of a negative one, reporting under the setter's name.
  void setNotNegative(int& field, int value, const char* method);

  // Receives the reports of corrected values. This class does not delete it, so it must outlive
  // any setter call that may report.
  IDocument* mDocument;
  bool mRaytracing = true;
  bool mShadow = true;
  bool mTransparency = true;
  bool mAlpha = false;
  // This and the next three fields have no default because the constructor sets them.
  int mNbReflection;
  int mNbRefraction;
  int mHeight;
  int mWidth;
  std::string mURL;
  // Movie set-ups replace this: animations and sun studies use 7, panoramas 6 and parallel views
  // 5.
  int mOutputType = 2;
  // The panorama set-up raises this to 2.
  int mAntialias = 0;
  bool mRenderAll = false;
  // The defaults of first and last, both 0, are also the lowest values their setters store.
  int mRenderFirst = 0;
  int mRenderLast = 0;
  bool mUseViewOptions = false;
  bool mPreviewAntialias = false;
  bool mHeightWidthLinked = false;
  bool mScaleOn = true;
  // The parallel-view record exposes this field and the resolution below as its own options.
  int mParallelScale = 100;
  int mImageResolution = 72;
  // Read and set through the panorama record as well.
  int mPanoramaResolution = 1;
  CRadiosityControl mRadiosityControl;
  double mContrast = 1.0;
  // The middle of the allowed range from -1 to 1.
  double mLuminosity = 0.0;
};

} // namespace TdOrv
