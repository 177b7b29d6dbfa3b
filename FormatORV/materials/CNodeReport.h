// The message report of node accessors that reject a value. A node under no
// material of a document cannot reach a client; the failure then goes to the
// diagnostic channel so that no exception leaves the public operation.
#pragma once

namespace TdOrv {

class CTCENode;

void reportFromNode(const CTCENode& node, const char* text);

} // namespace TdOrv
