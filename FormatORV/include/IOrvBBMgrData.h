// Billboard manager data.
#pragma once

namespace TdOrv {

class IOrvBBMgrData {
public:
  virtual ~IOrvBBMgrData() {}
};

} // namespace TdOrv
