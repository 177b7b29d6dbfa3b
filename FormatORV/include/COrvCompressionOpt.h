// Movie compression settings of an output, in the terms of QuickTime. The
// client never deletes the record: it lives and dies with its owner.
#pragma once

namespace TdOrv {

class COrvCompressionOpt {
public:
  // A four-character codec type: "raw " is 0x72617720 (big-endian reading).
  virtual int getCodec() const = 0;
  virtual void setCodec(int codec) = 0;
  virtual int getDepth() const = 0;
  virtual void setDepth(int depth) = 0;
  virtual int getSpacialQuality() const = 0;
  virtual void setSpacialQuality(int quality) = 0;
  virtual int getTemporalQuality() const = 0;
  virtual void setTemporalQuality(int quality) = 0;
  // Frames per second, at least 1.
  virtual double getFrameRate() const = 0;
  virtual void setFrameRate(double rate) = 0;
  virtual int getKeyFrameRate() const = 0;
  virtual void setKeyFrameRate(int rate) = 0;

protected:
  ~COrvCompressionOpt() = default;
};

} // namespace TdOrv
