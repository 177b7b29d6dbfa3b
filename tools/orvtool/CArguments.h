// The arguments of one command: known flags anywhere, operands in order.
// "--" ends the flags; "-" alone is an operand (standard input or output).
#pragma once
#include <initializer_list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvtool {

// A wrong command line; main prints it with a hint and exits with status 2.
class CUsageError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class CArguments {
public:
  // Raises CUsageError for an option that is not one of `flags`.
  CArguments(const std::vector<std::string>& args, std::initializer_list<const char*> flags);

  bool has(const std::string& flag) const { return mFlags.count(flag) != 0; }
  const std::vector<std::string>& operands() const { return mOperands; }
  // Raises CUsageError unless there are between `least` and `most` operands.
  void expectOperands(std::size_t least, std::size_t most, const char* what) const;

  // True when the arguments ask for help ("--help" or "-h" before any "--").
  static bool asksForHelp(const std::vector<std::string>& args);

private:
  std::set<std::string> mFlags;
  std::vector<std::string> mOperands;
};

} // namespace orvtool
