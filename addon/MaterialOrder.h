// The order in which materials enter the document when host materials meet a
// template's: position b is host material b itself or, when the template has
// a material of the same name, that template material; template materials
// without a host namesake follow. A polygon's material index (host index - 1)
// so keeps naming its host material.
#pragma once
#include <string>
#include <vector>

#include "OrvExportState.h"

namespace VEL {

// Starts with every template material in template order; then for each host
// material b, keeps a namesake template entry at position b, swaps in one
// found further back, or inserts (host, b) at position b. Without template
// materials the order is the host's. std::bad_alloc when the list cannot grow.
std::vector<MaterialOrderEntry> mergeMaterialOrder(const std::vector<std::string>& templateNames,
                                                   const std::vector<std::string>& hostNames);

} // namespace VEL
