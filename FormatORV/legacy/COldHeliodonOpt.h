// The sun record of legacy options files, converted into heliodon 0 and the
// sun-study options after reading.
#pragma once

namespace TdOrv {

class COldHeliodonOpt {
public:
  COldHeliodonOpt() = default;
};

} // namespace TdOrv
