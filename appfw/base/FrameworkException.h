// The error the framework throws for misuse it cannot answer with a safe default.
#pragma once

#include <stdexcept>
#include <string>

namespace appfw {

// Carries a framework error message ("Format is invalid." and the like).
class FrameworkException : public std::runtime_error {
  public:
    explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace appfw
