// VEL::Cancel: raised for every cancellation by the user and every refusal
// after an alert; the save handler answers it with the host's cancel code.
#pragma once
#include "GSException.h"

namespace VEL {

class Cancel : public GS::RootException {
public:
  Cancel() : GS::RootException("Cancel.", -7003) {}
  const char* GetName() const override { return "Cancel"; }
};

} // namespace VEL
