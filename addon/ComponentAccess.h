// Switches the host's 3D component access on ("C3DM" 1) for a scope and off
// again (0) when the scope ends, also when an exception leaves it.
#pragma once
#include "GSTypes.h"

namespace VEL {

class ComponentAccess {
public:
  // With raiseOnFailure, a refused switch raises GS::GeneralException.
  explicit ComponentAccess(bool raiseOnFailure = false);
  ~ComponentAccess();
  ComponentAccess(const ComponentAccess&) = delete;
  ComponentAccess& operator=(const ComponentAccess&) = delete;

private:
  static GSErrCode set(Int32 on);
};

} // namespace VEL
