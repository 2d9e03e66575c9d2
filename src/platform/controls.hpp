#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "runtime/input.hpp"

union SDL_Event;

namespace platform {

/// Turns SDL's keys, fingers and mouse into the game's input.
class Controls {
public:
    /// Touches are mapped through the letterbox in which a window of this size shows a GUI layer of that size.
    void set_sizes(rt::Vec2 window, rt::Vec2 gui);
    void handle(const SDL_Event& event, rt::Input& input);

private:
    /// A finger, or the mouse, by its device and its number there.
    using Pointer = std::pair<std::int64_t, std::int64_t>;

    void handle_finger(const SDL_Event& event, rt::Input& input);
    void handle_mouse(const SDL_Event& event, rt::Input& input);
    /// The touch point that `pointer` holds, or with the empty one the first free point. Past the last if there is
    /// none.
    int point_of(std::optional<Pointer> pointer) const;
    void press(Pointer pointer, rt::Vec2 at, rt::Input& input);
    void lift(Pointer pointer, rt::Vec2 at, rt::Input& input);
    rt::Vec2 in_gui(rt::Vec2 in_window) const;

    rt::Vec2 window_{1, 1};
    rt::Vec2 gui_{1, 1};
    std::array<std::optional<Pointer>, rt::touch_count> holders_;
};

}  // namespace platform
