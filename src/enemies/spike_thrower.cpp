/*
 * Runs a walking enemy that moves by state handlers while, apart from them, a cycle of spikes
 * turns over on its back. Each step `live` advances that cycle through `grow_spikes`: time grows
 * the spikes, chasing starts them filling, and an alarm then raises `spike_empty`. `live` sees the
 * flag and calls `throw_spikes`, which launches three projectiles and zeroes both timers, so the
 * cycle starts again.
 */
#include "enemies/spike_thrower.hpp"

#include "art/enemies.hpp"
#include "enemies/shots.hpp"
#include "sounds.hpp"
#include "world/lifts/lift.hpp"

namespace vk {
namespace {

constexpr Species spike_thrower{
    .hp_max = {8, 9.6},
    .move_speed = {6, 8},
    .chase_speed = {2, 2.1},
    .aggro_radius = {1100, 1500},
    .first_wander = 200,
    .patience = 120,
    .wind_up = {.heard_on = 30, .lands_on = 35},
    .strike = {.at = {100, -100}, .scale = {1.2, 1}},
    .recovery = 40,
    .experience = 8,
    .corpse = Kind::o_enemy_spike_die,
    .cries = {snd_spike_notice, snd_spike_give_up, snd_spike_wind_up},
};

// All three spike animations play on this track, so each takes over from the one before.
constexpr int back_track = 1;
constexpr int growing_time = seconds(1);
constexpr int chase_before_filling = seconds(0.25);
constexpr int filling_time = 60;

/// For a thrower that faces right.
struct Quill {
    double ahead;
    double height;
    double heading;
    int spin;
};
constexpr auto quills = std::to_array<Quill>({{-75, 152, 135, 1}, {-13, 177, 90, 1}, {50, 152, 45, -1}});

}  // namespace

const EnemyScript o_enemy_spike::script = script_of<o_enemy_spike>({
    {EnemyState::wander, &o_enemy_spike::enemy_spike_wander},
    {EnemyState::chase, &o_enemy_spike::enemy_spike_chase},
    {EnemyState::attack, &o_enemy_spike::enemy_spike_attack},
    {EnemyState::die, &o_enemy_spike::enemy_spike_die},
    {EnemyState::wait, &o_enemy_spike::enemy_spike_wait},
});

o_enemy_spike::o_enemy_spike(Game& game) : Prowler(game, spike_thrower, script) {}

void o_enemy_spike::enemy_spike_wander() {
    prowl();
    move_on_platforms(true);
}

/// Unlike the bug walker, it charges on at a door.
void o_enemy_spike::enemy_spike_chase() {
    charge();
    move_on_platforms(true);
}

void o_enemy_spike::enemy_spike_attack() {
    wind_up_blow();
    move_on_platforms(false);
}

void o_enemy_spike::enemy_spike_wait() {
    waited();
    move_on_platforms(true);
}

void o_enemy_spike::create() {
    Prowler::create();
    skeleton.play(anim::spike_empty, back_track);
}

void o_enemy_spike::on_alarm(int number) {
    Prowler::on_alarm(number);
    // Only a flag is raised here, so the throw itself waits for `live`, which makes none once hp
    // is gone.
    if (number == spikes_ripen) spike_empty = true;
}

void o_enemy_spike::live() {
    Prowler::live();
    if (hp <= 0) return;
    grow_spikes();
    if (spike_empty) throw_spikes();
}

void o_enemy_spike::grow_spikes() {
    if (++timer_spike == growing_time) skeleton.play(anim::spike_get, back_track);
    if (timer_spike < growing_time || state != EnemyState::chase) return;
    // The count halts outside a chase but is not reset, so broken chases add up. It runs on past
    // the mark, and testing for equality arms the alarm just once between throws.
    if (++timer_spike_fill != chase_before_filling) return;
    skeleton.play(anim::spike_fill, back_track);
    alarm[spikes_ripen] = filling_time;
}

void o_enemy_spike::throw_spikes() {
    skeleton.play(anim::spike_empty, back_track);
    cry(snd_spike_throw, {1500, 500});
    spike_empty = false;
    timer_spike = 0;
    timer_spike_fill = 0;

    for (const Quill& quill : quills) {
        // Mirrors the heading about straight up: 135 stays 135 when facing is 1 and becomes 90 +
        // 45 * -1 = 45 when it is -1.
        const double heading = 90 + (quill.heading - 90) * facing();
        auto& spike = game.create<o_spike_enemy>(ahead(quill.ahead, quill.height));
        spike.launch(heading, game.random.whole(20, 25));
        spike.image_angle = heading - 90;
        spike.scale = quill.spin * facing();
    }
}

bool o_enemy_spike::boards_huge_lift(const Lift& lift) const {
    return lift.at_top();
}

}  // namespace vk
