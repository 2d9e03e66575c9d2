#pragma once

#include <istream>

#include "rehearsal/rehearsal.hpp"

namespace vk {

/// Runs one command a line; a line that begins with "#" is a comment. Throws `BadWords`, naming the line.
void run_script(Rehearsal& play, std::istream& script);

}  // namespace vk
