/*
 * Runs a biting walker whose state routines first take the general behaviour of Prowler and then
 * move it over platforms. The rest of the code is for the roof of the huge lift. There a bug goes
 * to the attack without looking for a target, strikes the hatch with its blows, and drops through
 * once the hatch is broken.
 */
#include "enemies/bug.hpp"

#include "sounds.hpp"
#include "world/lifts/huge_lift.hpp"

namespace vk {
namespace {

constexpr Species bug_walker{
    .hp_max = {7, 8.4},
    .move_speed = {6, 8},
    .chase_speed = {2, 2.1},
    .aggro_radius = {1100, 1500},
    .first_wander = 200,
    .patience = 120,
    .wind_up = {.heard_on = 30, .lands_on = 35},
    .strike = {.at = {100, -100}, .scale = {1.2, 1}},
    .recovery = 40,
    .experience = 4,
    .corpse = Kind::o_enemy_bug_die,
    .cries = {snd_bug_notice, snd_bug_give_up, snd_bug_wind_up},
};

}  // namespace

const EnemyScript o_enemy_bug::script = script_of<o_enemy_bug>({
    {EnemyState::wander, &o_enemy_bug::enemy_wander},
    {EnemyState::chase, &o_enemy_bug::enemy_chase},
    {EnemyState::attack, &o_enemy_bug::enemy_attack},
    {EnemyState::die, &o_enemy_bug::enemy_die},
    {EnemyState::wait, &o_enemy_bug::enemy_wait},
    {EnemyState::event, &o_enemy_bug::enemy_event},
});

o_enemy_bug::o_enemy_bug(Game& game) : Prowler(game, bug_walker, script) {}

void o_enemy_bug::enemy_wander() {
    prowl();
    move_on_platforms(true);
}

void o_enemy_bug::enemy_chase() {
    charge();
    // Checked after charge(), so a door ahead has the last word on the state.
    if (door_ahead()) wait_for(60);
    move_on_platforms(true);
}

void o_enemy_bug::enemy_attack() {
    wind_up_blow();
    move_on_platforms(roof_bears_attacker());
}

void o_enemy_bug::enemy_wait() {
    const bool stood_on_roof = on_roof();
    // waited() stands first and so runs on each step, roof or no roof. On the roof, a rest that
    // would end in wandering leads to the next blow.
    if (waited() && state == EnemyState::wander && stood_on_roof) state = EnemyState::attack;
    move_on_platforms(true);
}

void o_enemy_bug::enemy_event() {
    image_speed = 1 / effect_freeze;
    if (on_roof()) state = EnemyState::attack;
    move_on_platforms(true);
}

void o_enemy_bug::choose_way() {
    // A wall close ahead leaves no choice but to turn.
    if (line_meets(Kind::o_coll, 200, 50)) return turn_around();
    Prowler::choose_way();
}

void o_enemy_bug::live() {
    Prowler::live();
    // wind_up() sets the timer back to 0 on the step the blow lands, and live() runs after it, so
    // 35 is never seen here. At normal speed 34 is the last value before the blow.
    const bool about_to_strike = timer_attack >= species.wind_up.lands_on - 1;
    if (about_to_strike && on_roof()) game.each<o_elevator_huge>([](o_elevator_huge& lift) { lift.hit_hatch(); });
}

bool o_enemy_bug::roof_bears_attacker() const {
    bool broken = false;
    game.each<o_elevator_huge>([&](const o_elevator_huge& lift) { broken |= lift.hatch_broken(); });
    // Both must hold for the roof to let go: a broken hatch, and the roof's collider still in the
    // room.
    return !broken || !game.exists(Kind::o_coll_elevator_event);
}

bool o_enemy_bug::boards_huge_lift(const Lift& lift) const {
    return lift.at_top() || lift.at_bottom();
}

}  // namespace vk
