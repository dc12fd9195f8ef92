#pragma once

#include <stdexcept>

namespace platform {

/// The program cannot start as it was asked to. The message is one line that says what to do.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
