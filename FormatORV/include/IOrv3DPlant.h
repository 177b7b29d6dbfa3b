// The 3D plant part of an object definition of class "3DPlant": the kind of
// plant and its seasonal set-ups.
#pragma once
#include "COrvTime.h"
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"

namespace TdOrv {

class IOrvOrvObjectDefinition;

class IOrv3DPlant {
public:
  // A period of the year and the colour the plant shows in it.
  class IPlantSetUp {
  public:
    virtual COrvTime* getStartTime() = 0;
    virtual const COrvTime* getStartTime() const = 0;
    virtual COrvTime* getEndTime() = 0;
    virtual const COrvTime* getEndTime() const = 0;
    // -1 undefined, 0 white, 1 red, 2 orange, 3 rose, 4 purple, 5 light blue,
    // 6 dark blue, 7 yellow, 8 brown.
    virtual int getColor() const = 0;
    virtual void setColor(int color) = 0;
    virtual const COrvUUID* getId() const = 0;
    virtual void setId(const COrvUUID& id) = 0;
    virtual ~IPlantSetUp() {}
  };

  // The definition this plant belongs to.
  virtual IOrvOrvObjectDefinition* getObjectDefinition() = 0;
  virtual const IOrvOrvObjectDefinition* getObjectDefinition() const = 0;
  // 0 undefined, 1 tree, 2 flower, 3 bushes, 4 potted plant, 5 palm tree,
  // 6 cactus, 7 water plant, 8 fern.
  virtual int getPlantType() const = 0;
  virtual void setPlantType(int type) = 0;
  virtual TOrvObjectMgr<IPlantSetUp>* getPlantSetups() = 0;
  virtual const TOrvObjectMgr<IPlantSetUp>* getPlantSetups() const = 0;
  virtual ~IOrv3DPlant() {}
};

} // namespace TdOrv
