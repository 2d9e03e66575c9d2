/*
 * Gathers key and touch events as they come and turns them into one fixed picture per step. Events
 * change only the coming states; `begin_step` copies these to the shown ones, which the queries
 * read, and then gives each key just pressed its owner.
 */
#include "runtime/input.hpp"

namespace rt {
namespace {

void press(ButtonState& button) {
    button.pressed |= !button.held;
    button.held = true;
}

void release(ButtonState& button) {
    button.released |= button.held;
    button.held = false;
}

// A tap that began and ended between two steps shows as held, pressed and released at once.
// `coming` keeps `held`, so a button stays down without new events.
template <class Buttons>
void latch(Buttons& shown, Buttons& coming) {
    shown = coming;
    for (ButtonState& button : shown) button.held |= button.pressed;
    for (ButtonState& button : coming) button.pressed = button.released = false;
}

}  // namespace

void Input::key_down(Key key) {
    press(coming_keys_[index(key)]);
}

void Input::key_up(Key key) {
    release(coming_keys_[index(key)]);
}

void Input::touch_down(int point, Vec2 position) {
    touch_move(point, position);
    if (Touch* touch = coming_touch(point)) press(*touch);
}

void Input::touch_move(int point, Vec2 position) {
    if (Touch* touch = coming_touch(point)) touch->position = position;
}

void Input::touch_up(int point) {
    if (Touch* touch = coming_touch(point)) release(*touch);
}

void Input::release_all() {
    for (ButtonState& key : coming_keys_) release(key);
    for (Touch& touch : coming_touches_) release(touch);
}

void Input::begin_step(int front) {
    latch(keys_, coming_keys_);
    latch(touches_, coming_touches_);
    // Comes before the owners are set, as they take the new number. Screen 3, play, then screen 3
    // again gives 1, 0 and 2.
    if (front != front_) showing_ = front == play ? play : ++showings_;
    front_ = front;
    // A key changes hands only as it goes down: its owner then sees it held and, at the last, released.
    for (std::size_t key = 0; key < key_count; ++key) {
        if (keys_[key].pressed) owners_[key] = showing_;
    }
}

Touch* Input::coming_touch(int point) {
    return point >= 0 && point < touch_count ? &coming_touches_[static_cast<std::size_t>(point)] : nullptr;
}

}  // namespace rt
