// GSModeler's model function table as the add-on uses it: accepted once per
// save, and every negative result of a model call raised as a GS exception.
#pragma once
#include "GSModelerExport.h"

namespace VEL {

// The GSModeler interface version the add-on is built for.
constexpr Int32 kModelerInterfaceVersion = EXPInterfaceVersion;

class ModelTable {
public:
  // Asks each sub-table to confirm kModelerInterfaceVersion; a missing
  // sub-table or a refusal raises GS::GeneralException with id -7003.
  static void accept(const EXPModelFunctionTable* table);
  // Raises GS::GeneralException carrying result when it is negative.
  static void check(GSErrCode result);
  // The host's model function table; GS::GeneralException when there is none.
  static const EXPModelFunctionTable& get();
};

} // namespace VEL
