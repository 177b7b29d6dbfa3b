// The radiosity settings held inside a set of rendering options. The client
// never deletes it: it lives and dies with its rendering options.
#pragma once

namespace TdOrv {

class IOrvRadiosityControl {
public:
  virtual bool getUsed() const = 0;
  virtual void setUsed(bool used) = 0;
  // Stored as a whole number: the fraction is dropped.
  virtual double getQuality() const = 0;
  virtual void setQuality(double quality) = 0;
  virtual double getFactor() const = 0;
  virtual void setFactor(double factor) = 0;

protected:
  ~IOrvRadiosityControl() = default;
};

} // namespace TdOrv
