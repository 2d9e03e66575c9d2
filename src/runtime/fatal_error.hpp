#pragma once

#include <stdexcept>

namespace rt {

/// Something the game cannot run without is missing or broken. The message is one line that names the cause.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rt
