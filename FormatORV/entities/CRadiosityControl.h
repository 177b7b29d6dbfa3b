// The radiosity settings embedded in a set of rendering options, which keep
// them in range and persist them. The quality is a whole number.
#pragma once
#include "IOrvRadiosityControl.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class CRadiosityControl : public TOrvFrontier<IOrvRadiosityControl> {
public:
  CRadiosityControl() = default;
  virtual ~CRadiosityControl() = default;

  bool getUsed() const override { return mUsed; }
  void setUsed(bool used) override { mUsed = used; }
  double getQuality() const override { return mQuality; }
  // Drops the fraction; a value beyond the range of int is held at its
  // nearest end and not a number gives 0, so the conversion cannot overflow.
  void setQuality(double quality) override;
  double getFactor() const override { return mFactor; }
  void setFactor(double factor) override { mFactor = factor; }

  void copyFrom(const CRadiosityControl& other);

private:
  bool mUsed = false;
  int mQuality = 4;
  double mFactor = 1.0;
};

// The whole number of a double, toward zero, held within the range of int;
// not a number gives 0.
int truncateToInt(double value);

} // namespace TdOrv
