#pragma once

#include <stdexcept>
#include <string>

namespace rt {

/// Something the game cannot run without is missing or broken. The message is one line that names the cause, followed
/// by what the player can do about it where the thrower knows that.
class FatalError : public std::runtime_error {
public:
    /// `remedy` is a sentence of its own.
    explicit FatalError(const std::string& cause, const std::string& remedy = {})
        : std::runtime_error(remedy.empty() ? cause : cause + ". " + remedy), says_what_to_do_(!remedy.empty()) {}

    bool says_what_to_do() const { return says_what_to_do_; }

private:
    bool says_what_to_do_;
};

}  // namespace rt
