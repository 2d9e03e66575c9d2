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

o_enemy_bug::o_enemy_bug(Game& game) : Prowler(game, bug_walker) {}

void o_enemy_bug::enemy_script() {
    if (state == EnemyState::event) return enemy_event();
    Prowler::enemy_script();
}

/// Falling toward the huge lift.
void o_enemy_bug::enemy_event() {
    if (on_roof()) state = EnemyState::attack;
    move();
}

void o_enemy_bug::charge() {
    Prowler::charge();
    if (door_ahead()) wait_for(60);
}

void o_enemy_bug::stop_waiting() {
    Prowler::stop_waiting();
    if (on_roof()) state = EnemyState::attack;
}

void o_enemy_bug::choose_way() {
    if (line_meets(Kind::o_coll, 200, 50)) return turn_around();
    Prowler::choose_way();
}

void o_enemy_bug::live() {
    Prowler::live();
    const bool about_to_strike = timer_attack >= species.wind_up.lands_on - 1;
    if (about_to_strike && on_roof()) game.each<o_elevator_huge>([](o_elevator_huge& lift) { lift.hit_hatch(); });
}

bool o_enemy_bug::attacks_on_roof() const {
    const auto* lift = game.first<o_elevator_huge>();
    return lift == nullptr || !lift->hatch_broken();
}

bool o_enemy_bug::boards_huge_lift(const Lift& lift) const {
    return lift.at_top() || lift.at_bottom();
}

}  // namespace vk
