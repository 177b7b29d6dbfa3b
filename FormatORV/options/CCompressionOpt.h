// The movie compression settings of one kind of output. Only the frame rate
// has a rule: below 1 it is raised to 1, silently.
#pragma once
#include <cstdint>

#include "COrvCompressionOpt.h"
#include "TOrvFrontier.h"
#include "TandrelXML.h"

namespace TdOrv {

// The codec value whose big-endian reading spells the four characters.
constexpr int fourCharCode(const char (&code)[5]) {
  return static_cast<int>((std::uint32_t(std::uint8_t(code[0])) << 24) | (std::uint32_t(std::uint8_t(code[1])) << 16) |
                          (std::uint32_t(std::uint8_t(code[2])) << 8) | std::uint32_t(std::uint8_t(code[3])));
}

constexpr int kCodecRaw = fourCharCode("raw ");
constexpr int kCodecCinepak = fourCharCode("cvid");

class COPTIO;

class CCompressionOpt : public TOrvFrontier<COrvCompressionOpt> {
  // Options files store their values as read, below the setters' ranges too.
  friend class COPTIO;

public:
  explicit CCompressionOpt(int codec) : mCodec(codec) {}
  virtual ~CCompressionOpt() = default;
  CCompressionOpt(const CCompressionOpt&) = delete;
  CCompressionOpt& operator=(const CCompressionOpt&) = delete;

  int getCodec() const override { return mCodec; }
  void setCodec(int codec) override { mCodec = codec; }
  int getDepth() const override { return mDepth; }
  void setDepth(int depth) override { mDepth = depth; }
  int getSpacialQuality() const override { return mSpacialQuality; }
  void setSpacialQuality(int quality) override { mSpacialQuality = quality; }
  int getTemporalQuality() const override { return mTemporalQuality; }
  void setTemporalQuality(int quality) override { mTemporalQuality = quality; }
  double getFrameRate() const override { return mFrameRate; }
  // A rate below 1 (or not a number) is stored as 1.
  void setFrameRate(double rate) override { mFrameRate = rate >= 1 ? rate : 1.0; }
  int getKeyFrameRate() const override { return mKeyFrameRate; }
  void setKeyFrameRate(int rate) override { mKeyFrameRate = rate; }

  // Takes every value of the other options.
  void copyFrom(const CCompressionOpt& other) {
    mCodec = other.mCodec;
    mDepth = other.mDepth;
    mSpacialQuality = other.mSpacialQuality;
    mTemporalQuality = other.mTemporalQuality;
    mFrameRate = other.mFrameRate;
    mKeyFrameRate = other.mKeyFrameRate;
  }

  // Adds "Compression" under `options` (an "Options" element) and returns it.
  TandrelXML::XIXMLElement* writeXML(TandrelXML::XIXMLElement* options) const;
  // Reads a "Compression" element; every value is required.
  void readXML(TandrelXML::XIXMLElement* compression);

private:
  int mCodec;
  int mDepth = 0;
  int mSpacialQuality = 512;
  int mTemporalQuality = 0;
  // The default is below the setter's floor: a new record has no rate yet.
  double mFrameRate = 0.0;
  int mKeyFrameRate = 0;
};

} // namespace TdOrv
