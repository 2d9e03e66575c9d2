/*
 * Translates SDL events into the keys and touch points of the game's input. Fingers and the left
 * mouse button share one table of holders: a press takes the first free point, later events find
 * it again by the same pointer, and lifting frees it. Positions are turned from the window's units
 * into the GUI's on the way, by the sizes last set.
 */
#include "platform/controls.hpp"

#include <algorithm>

#include <SDL.h>

#include "platform/letterbox.hpp"

namespace platform {
namespace {

std::optional<rt::Key> key_at(SDL_Scancode position) {
    // Goes by the key's place on the keyboard, not by its printed letter. The subtraction needs
    // rt::Key to number A to Z from 0 in order: C gives 2.
    if (position >= SDL_SCANCODE_A && position <= SDL_SCANCODE_Z)
        return static_cast<rt::Key>(position - SDL_SCANCODE_A);
    if (position == SDL_SCANCODE_SPACE) return rt::Key::Space;
    if (position == SDL_SCANCODE_ESCAPE || position == SDL_SCANCODE_AC_BACK) return rt::Key::Escape;
    return std::nullopt;
}

void handle_key(const SDL_KeyboardEvent& event, rt::Input& input) {
    const auto key = key_at(event.keysym.scancode);
    if (!key || event.repeat) return;
    if (event.type == SDL_KEYDOWN) {
        input.key_down(*key);
    } else {
        input.key_up(*key);
    }
}

/// A touchpad reports fingers too, and SDL can make one up from the mouse.
bool is_touch_screen(SDL_TouchID device) {
    const auto type = SDL_WasInit(SDL_INIT_VIDEO) ? SDL_GetTouchDeviceType(device) : SDL_TOUCH_DEVICE_INVALID;
    return device != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

rt::Vec2 position(int x, int y) {
    return {static_cast<double>(x), static_cast<double>(y)};
}

}  // namespace

void Controls::set_sizes(rt::Vec2 window, rt::Vec2 gui) {
    window_ = window;
    gui_ = gui;
}

void Controls::handle(const SDL_Event& event, rt::Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle_key(event.key, input); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handle_finger(event, input); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP: handle_mouse(event, input); break;
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) break;
            // Releases that happen while another window has the focus may not arrive here, so
            // everything is let go at once. A finger still down has then lost its point, and
            // lifting it does nothing.
            input.release_all();
            holders_ = {};
            break;
        default: break;
    }
}

void Controls::handle_finger(const SDL_Event& event, rt::Input& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (!is_touch_screen(touch.touchId)) return;
    const Pointer finger{touch.touchId, touch.fingerId};
    // SDL gives a finger's place as a share of the window: 0.5 across a window 800 wide is 400.
    const rt::Vec2 at = in_gui({touch.x * window_.x, touch.y * window_.y});
    if (event.type == SDL_FINGERDOWN) press(finger, at, input);
    if (event.type == SDL_FINGERMOTION) input.touch_move(point_of(finger), at);
    if (event.type == SDL_FINGERUP) lift(finger, at, input);
}

void Controls::handle_mouse(const SDL_Event& event, rt::Input& input) {
    constexpr Pointer mouse{SDL_MOUSE_TOUCHID, 0};
    // The mouse works only through point 0 and is ignored, all buttons included, while a finger
    // holds it. Past this line point 0 is free or the mouse's own, so a press gets it and motion
    // can name it directly, even with no button down.
    if (holders_[0] && holders_[0] != mouse) return;

    if (event.type == SDL_MOUSEMOTION) {
        // SDL also reports touches as a made-up mouse; handle_finger deals with the real ones.
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        input.touch_move(0, in_gui(position(event.motion.x, event.motion.y)));
    } else if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
        const rt::Vec2 at = in_gui(position(event.button.x, event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) press(mouse, at, input);
        if (event.type == SDL_MOUSEBUTTONUP) lift(mouse, at, input);
    } else if (event.button.button == SDL_BUTTON_MIDDLE || event.button.button == SDL_BUTTON_RIGHT) {
        const rt::Key key = event.button.button == SDL_BUTTON_MIDDLE ? rt::Key::MouseMiddle : rt::Key::MouseRight;
        event.type == SDL_MOUSEBUTTONDOWN ? input.key_down(key) : input.key_up(key);
    }
}

int Controls::point_of(std::optional<Pointer> pointer) const {
    return static_cast<int>(std::ranges::find(holders_, pointer) - holders_.begin());
}

void Controls::press(Pointer pointer, rt::Vec2 at, rt::Input& input) {
    const int point = point_of(std::nullopt);
    if (point == rt::touch_count || point_of(pointer) != rt::touch_count) return;
    holders_[point] = pointer;
    input.touch_down(point, at);
}

void Controls::lift(Pointer pointer, rt::Vec2 at, rt::Input& input) {
    const int point = point_of(pointer);
    if (point == rt::touch_count) return;
    holders_[point].reset();
    // The point is moved first, so that it is released where the finger left and not where it last
    // moved.
    input.touch_move(point, at);
    input.touch_up(point);
}

rt::Vec2 Controls::in_gui(rt::Vec2 in_window) const {
    const rt::Rect shown = letterbox(window_, gui_);
    // With the GUI, 300 wide, shown from 100 to 700 in the window, an x of 400 becomes 300 * 300 /
    // 600 = 150. A place on the bars falls outside the GUI's range.
    return {(in_window.x - shown.left) * gui_.x / shown.width(), (in_window.y - shown.top) * gui_.y / shown.height()};
}

}  // namespace platform
