#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "runtime/geometry.hpp"

namespace rt {

/// What the game asks of the machine it runs on, beside a picture, sound and input.
class Platform {
public:
    virtual ~Platform() = default;

    /// Since the program started.
    virtual std::int64_t microseconds() const = 0;
    /// A fresh seed for the random generator.
    virtual std::uint64_t entropy() = 0;
    /// Of the physical display, not of the window.
    virtual Vec2 display_size() const = 0;
    /// The one system on which the game puts its window back in the middle of the display.
    virtual bool on_windows() const = 0;
    /// `strength` runs from 0 to 255. A machine that cannot vibrate does nothing.
    virtual void vibrate(int milliseconds, int strength) = 0;
    /// One line for whoever started the game, about something that it cannot do.
    virtual void say(std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
};

}  // namespace rt
