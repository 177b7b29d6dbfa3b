// An object definition: describes a kind of placed object once (class, anchor
// and placement rules, model frame, descriptions, materials) and keeps the
// class-specific values of its delegate in the "Object.Data" element.
#pragma once
#include "COrvProperty.h"
#include "IOrv3DPlant.h"
#include "IOrvObjectLight.h"
#include "IOrvString.h"
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"
#include "TandrelXML.h"

namespace TdOrv {

class IOrvOrvObjectDefinition {
public:
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual const COrvUUID* getId() const = 0;
  virtual void setId(const COrvUUID& id) = 0;
  virtual IOrvString* getName() = 0;
  virtual const IOrvString* getName() const = 0;
  virtual const char* getClassName() const = 0;
  // "3DPlant" and "LightObject" make a delegate; true when one was made.
  // Setting the current class again changes nothing and answers false.
  virtual bool setClassName(const char* name) = 0;
  virtual const COrvVector* getAnchor() const = 0;
  virtual void setAnchor(const COrvVector& anchor) = 0;
  // 0 perpendicular, 1 vertical.
  virtual int getPlacement() const = 0;
  virtual void setPlacement(int placement) = 0;
  virtual const COrvVector* getUp() const = 0;
  virtual void setUp(const COrvVector& up) = 0;
  virtual double getInitialAngle() const = 0;
  virtual void setInitialAngle(double angle) = 0;
  virtual const COrvVector* getModelRotation() const = 0;
  virtual void setModelRotation(const COrvVector& rotation) = 0;
  virtual const COrvMatrix* getModelRotationMatrix() const = 0;
  virtual void setModelRotationMatrix(const COrvMatrix& matrix) = 0;
  virtual const COrvVector* getModelPosition() const = 0;
  virtual void setModelPosition(const COrvVector& position) = 0;
  // 0 uninitialized, 1 centre XY bottom, 2 centre XY top, 3 centre XY.
  virtual int getModelOrigin() const = 0;
  virtual void setModelOrigin(int origin) = 0;
  // Asks the delegate to store its values into "Object.Data".
  virtual void updateData() = 0;
  virtual TandrelXML::XIXMLElement* getObjectData() = 0;
  virtual const TandrelXML::XIXMLElement* getObjectData() const = 0;
  // The "Instance.Data" element inside "Object.Data": the default data of instances.
  virtual TandrelXML::XIXMLElement* getInstanceData() = 0;
  virtual const TandrelXML::XIXMLElement* getInstanceData() const = 0;
  virtual TOrvObjectMgr<COrvProperty>* getProperties() = 0;
  virtual const TOrvObjectMgr<COrvProperty>* getProperties() const = 0;
  virtual IOrvString* getDescription1() = 0;
  virtual const IOrvString* getDescription1() const = 0;
  virtual IOrvString* getDescription2() = 0;
  virtual const IOrvString* getDescription2() const = 0;
  virtual IOrvString* getComment() = 0;
  virtual const IOrvString* getComment() const = 0;
  virtual int getUIValue() const = 0;
  virtual void setUIValue(int value) = 0;
  virtual const COrvUUID* getLightGroupId() const = 0;
  virtual void setLightGroupId(const COrvUUID& id) = 0;
  // The delegate as that interface, or null.
  virtual IOrv3DPlant* as3DPlant() = 0;
  virtual const IOrv3DPlant* as3DPlant() const = 0;
  virtual IOrvObjectLight* asObjectLight() = 0;
  virtual const IOrvObjectLight* asObjectLight() const = 0;
  virtual ~IOrvOrvObjectDefinition() {}
};

} // namespace TdOrv
