/*
 * Carries a dead creature from its fall to its removal. A step applies gravity, tries platforms
 * and ground, and on the first one cries out. The end of "die" calls lie_still(), which may set
 * alarm 0; the alarm sets `alpha_die`, and the steps after it fade the corpse and destroy it.
 * Small corpses also report the kill, once.
 */
#include "enemies/corpse.hpp"

#include "art/enemies.hpp"
#include "enemies/enemy.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr double grv = 3;
constexpr double fade_rate = 0.05;

/// Each kind of corpse lies on the first few of these.
constexpr std::array platforms{Kind::o_elevator, Kind::o_elevator_large, Kind::o_elevator_huge, Kind::o_cargo,
                               Kind::o_cargo_large};

struct Remains {
    SoundId death_cry;
    int lingers = 0;  ///< Steps from the end of "die" to the fade.
    std::size_t platform_count = 0;
};

// The last number says how many of `platforms` apply: 4 leaves out o_cargo_large, and 2 keeps
// o_elevator and o_elevator_large.
constexpr Remains remains_of(Kind corpse) {
    switch (corpse) {
        case Kind::o_enemy_spike_die: return {snd_spike_die, 30, 4};
        case Kind::o_enemy_fly_die: return {snd_fly_die, 30, 2};
        default: return {snd_bug_die, seconds(1), platforms.size()};
    }
}

bool rest_on(Actor& corpse, std::span<const Kind> kinds) {
    bool resting = false;
    // With |= the call is made for each kind, even after one has borne the corpse; || would skip
    // the rest.
    for (const Kind platform : kinds) resting |= corpse.elevator_collision(platform);
    return resting;
}

}  // namespace

void Corpse::create() {
    face_hero(*this);
    // A flyer dies in the air, so its "die" waits until step() sees it land.
    if (is(Kind::o_enemy_fly_die)) return skeleton.play(anim::fall);
    skeleton.play_once(anim::die);
}

void Corpse::step() {
    v_speed += grv;
    const bool on_platform = rest_on_platforms();
    collision(Kind::o_coll);
    // Gravity has just added 3, so a speed of 0 here means that something stopped the fall.
    const bool landed = on_platform || v_speed == 0;
    if (landed && skeleton.animation() == anim::fall) skeleton.play_once(anim::die);

    if (!one_time_sound_die) cry_out();
    one_time_sound_die = true;

    if (!alpha_die) return;
    // From full opacity, 0.05 a step takes about 20 steps.
    image_alpha -= fade_rate;
    if (image_alpha <= 0) destroy();
}

bool Corpse::rest_on_platforms() {
    return rest_on(*this, platforms);
}

void Corpse::animation_end(const AnimationEnd& end) {
    if (end.animation == anim::die) lie_still();
}

void Corpse::on_alarm(int /*number*/) {
    alpha_die = true;
}

void SmallCorpse::create() {
    Corpse::create();
    if (is(Kind::o_enemy_spike_die)) skeleton.play(anim::spike_empty, 1);
    game.achievements.count(Achievement::bug_slayer);
}

void SmallCorpse::cry_out() const {
    play_at(remains_of(kind()).death_cry, enemy_earshot, {.pitch = varied_pitch()});
}

bool SmallCorpse::rest_on_platforms() {
    return rest_on(*this, std::span(platforms).first(remains_of(kind()).platform_count));
}

void SmallCorpse::lie_still() {
    fade_after(remains_of(kind()).lingers);
}

void SmallCorpse::on_alarm(int number) {
    Corpse::on_alarm(number);
    // The kill counts as the fade begins, not at the moment of death.
    count_kill(game);
}

/// It may never land, and an arena is waiting for it.
void SmallCorpse::outside_room() {
    // `alpha_die` shows that on_alarm() has already counted this one, so leaving the room while it
    // fades does not count it twice.
    if (!alpha_die) count_kill(game);
    destroy();
}

}  // namespace vk
