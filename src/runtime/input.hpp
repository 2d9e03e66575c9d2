#pragma once

#include <array>
#include <cstddef>

#include "runtime/geometry.hpp"

namespace rt {

/// Keys go by their position on a US keyboard, whatever the layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Space, Escape, MouseMiddle, MouseRight
};
// clang-format on
constexpr std::size_t key_count = static_cast<std::size_t>(Key::MouseRight) + 1;

/// The left mouse button is touch point 0.
constexpr int touch_count = 5;

struct ButtonState {
    bool held = false;
    bool pressed = false;   ///< Went down in this step.
    bool released = false;  ///< Came up in this step.
};

struct Touch : ButtonState {
    Vec2 position;  ///< In GUI pixels. A lifted finger keeps its last position.

    bool held_in(const Rect& area) const { return held && area.contains(position); }
    bool pressed_in(const Rect& area) const { return pressed && area.contains(position); }
    bool released_in(const Rect& area) const { return released && area.contains(position); }
};

/// Collects events as they come and shows the game one steady picture of them per step.
///
/// A key belongs to whatever was in front as it went down, play or one screen, until it comes up again. Play sees
/// only its own keys: a press that works a screen never also works the game behind it, nor, still held once the screen
/// has gone, walks the hero. A screen sees only the keys that went down since it came up: one that went down in play,
/// or on the screen before, is neither held nor let go on it.
class Input {
public:
    void key_down(Key key);
    void key_up(Key key);
    /// Touch points beyond the fifth are ignored.
    void touch_down(int point, Vec2 position);
    void touch_move(int point, Vec2 position);
    void touch_up(int point);
    void release_all();

    /// Makes the events since the last call this step's input. A press and a release between two steps count as both.
    /// `front`: what is up, `play` or a number that tells one screen from another; keys that went down since the last
    /// call are its own.
    void begin_step(int front = play);
    static constexpr int play = 0;

    ButtonState in_play(Key key) const { return owners_[index(key)] == play ? keys_[index(key)] : ButtonState{}; }
    ButtonState on_screen(Key key) const {
        return showing_ != play && owners_[index(key)] == showing_ ? keys_[index(key)] : ButtonState{};
    }
    bool held(Key key) const { return in_play(key).held; }
    bool pressed(Key key) const { return in_play(key).pressed; }
    bool released(Key key) const { return in_play(key).released; }
    const Touch& touch(int point = 0) const { return touches_.at(static_cast<std::size_t>(point)); }

private:
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    Touch* coming_touch(int point);

    int front_ = play;
    /// Each time a screen comes up it is numbered anew, so that a key from its last time up is not taken for its own.
    int showing_ = play;
    int showings_ = 0;
    std::array<int, key_count> owners_{};  ///< The showing, or play, that each key went down in the last time.

    std::array<ButtonState, key_count> keys_;
    std::array<ButtonState, key_count> coming_keys_;
    std::array<Touch, touch_count> touches_;
    std::array<Touch, touch_count> coming_touches_;
};

}  // namespace rt
