/*
 * Runs a sliding door through four states: shut, opening, open and shutting. step shows the
 * current state and animation_end moves it on, so a resting door looks at its lock and its
 * visitors only at the end of a loop; drive sets off a slide without waiting for that. The door's
 * kind picks a Model, which says whether visitors or the lock alone work it.
 */
#include "world/doors/sliding_door.hpp"

#include "art/fixtures.hpp"
#include "hero/player.hpp"

namespace vk {
namespace {

constexpr double sensor_range = 600;

struct Animations {
    AnimationId close_state, open, open_state, close;
};

constexpr Animations whole_way{anim::close_idle, anim::open, anim::open_idle, anim::close};
constexpr Animations half_way{anim::half_close_idle, anim::half_open, anim::half_open_idle, anim::half_close};

}  // namespace

struct SlidingDoor::Model {
    Slab slab;
    Animations animations = whole_way;
    bool lit = true;
    bool has_sensor = false;
    // An upright door pushes enemies out of its doorway and may start open; a trapdoor does
    // neither.
    bool upright = true;
    bool leaves_stumps = false;
};

const SlidingDoor::Model& SlidingDoor::model() const {
    static constexpr Slab tall_slab{{}, {-48, -256, 48, 256}};
    static constexpr Model large{.slab = tall_slab, .has_sensor = true};
    static constexpr Model half{.slab = tall_slab, .animations = half_way, .has_sensor = true, .leaves_stumps = true};
    static constexpr Model small{.slab = {{0, -100}, {-48, -220, 48, 100}}, .lit = false};
    static constexpr Model trapdoor{.slab = trapdoor_slab, .upright = false};

    switch (kind()) {
        case Kind::o_door_half: return half;
        case Kind::o_door_small: return small;
        case Kind::o_door_hor: return trapdoor;
        default: return large;
    }
}

void SlidingDoor::read_settings(Settings& settings) {
    settings.read("door_lock", door_lock);
    settings.read("door_button", door_button);
    settings.read("state", state, {{"close_state", State::close_state}, {"open_state", State::open_state}});
}

void SlidingDoor::create() {
    if (!model().upright) state = State::close_state;
    if (model().lit) switch_on_light();
    show_state();
}

void SlidingDoor::step() {
    show_state();
    if (model().upright) push_back_enemy();
}

void SlidingDoor::show_state() {
    const Animations& animations = model().animations;
    switch (state) {
        case State::close_state: rest(animations.close_state); break;
        case State::open: slide_open(animations.open); break;
        case State::open_state: rest(animations.open_state); break;
        case State::close: slide_shut(animations.close); break;
    }
    Light_Active = model().lit && state == State::close_state;
    signal(door_lock || (door_button && state == State::close_state));
}

void SlidingDoor::push_back_enemy() const {
    constexpr Rect enemy_body{-150, -250, 150, -50};
    constexpr Rect doorway{-40, -200, 40, 200};
    constexpr double push = 20;
    if (!coll) return;

    Instance* enemy = game.nearest(position(), Kind::o_enemy_parent);
    // The body reaches 150 to a side and the doorway 40, so an enemy is pushed on until it is 190
    // from the solid's middle.
    if (enemy != nullptr && enemy_body.moved(enemy->position()).overlaps(doorway.moved(coll->position()))) {
        // Away from the door whichever way it faces, or one that is knocked against an arena's door would be lost.
        enemy->x += push * std::abs(enemy->image_xscale) * (enemy->x < x ? -1 : 1);
    }
}

void SlidingDoor::animation_end(const AnimationEnd& /*end*/) {
    // A door that has just shut rests for one loop before it turns solid.
    if (state == State::open) state = State::open_state;
    // The order keeps a new slide from being ended by the call that starts it: rest_closed sets
    // open after open was tested, and rest_open sets close after close was. A door that has just
    // opened does go through rest_open at once.
    if (state == State::close_state) rest_closed();
    if (state == State::close) state = State::close_state;
    if (state == State::open_state) rest_open();
}

void SlidingDoor::rest_closed() {
    for (Handle<>& stump : half_colls) {
        if (stump) stump->destroy();
    }
    block(model().slab);

    // No visitor counts as exactly 600, which is neither nearer nor farther: such a door does not
    // open here, nor does it shut in rest_open. Without a sensor, an unlocked door opens by
    // itself.
    const bool called = !model().has_sensor || nearest_visitor().value_or(sensor_range) < sensor_range;
    if (called && !door_lock) state = State::open;
}

void SlidingDoor::rest_open() {
    constexpr Rect stump{-48, -48, 48, 48};
    constexpr double stump_offset = 210;

    unblock();
    if (model().leaves_stumps && !half_colls.front()) {
        // The stumps cover -258 to -162 and 162 to 258 of a slab from -256 to 256, which leaves a
        // gap of 324 between them.
        half_colls = {make_solid({{0, -stump_offset}, stump}), make_solid({{0, stump_offset}, stump})};
    }

    // With a sensor, the lock does not shut an open door; it shuts once the nearest visitor is
    // beyond 600, and the lock then keeps it shut.
    const bool shut = model().has_sensor ? nearest_visitor().value_or(sensor_range) > sensor_range : door_lock;
    if (shut) state = State::close;
}

std::optional<double> SlidingDoor::nearest_visitor() const {
    const o_player* hero = game.hero();
    if (hero == nullptr || door_button) return std::nullopt;

    const Instance* enemy = game.nearest(position(), Kind::o_enemy_parent);
    // Enemies work the sensor too; when there is none, the hero's distance is simply compared with
    // itself.
    return std::min(distance_to(*hero), distance_to(enemy != nullptr ? *enemy : *hero));
}

void SlidingDoor::drive(bool open) {
    if (state == (open ? State::open_state : State::close_state)) return;
    state = open ? State::open : State::close;
    // Now, so that the end of this step's resting loop is not taken for the end of the slide.
    show_state();
}

}  // namespace vk
