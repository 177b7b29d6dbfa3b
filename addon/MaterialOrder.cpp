/*
 * Merges two name lists by walking the host names and settling one position per step; entries
 * before b are final and stay put.
 */
#include "MaterialOrder.h"

#include <utility>

namespace VEL {

std::vector<MaterialOrderEntry> mergeMaterialOrder(const std::vector<std::string>& templateNames,
                                                   const std::vector<std::string>& hostNames) {
  std::vector<MaterialOrderEntry> order;
  order.reserve(templateNames.size() + hostNames.size());
  for (size_t i = 0; i < templateNames.size(); ++i) order.push_back({true, static_cast<Int32>(i)});
  auto isTemplateNamed = [&](const MaterialOrderEntry& entry, const std::string& name) {
    return entry.fromTemplate && templateNames[static_cast<size_t>(entry.index)] == name;
  };
  // With template names A, B and host names B, C, step 0 swaps B to the front and step 1 inserts
  // host 1, giving B, host C, A.
  for (size_t b = 0; b < hostNames.size(); ++b) {
    const std::string& name = hostNames[b];
    if (b < order.size() && isTemplateNamed(order[b], name)) continue;
    // Searching only behind b keeps a template entry already matched from being taken by a second
    // host material of that name.
    size_t found = b + 1;
    while (found < order.size() && !isTemplateNamed(order[found], name)) ++found;
    if (found < order.size()) {
      std::swap(order[b], order[found]);
    } else {
      // Positions before b are all filled: b never lies beyond the end.
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(b), MaterialOrderEntry{false, static_cast<Int32>(b)});
    }
  }
  return order;
}

} // namespace VEL
