// The few table operations the legacy readers and writers use.
#pragma once
#include <vector>

#include "OrvRaise.h"
#if __has_include("ITable.h")
#include "ITable.h"
#define ORV_LEGACY_HAS_TABLE 1
#endif

namespace TdOrv {

class ITable;

#ifdef ORV_LEGACY_HAS_TABLE
inline int tableSize(ITable* table) { return table->getSize(); }
inline double tableValue(ITable* table, int index) { return table->getValue(index); }
// Makes the table hold exactly the given values.
inline void assignTable(ITable* table, const std::vector<float>& values) {
  table->setSize(0);
  table->setSize(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) table->setValue(static_cast<int>(i), values[i]);
}
#else
inline int tableSize(ITable*) { raiseError("Tables are not available"); }
inline double tableValue(ITable*, int) { raiseError("Tables are not available"); }
inline void assignTable(ITable*, const std::vector<float>&) { raiseError("Tables are not available"); }
#endif

} // namespace TdOrv
