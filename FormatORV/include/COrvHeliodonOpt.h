// The options of sun studies: the view options of their movie, then how often
// the sun moves, over which period and for how long.
#pragma once
#include "COrvTime.h"
#include "IOrvViewOpt.h"

namespace TdOrv {

class COrvHeliodonOpt : public IOrvViewOpt {
public:
  // 0 OneImage, 1 Daily, 2 Yearly.
  virtual int getFrequencyType() const = 0;
  virtual void setFrequencyType(int type) = 0;
  // 0 FrameRate, 1 Minutes, 2 Hours, 3 Days, 4 Months.
  virtual int getFrequencyUnit() const = 0;
  virtual void setFrequencyUnit(int unit) = 0;
  // Stored as a whole number: the fraction is dropped.
  virtual double getFrequencyValue() const = 0;
  virtual void setFrequencyValue(double value) = 0;
  virtual double getMovieDuration() const = 0;
  virtual void setMovieDuration(double duration) = 0;
  // The embedded start and end of the period, changed in place.
  virtual COrvTime* getStartTime() = 0;
  virtual const COrvTime* getStartTime() const = 0;
  virtual COrvTime* getEndTime() = 0;
  virtual const COrvTime* getEndTime() const = 0;
  virtual bool getAllRange() const = 0;
  virtual void setAllRange(bool all) = 0;

protected:
  ~COrvHeliodonOpt() = default;
};

} // namespace TdOrv
