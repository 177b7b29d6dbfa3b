// The billboard record of a billboard entry: its names, how it faces the
// viewer, its faces, animation, scale and normal. No setter checks its value.
#pragma once
#include "OrvTypes.h"
#include "TOrvObjectMgr.h"

namespace TdOrv {

class IOrvBillboard {
public:
  // A name of the billboard in one language.
  class IOrvBBName {
  public:
    // Two letters as one number (first * 256 + second).
    virtual int getLanguage() const = 0;
    virtual void setLanguage(int language) = 0;
    virtual const char* getName() const = 0;
    virtual void setName(const char* name) = 0;
  protected:
    ~IOrvBBName() {}
  };

  virtual TOrvObjectMgr<IOrvBBName>* getNames() = 0;
  virtual const TOrvObjectMgr<IOrvBBName>* getNames() const = 0;
  // 0 flat, 1 uniface, 2 multifaces.
  virtual int getKind() const = 0;
  virtual void setKind(int kind) = 0;
  virtual int getNbFaces() const = 0;
  virtual void setNbFaces(int count) = 0;
  virtual bool getAnimate() const = 0;
  virtual void setAnimate(bool animate) = 0;
  virtual double getScale() const = 0;
  virtual void setScale(double scale) = 0;
  virtual const COrvVector* getNormal() const = 0;
  virtual void setNormal(const COrvVector& normal) = 0;
protected:
  ~IOrvBillboard() {}
};

} // namespace TdOrv
