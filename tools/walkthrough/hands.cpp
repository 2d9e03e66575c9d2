#include "walkthrough/hands.hpp"

#include <utility>

#include "hero/joystick.hpp"
#include "walkthrough/gates.hpp"

namespace vk {
namespace {

constexpr int aim_finger = 2;

void hold(Input& input, Key key, bool down) {
    down ? input.key_down(key) : input.key_up(key);
}

}  // namespace

const o_player& Hands::hero() const {
    if (game.hero() == nullptr) throw RoomOver{};
    return *game.hero();
}

void Hands::apply() {
    Input& input = play_.game.input;
    hold(input, Key::A, walk_ < 0);
    hold(input, Key::D, walk_ > 0);
    for (const Key key : presses_) input.key_down(key);

    const auto* stick = game.first<o_joystick_shooting>();
    if (!aim_ || stick == nullptr) {
        input.touch_up(aim_finger);
        aim_centre_.reset();
    } else if (aim_centre_) {
        input.touch_move(aim_finger, *aim_centre_ + polar(stick->radius * 0.9, *aim_));
    } else {
        aim_centre_ = stick->home();
        input.touch_down(aim_finger, *aim_centre_);
    }
}

void Hands::idle(int steps) {
    for (int i = 0; i < steps; ++i) {
        apply();
        play_.step();
        for (const Key key : std::exchange(presses_, {})) play_.game.input.key_up(key);
        walk_ = 0;
        aim_.reset();
        remember();
        if (after_step) after_step();
    }
}

void Hands::remember() {
    if (game.changing_room()) sightings_.clear();
    const auto note = [&](const Instance& seen) {
        Sighting& sighting = sightings_.try_emplace(&seen, Sighting{seen.position()}).first->second;
        sighting.velocity = seen.position() - std::exchange(sighting.position, seen.position());
        if (is_firing(seen)) sighting.last_firing = game.steps_run();
    };
    for (const Kind kind : moving_platform_kinds) game.each(kind, note);
    for (const Kind kind : gate_kinds) game.each(kind, note);
}

Vec2 Hands::velocity_of(const Instance& platform) const {
    const auto found = sightings_.find(&platform);
    return found != sightings_.end() ? found->second.velocity : Vec2{};
}

std::int64_t Hands::dark_for(const Instance& beam) const {
    const auto found = sightings_.find(&beam);
    return game.steps_run() - (found != sightings_.end() ? found->second.last_firing : 0);
}

void Hands::step() {
    const bool was_thrown_back = hero().alarm[o_player::input_returns] > 0;
    idle();
    // An advert holds everything still, the hero included.
    while (game.hero() == nullptr && !game.hero_died() && !game.changing_room()) idle();
    if (game.hero_died() || game.changing_room()) throw RoomOver{};
    if (!was_thrown_back && hero().alarm[o_player::input_returns] > 0) throw Stuck("fell into a pit");
}

void Hands::wait(int steps) {
    for (int i = 0; i < steps; ++i) step();
}

void Hands::wait_until(const std::function<bool()>& done, int limit, const char* what) {
    for (int waited = 0; !done(); ++waited) {
        if (waited == limit) throw Stuck(what);
        step();
    }
}

void Hands::tap(Key key) {
    press(key);
    idle(2);
}

void Hands::tap(Vec2 gui_point) {
    play_.game.input.touch_down(0, gui_point);
    idle();
    play_.game.input.touch_up(0);
    idle();
}

}  // namespace vk
