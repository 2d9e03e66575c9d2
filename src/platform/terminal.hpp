#pragma once

#include <string_view>

namespace platform {

/// One line on standard error, after the game's name, for whoever started it from a terminal.
void say(std::string_view line);

}  // namespace platform
