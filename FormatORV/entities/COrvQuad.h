// A quad of a billboard entry: a triangle and a value kept for the renderer.
#pragma once
#include "IOrvQuad.h"
#include "TOrvFrontier.h"

namespace TdOrv {

class COrvQuad final : public TOrvFrontier<IOrvQuad> {
public:
  static constexpr int kCorners = 3;

  const COrvVector* getTriangle() const override { return mTriangle; }
  void setTriangle(const COrvVector* corners) override {
    if (!corners) return;
    for (int i = 0; i < kCorners; ++i) mTriangle[i] = corners[i];
  }
  int getValue() const override { return mValue; }
  void setValue(int value) override { mValue = value; }

  void copyFrom(const COrvQuad& other) {
    setTriangle(other.mTriangle);
    mValue = other.mValue;
  }

private:
  COrvVector mTriangle[kCorners]{};
  int mValue = 0;
};

} // namespace TdOrv
