#include "platform/terminal.hpp"

#include <cstdio>

namespace platform {

void say(std::string_view line) {
    // A `string_view` need not end in a null, so its length is passed.
    std::fprintf(stderr, "Vorn Kelmara 2: %.*s\n", static_cast<int>(line.size()), line.data());
}

}  // namespace platform
