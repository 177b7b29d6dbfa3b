// The arguments of one command: known flags anywhere, operands in order.
// "--" ends the flags; "-" alone is an operand (standard input or output).
#pragma once
#include <initializer_list>
#include <map>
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
  // Also options that take the next argument as their value ("--size 640x480").
  CArguments(const std::vector<std::string>& args, std::initializer_list<const char*> flags,
             std::initializer_list<const char*> valued);

  bool has(const std::string& flag) const { return mFlags.count(flag) != 0 || mValues.count(flag) != 0; }
  // The value of an option given with one; empty when it was not given.
  std::string value(const std::string& option) const {
    auto found = mValues.find(option);
    return found == mValues.end() ? std::string() : found->second;
  }
  const std::vector<std::string>& operands() const { return mOperands; }
  // Raises CUsageError unless there are between `least` and `most` operands.
  void expectOperands(std::size_t least, std::size_t most, const char* what) const;

  // True when the arguments ask for help ("--help" or "-h" before any "--").
  static bool asksForHelp(const std::vector<std::string>& args);

private:
  std::set<std::string> mFlags;
  std::map<std::string, std::string> mValues;
  std::vector<std::string> mOperands;
};

} // namespace orvtool
