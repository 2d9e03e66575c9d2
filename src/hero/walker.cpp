/*
 * Holds what the hero and the remote robot share on foot: finding ground, the push of conveyors,
 * reading a direction from keys or stick, and choosing the animation. The skeleton's current
 * animation is the shared state. The gait choice compares it with the new situation to notice a
 * landing, and the footsteps keep time by it.
 */
#include "hero/walker.hpp"

#include "art/hero.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

// Ground is looked for one pixel below, since a walker resting on a surface does not overlap it
// where it stands.
constexpr Vec2 one_down{0, 1};

SoundId footstep_sound(const Actor& walker, bool snow) {
    Random& random = walker.game.random;
    if (snow) return random.choose({snd_footstep_snow_1, snd_footstep_snow_2, snd_footstep_snow_3});
    return walker.is(Kind::o_bot) ? snd_bot_footstep : random.choose({snd_footstep_1, snd_footstep_2, snd_footstep_3});
}

void make_landing(const Actor& walker) {
    Game& game = walker.game;
    const bool snow = walker.overlaps(Kind::o_coll_snow);
    const SoundId on_steel = walker.is(Kind::o_bot) ? snd_bot_landing : snd_landing;
    game.audio.play(snow ? snd_landing_snow : on_steel, {.pitch = game.random.choose({0.8, 0.9, 1.0, 1.1, 1.2})});
    game.create(snow ? Kind::o_fx_dust_snow_landing : Kind::o_fx_dust_landing, {walker.x, walker.y - 5});
}

}  // namespace

bool ride_platforms(Actor& walker) {
    bool standing = walker.oneway_collision(Kind::o_coll_oneway2);
    // `|=` makes each of these calls run even when an earlier one has found footing; `||` would
    // skip the rest.
    standing |= walker.oneway_collision(Kind::o_coll_oneway);
    standing |= walker.ride({Kind::o_elevator, Kind::o_elevator_move, Kind::o_elevator_move_hor, Kind::o_elevator_large,
                             Kind::o_elevator_huge, Kind::o_cargo, Kind::o_cargo_large});
    return standing;
}

bool on_solid_ground(const Actor& walker) {
    const auto grounds = {Kind::o_coll, Kind::o_box, Kind::o_coll_door, Kind::o_coll_elevator_event};
    return std::ranges::any_of(grounds, [&](Kind ground) { return walker.overlaps(ground, one_down); });
}

// Negative is leftward, as with the key A. A room that is not listed gives 0, so a conveyor there
// does not move the walker.
double belt_speed(Room room) {
    constexpr double pace = 6;
    switch (room) {
        case Room::rm_level_2:
        case Room::rm_level_25: return -pace;
        case Room::rm_level_10: return pace;
        default: return 0;
    }
}

double conveyor_push(const Actor& walker) {
    return walker.overlaps(Kind::o_conveyor, one_down) ? belt_speed(walker.game.room()) : 0;
}

int key_direction(const Game& game) {
    // Holding both keys cancels out: 1 - 1 is 0.
    return static_cast<int>(game.input.held(Key::D)) - static_cast<int>(game.input.held(Key::A));
}

int stick_direction(const Controls& controls) {
    if (!controls.moving()) return 0;
    return controls.JOYSTICK_X > 0 ? 1 : -1;
}

void choose_gait(Actor& walker, bool standing, bool running) {
    // This must come before `play`, which replaces the jump animation. Standing while "jump" is
    // still playing means that the walker has touched down since the last choice.
    if (standing && walker.skeleton.animation() == anim::jump) make_landing(walker);
    walker.skeleton.play(!standing ? anim::jump : running ? anim::run : anim::idle);
}

void Footsteps::follow(const Actor& walker) {
    constexpr int stride = 17;
    // The timer counts down only while "run" plays, because the first test ends the condition
    // otherwise. It starts at 0, so the first running step sounds at once and later ones follow
    // every 17 calls. After a stop the count resumes where it was.
    if (walker.skeleton.animation() != anim::run || --timer_sound_footstep > 0) return;
    timer_sound_footstep = stride;

    const bool snow = walker.overlaps(Kind::o_coll_snow);
    // The puff appears 15 pixels behind the walker, at its heels.
    walker.game.create(snow ? Kind::o_fx_dust_snow : Kind::o_fx_dust, {walker.x - 15 * walker.facing(), walker.y - 5});
    walker.game.audio.play(footstep_sound(walker, snow));
}

}  // namespace vk
