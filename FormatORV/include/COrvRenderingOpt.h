// The settings with which the renderer produces one kind of output: quality
// switches, size, output file and type, antialiasing, radiosity and tone.
// Setters that have to change a value report it through the document. The
// client never deletes the record: it lives and dies with its owner.
#pragma once

namespace TdOrv {

class COrvRenderingOpt {
public:
  virtual bool getRaytracing() const = 0;
  virtual void setRaytracing(bool used) = 0;
  virtual bool getShadow() const = 0;
  virtual void setShadow(bool used) = 0;
  virtual bool getTransparency() const = 0;
  virtual void setTransparency(bool used) = 0;
  virtual bool getAlpha() const = 0;
  virtual void setAlpha(bool used) = 0;
  // Not negative.
  virtual int getNbReflection() const = 0;
  virtual void setNbReflection(int count) = 0;
  // Not negative.
  virtual int getNbRefraction() const = 0;
  virtual void setNbRefraction(int count) = 0;
  // Not negative.
  virtual int getHeight() const = 0;
  virtual void setHeight(int height) = 0;
  // Not negative.
  virtual int getWidth() const = 0;
  virtual void setWidth(int width) = 0;
  // The output file's URL; never null.
  virtual const char* getURL() const = 0;
  virtual void setURL(const char* url) = 0;
  // 0 CmpPict, 1 Pict, 2 CmpTGA, 3 TGA, 4 BMP, 5 JPEG, 6 CmpQTime, 7 QTime,
  // 8 CmpVRQTime, 9 VRQTime, 10 Real, 11 AVI, 12 Epix, 13 Tiff.
  virtual int getOutputType() const = 0;
  virtual void setOutputType(int type) = 0;
  // 0 No, 1 Good, 2 Excellent, 3 Special.
  virtual int getAntialias() const = 0;
  virtual void setAntialias(int antialias) = 0;
  virtual bool getRenderAll() const = 0;
  virtual void setRenderAll(bool all) = 0;
  // Not negative.
  virtual int getRenderFirst() const = 0;
  virtual void setRenderFirst(int first) = 0;
  // Not negative.
  virtual int getRenderLast() const = 0;
  virtual void setRenderLast(int last) = 0;
  virtual bool getUseViewOptions() const = 0;
  virtual void setUseViewOptions(bool used) = 0;
  virtual bool getPreviewAntialias() const = 0;
  virtual void setPreviewAntialias(bool used) = 0;
  virtual bool getHeightWidthLinked() const = 0;
  virtual void setHeightWidthLinked(bool linked) = 0;
  virtual bool getScaleOn() const = 0;
  virtual void setScaleOn(bool on) = 0;
  // Not negative.
  virtual int getParallelScale() const = 0;
  virtual void setParallelScale(int scale) = 0;
  // Not negative.
  virtual int getImageResolution() const = 0;
  virtual void setImageResolution(int resolution) = 0;
  // Not negative.
  virtual int getPanoramaResolution() const = 0;
  virtual void setPanoramaResolution(int level) = 0;
  virtual bool getRadiosity() const = 0;
  virtual void setRadiosity(bool used) = 0;
  // Not negative.
  virtual double getRadiosityFactor() const = 0;
  virtual void setRadiosityFactor(double factor) = 0;
  // 0 to 2147483647, stored as a whole number.
  virtual double getRadiosityQuality() const = 0;
  virtual void setRadiosityQuality(double quality) = 0;
  // Not negative.
  virtual double getContrast() const = 0;
  virtual void setContrast(double contrast) = 0;
  // -1 to 1.
  virtual double getLuminosity() const = 0;
  virtual void setLuminosity(double luminosity) = 0;

protected:
  ~COrvRenderingOpt() = default;
};

} // namespace TdOrv
