// The ordered, index-addressed collection behind every list of a document.
// A collection owns its elements and creates them itself.
#pragma once

namespace TdOrv {

template <class I>
class TOrvObjectMgr {
public:
  virtual int getNbObjects() = 0;
  virtual I* getOrvObject(int index) = 0;
  virtual I* newOrvObject(int index) = 0;  // -1 appends
  virtual void removeObject(int index) = 0; // -1 removes the last
  virtual void moveObject(int from, int to) = 0;
  virtual ~TOrvObjectMgr() {}
};

} // namespace TdOrv
