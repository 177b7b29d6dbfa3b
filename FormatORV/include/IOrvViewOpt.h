// The options of one kind of output: its rendering options and its
// compression options. The client never deletes the record.
#pragma once
#include "COrvCompressionOpt.h"
#include "COrvRenderingOpt.h"

namespace TdOrv {

class IOrvViewOpt {
public:
  virtual COrvRenderingOpt* getRenderingOpt() = 0;
  virtual const COrvRenderingOpt* getRenderingOpt() const = 0;
  virtual COrvCompressionOpt* getCompressionOpt() = 0;
  virtual const COrvCompressionOpt* getCompressionOpt() const = 0;

protected:
  ~IOrvViewOpt() = default;
};

} // namespace TdOrv
