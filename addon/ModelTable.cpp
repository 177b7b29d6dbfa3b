/*
 * Stands between the add-on and the host's table of model functions, turning a missing table, a
 * refused version or a negative result into an exception. Nothing is stored here: get asks the
 * host again on each call.
 */
#include "ModelTable.h"

#include "GSException.h"

namespace VEL {
namespace {

template <typename SubTable>
void confirm(const SubTable* subTable) {
  // The tests run left to right, so confirmVersion is called only once it is known to exist.
  if (subTable == nullptr || subTable->confirmVersion == nullptr ||
      subTable->confirmVersion(kModelerInterfaceVersion) != NoError)
    throw GS::GeneralException("Logic exception hierarchy root", -7003);
}

} // namespace

void ModelTable::accept(const EXPModelFunctionTable* table) {
  if (table == nullptr) throw GS::GeneralException("Logic exception hierarchy root", -7003);
  confirm(table->model);
  confirm(table->element);
  confirm(table->body);
  confirm(table->polygon);
  confirm(table->material);
  confirm(table->texture);
}

const EXPModelFunctionTable& ModelTable::get() {
  const EXPModelFunctionTable* table = EXPGetModelFunctionTable();
  if (table == nullptr) throw GS::GeneralException("the host gave no model function table");
  return *table;
}

void ModelTable::check(GSErrCode result) {
  // Zero and positive results pass: -1 raises, 0 and 3 do not.
  if (result < 0) throw GS::GeneralException("a model function of the host failed", result);
}

} // namespace VEL
