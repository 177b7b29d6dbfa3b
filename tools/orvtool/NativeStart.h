// Whether the library reads a stream as a native document: its first byte is
// "<", or a UTF-8 byte order mark stands before that "<". The stream is left
// where it was.
#pragma once

namespace TdOrv {
class COrvStream;
}

namespace orvtool {

// `empty` (when given) is set when the stream has no byte at all.
bool startsNative(TdOrv::COrvStream* stream, bool* empty = nullptr);

} // namespace orvtool
