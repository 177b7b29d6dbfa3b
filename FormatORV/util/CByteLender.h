// A byte source that can hand out its next bytes where they lie instead of
// copying them into the reader's buffer.
#pragma once

namespace TdOrv {

class CByteLender {
public:
  // The next bytes: their number, and `*bytes`, valid until the source is
  // next lent from or read, readable kPadding bytes past their end; 0 at the
  // end of the source; -1 when they cannot be lent now (a read then copies
  // them).
  virtual int lend(const unsigned char** bytes) = 0;

  static constexpr int kPadding = 80;

protected:
  ~CByteLender() = default;
};

} // namespace TdOrv
