// The program's exit statuses.
#pragma once

namespace orvtool {

enum ExitStatus : int {
  kExitOk = 0,        // the command did what was asked
  kExitBadInput = 1,  // a file is not what the command needs, or could not be read or written
  kExitUsage = 2      // the command line is wrong
};

} // namespace orvtool
