#include "walkthrough/hands.hpp"

#include <utility>

#include "hero/joystick.hpp"
#include "walkthrough/gates.hpp"

namespace vk {
namespace {

constexpr int move_finger = 1;
constexpr int aim_finger = 2;

}  // namespace

Hands::Hands(Rehearsal& play, const HumanPace& pace)
    : game(play.game),
      play_(play),
      sight_(play.game, {.reaction = pace.reaction,
                         .glance_every = pace.glance_every,
                         .glance_length = pace.glance_length,
                         .seed = pace.seed}),
      human_(pace),
      sloppiness_(pace.seed ^ 0x5eed) {}

int Hands::Finger::follow(int wanted, std::int64_t now, int slack, rt::Random& random) {
    if (wanted != wanted_) {
        wanted_ = wanted;
        due_ = now + random.whole(0, slack);
    }
    if (now >= due_) held_ = wanted_;
    return held_;
}

int Hands::walk_as_held() {
    if (!human_) return walk_;
    if (!in_a_fight_) {
        walking_.hold(walk_);
        return walk_;
    }
    return walking_.follow(walk_, game.steps_run(), human_->slack, sloppiness_);
}

std::optional<double> Hands::aim_as_held() {
    if (!human_) return aim_;
    if (aim_) last_aim_ = *aim_;
    if (aiming_.follow(aim_ ? 1 : 0, game.steps_run(), human_->slack, sloppiness_) == 0) return std::nullopt;
    if (game.steps_run() % human_->steady_aim == 0) aim_error_ = sloppiness_.real(-human_->spread, human_->spread);
    return last_aim_ + aim_error_;
}

const o_player& Hands::hero() const {
    if (game.hero() == nullptr) throw RoomOver{};
    return *game.hero();
}

void Hands::apply() {
    Input& input = play_.game.input;
    walk_by_stick(input, walk_as_held());
    for (const Key key : presses_) input.key_down(key);

    const std::optional<double> aim = aim_as_held();
    const auto* stick = game.first<o_joystick_shooting>();
    if (!aim || stick == nullptr) {
        input.touch_up(aim_finger);
        aim_centre_.reset();
    } else if (aim_centre_) {
        input.touch_move(aim_finger, *aim_centre_ + polar(stick->radius * 0.9, *aim));
    } else {
        aim_centre_ = stick->home();
        input.touch_down(aim_finger, *aim_centre_);
    }
}

// A thumb rests on the movement stick and pushes it flat to either side, since only the stick turns the hero and makes
// him run. It comes down in a step of its own, for the stick to centre itself under it.
void Hands::walk_by_stick(Input& input, int walk) {
    const auto* stick = game.first<o_joystick>();
    if (stick == nullptr || game.hero() == nullptr) {
        input.touch_up(move_finger);
        move_centre_.reset();
    } else if (!move_centre_) {
        move_centre_ = stick->home();
        input.touch_down(move_finger, *move_centre_);
    } else {
        const Vec2 push = walk == 0 ? Vec2{} : polar(stick->radius * 0.9, walk < 0 ? 180 : 0);
        input.touch_move(move_finger, *move_centre_ + push);
    }
}

void Hands::idle(int steps) {
    for (int i = 0; i < steps; ++i) {
        apply();
        play_.step();
        for (const Key key : std::exchange(presses_, {})) play_.game.input.key_up(key);
        walk_ = 0;
        in_a_fight_ = false;
        aim_.reset();
        remember();
        sight_.look();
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

// A player lets go of the aim stick to work a screen. Were the gun to go on firing, a reload could start with the
// inventory open, and a melee weapon taken in hand then would hold the reload, and the bag with it, for good.
void Hands::tap(Key key) {
    aiming_.hold(0);
    press(key);
    idle(2);
}

void Hands::tap(Vec2 gui_point) {
    aiming_.hold(0);
    play_.game.input.touch_down(0, gui_point);
    idle();
    play_.game.input.touch_up(0);
    idle();
}

}  // namespace vk
