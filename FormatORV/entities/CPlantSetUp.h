// A set-up of a 3D plant: a period of the year and the plant's colour in it.
#pragma once
#include "CBaseObjectMgr.h"
#include "CTime.h"
#include "IOrv3DPlant.h"

namespace TdOrv {

class CPlantSetUp final : public IOrv3DPlant::IPlantSetUp {
public:
  explicit CPlantSetUp(CBaseObjectMgr* parent);

  COrvTime* getStartTime() override { return &mStartTime; }
  const COrvTime* getStartTime() const override { return &mStartTime; }
  COrvTime* getEndTime() override { return &mEndTime; }
  const COrvTime* getEndTime() const override { return &mEndTime; }
  int getColor() const override { return mColor; }
  void setColor(int color) override { mColor = color; }
  const COrvUUID* getId() const override { return &mId; }
  void setId(const COrvUUID& id) override { mId = id; }

  void copyFrom(const CPlantSetUp& other);

private:
  CTime mStartTime;
  CTime mEndTime;
  int mColor = -1;
  COrvUUID mId;
};

} // namespace TdOrv
