/*
 * Sends a node's message through the node itself, falling back to the diagnostic channel when that
 * throws a standard exception.
 */
#include "CNodeReport.h"

#include <exception>

#include "CTCENode.h"
#include "Diagnostics.h"

namespace TdOrv {

void reportFromNode(const CTCENode& node, const char* text) {
  try {
    const_cast<CTCENode&>(node).reportNodeMessage(text);
  } catch (const std::exception& error) {
    emitDiagnosticf(0, "%s: %s", error.what(), text);
  }
}

} // namespace TdOrv
