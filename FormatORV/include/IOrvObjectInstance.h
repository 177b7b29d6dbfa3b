// An object instance: places one object in the scene (position, rotation,
// scale, attachment to a triangle, locks) and keeps the class-specific values
// of its delegate in the "Instance.Data" element.
#pragma once
#include "IOrv3DPlantRef.h"
#include "IOrvBBObjectInstance.h"
#include "IOrvObjectLightRef.h"
#include "IOrvOrvObjectInstance.h"
#include "OrvTypes.h"
#include "TandrelXML.h"

namespace TdOrv {

class IOrvObjectInstance {
public:
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual const char* getName() const = 0;
  virtual void setName(const char* name) = 0;
  virtual const char* getClassName() const = 0;
  // "3DPlant", "OrvObject", "Billboard" and "LightObject" make a delegate;
  // true when one was made. The current delegate is destroyed first; setting
  // the current class again changes nothing and answers false.
  virtual bool setClassName(const char* name) = 0;
  virtual const COrvUUID* getId() const = 0;
  virtual void setId(const COrvUUID& id) = 0;
  // What the instance is attached to; all zero for nothing.
  virtual const COrvUUID* getAttachId() const = 0;
  virtual void setAttachId(const COrvUUID& id) = 0;
  virtual void setTranslation(const COrvVector& translation) = 0;
  virtual const COrvVector* getTranslation() const = 0;
  virtual void setRotation(const COrvVector& rotation) = 0;
  virtual const COrvVector* getRotation() const = 0;
  virtual void setScale(const COrvVector& scale) = 0;
  virtual const COrvVector* getScale() const = 0;
  // The three corners of the triangle the instance is attached to.
  virtual const COrvVector* getTriangleCoord() const = 0;
  // Takes three vectors; none changes nothing.
  virtual void setTriangleCoord(const COrvVector* corners) = 0;
  virtual int getTriangleId() const = 0;
  virtual void setTriangleId(int id) = 0;
  virtual const COrvVector* getNormal() const = 0;
  virtual void setNormal(const COrvVector& normal) = 0;
  virtual const COrvVector* getAnchorPosition() const = 0;
  virtual void setAnchorPosition(const COrvVector& position) = 0;
  virtual const COrvVector* getUpVector() const = 0;
  virtual void setUpVector(const COrvVector& up) = 0;
  // 0 perpendicular, 1 vertical.
  virtual int getPlacementProperty() const = 0;
  virtual void setPlacementProperty(int placement) = 0;
  virtual double getInitialAngle() const = 0;
  virtual void setInitialAngle(double angle) = 0;
  virtual void getBoundingBox(COrvVector& minimum, COrvVector& maximum) const = 0;
  virtual void setBoundingBox(const COrvVector& minimum, const COrvVector& maximum) = 0;
  virtual bool getCoordinatesLocked() const = 0;
  virtual void setCoordinatesLocked(bool locked) = 0;
  virtual bool getScaleLocked() const = 0;
  virtual void setScaleLocked(bool locked) = 0;
  // Asks the delegate to store its values into "Instance.Data".
  virtual void updateData() = 0;
  virtual TandrelXML::XIXMLElement* getInstanceData() = 0;
  virtual const TandrelXML::XIXMLElement* getInstanceData() const = 0;
  virtual int getUIValue() const = 0;
  virtual void setUIValue(int value) = 0;
  // The delegate as that interface, or null.
  virtual IOrvOrvObjectInstance* asOrvObjectInstance() = 0;
  virtual const IOrvOrvObjectInstance* asOrvObjectInstance() const = 0;
  virtual IOrv3DPlantRef* as3DPlantRef() = 0;
  virtual const IOrv3DPlantRef* as3DPlantRef() const = 0;
  virtual IOrvBBObjectInstance* asBBObjectInstance() = 0;
  virtual const IOrvBBObjectInstance* asBBObjectInstance() const = 0;
  virtual IOrvObjectLightRef* asObjectLightRef() = 0;
  virtual const IOrvObjectLightRef* asObjectLightRef() const = 0;
  virtual ~IOrvObjectInstance() {}
};

} // namespace TdOrv
