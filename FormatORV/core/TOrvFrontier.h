// Every internal class implements a public interface through this template.
// Its three extra virtual operations sit after the interface's own slots: a
// client built against a later interface revision that calls an operation this
// library lacks lands in one of them and gets told to update the library.
#pragma once

namespace TdOrv {

[[noreturn]] void obsoleteLibraryCalled();

template <class I>
class TOrvFrontier : public I {
public:
  virtual void reservedOperation1() { obsoleteLibraryCalled(); }
  virtual void reservedOperation2() { obsoleteLibraryCalled(); }
  virtual void reservedOperation3() { obsoleteLibraryCalled(); }
};

} // namespace TdOrv
