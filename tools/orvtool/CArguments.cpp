/*
 * Sorts a command's arguments in one pass into flags, options with values, and operands. Anything
 * unrecognised throws out of the constructor, so a finished object holds only options the command
 * declared. How many operands are acceptable is checked separately, by expectOperands.
 */
#include "CArguments.h"

namespace orvtool {

CArguments::CArguments(const std::vector<std::string>& args, std::initializer_list<const char*> flags)
    : CArguments(args, flags, {}) {}

CArguments::CArguments(const std::vector<std::string>& args, std::initializer_list<const char*> flags,
                       std::initializer_list<const char*> valued) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (optionsEnded || arg == "-" || arg.empty() || arg[0] != '-') {
      mOperands.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    bool takesValue = false;
    for (const char* option : valued) takesValue = takesValue || arg == option;
    if (takesValue) {
      if (i + 1 >= args.size()) throw CUsageError("option '" + arg + "' needs a value");
      if (mValues.count(arg)) throw CUsageError("option '" + arg + "' given twice");
      // The next argument is consumed unseen: after "--size", even "--" becomes the value and does
      // not end the options.
      mValues[arg] = args[++i];
      continue;
    }
    bool known = false;
    for (const char* flag : flags) known = known || arg == flag;
    if (!known) throw CUsageError("unknown option '" + arg + "'");
    mFlags.insert(arg);
  }
}

void CArguments::expectOperands(std::size_t least, std::size_t most, const char* what) const {
  if (mOperands.size() < least) throw CUsageError(std::string("missing ") + what);
  // Operands count from 0, so the one at index `most` is the first surplus one.
  if (mOperands.size() > most) throw CUsageError("unexpected argument '" + mOperands[most] + "'");
}

bool CArguments::asksForHelp(const std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") return false;
    if (arg == "--help" || arg == "-h") return true;
  }
  return false;
}

} // namespace orvtool
