// A billboard entry of the document: the billboard, its quads, a property
// value and the texture it shows.
#pragma once
#include "IOrvBillboard.h"
#include "IOrvQuad.h"
#include "IOrvTexture.h"
#include "TOrvObjectMgr.h"
#include "TandrelXML.h"

namespace TdOrv {

class IOrvBBMgrData {
public:
  virtual IOrvBillboard* getBillboard() = 0;
  virtual const IOrvBillboard* getBillboard() const = 0;
  virtual TOrvObjectMgr<IOrvQuad>* getQuads() = 0;
  virtual const TOrvObjectMgr<IOrvQuad>* getQuads() const = 0;
  // A 32-bit value kept for the renderer.
  virtual int getProperty() const = 0;
  virtual void setProperty(int property) = 0;
  virtual IOrvTexture* getTexture() = 0;
  virtual const IOrvTexture* getTexture() const = 0;
  virtual TandrelXML::XIXMLElement* putInXML(TandrelXML::XIXMLElement* parent) = 0;
  virtual bool initWithXML(TandrelXML::XIXMLElement* parent) = 0;
protected:
  ~IOrvBBMgrData() {}
};

} // namespace TdOrv
