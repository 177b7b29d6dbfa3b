// The few table operations the legacy readers and writers use.
#pragma once
#include <vector>

#include "ITable.h"

namespace TdOrv {

inline int tableSize(ITable* table) { return table->getSize(); }
inline double tableValue(ITable* table, int index) { return table->getValue(index); }
// Makes the table hold exactly the given values.
inline void assignTable(ITable* table, const std::vector<float>& values) {
  table->setSize(0);
  table->setSize(static_cast<int>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) table->setValue(static_cast<int>(i), values[i]);
}

} // namespace TdOrv
