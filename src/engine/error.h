#pragma once

#include <stdexcept>

namespace kenvaro {

// Something the game cannot go on without. The message is one line, for the host to print before it exits.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kenvaro
