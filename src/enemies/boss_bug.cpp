/*
 * Runs a boss as a set of state routines, picked by `state` through the script table. Wandering
 * turns to a chase once the target is near; a chase leads to a bite, a dash or a rest, and a dash
 * ends in a rest too. The rest then decides between another dash, another bite and wandering.
 * During a dash a separate hitbox object follows the horn, and removes itself when the state
 * changes.
 */
#include "enemies/boss_bug.hpp"

#include "art/enemies.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr Species big_bug{
    .hp_max = {100, 120},
    .move_speed = {10, 12},
    .chase_speed = {1.2, 1.2},
    .aggro_radius = {4500, 4500},
    .first_wander = 200,
    .wind_up = {.heard_on = 40, .lands_on = 50},
    .strike = {.at = {200, -100}, .scale = {2, 1}},
    .recovery = 40,
    .experience = 50,
    .corpse = Kind::o_enemy_boss_bug_die,
    .cries = {.notice = snd_boss_bug_roar, .wind_up = snd_boss_bug_strike},
};

// Boss keeps a span over this array and no copy, so the array has to outlive the boss.
constexpr std::array calls_for_help_at{0.75, 0.5, 0.25};
constexpr std::array help_comes_from{Vec2{2700, 2500}, Vec2{12500, 2700}};

constexpr double height = 300;  // of all that it looks out for
constexpr double bite_reach = 250;
constexpr double braking_distance = 320;
constexpr int turning_time = 50;  // how long it runs on before it turns after a hero who got behind it
constexpr int short_rest = 60;
constexpr int long_rest = 120;

}  // namespace

const EnemyScript o_enemy_boss_bug::script = script_of<o_enemy_boss_bug>({
    {EnemyState::wander, &o_enemy_boss_bug::enemy_boss_wander},
    {EnemyState::chase, &o_enemy_boss_bug::enemy_boss_chase},
    {EnemyState::attack, &o_enemy_boss_bug::enemy_boss_attack},
    {EnemyState::die, &o_enemy_boss_bug::enemy_boss_die},
    {EnemyState::wait, &o_enemy_boss_bug::enemy_boss_wait},
    {EnemyState::dash, &o_enemy_boss_bug::enemy_boss_dash},
});

o_enemy_boss_bug::o_enemy_boss_bug(Game& game) : Boss(game, big_bug, script, calls_for_help_at) {}

void o_enemy_boss_bug::create() {
    Boss::create();
    for (const AnimationId gait : {anim::idle, anim::run}) {
        skeleton.set_mix(gait, anim::dash, gait_mix);
        skeleton.set_mix(anim::dash, gait, gait_mix);
    }
}

void o_enemy_boss_bug::enemy_boss_wander() {
    stroll();
    if (const Instance* quarry = target.find(game); quarry != nullptr && distance_to(*quarry) <= aggro_radius) {
        face_target();
        start_chase();
    }
    move();
}

void o_enemy_boss_bug::enemy_boss_chase() {
    pursue();
    move();
}

void o_enemy_boss_bug::pursue() {
    if (target.find(game) == nullptr) return wait_for(long_rest);
    run(move_speed * chase_speed, anim::run);

    if (++timer_dash >= game.random.whole(seconds(5), seconds(7))) start_dash();
    // The count stands left of the &&, so it goes up whether or not the target is ahead. With the
    // target out of the box, step 51 turns the boss and sets the count to 0; a chase has to keep
    // its target ahead to reach the 130 steps at which it may tire.
    if (++timer_chase > turning_time && !target_in(box_ahead(aggro_radius, height))) {
        face_target();
        timer_chase = 0;
    }
    if (out_of_breath(timer_chase)) wait_for(short_rest);
    // Comes last, so a bite within reach wins over a dash or a rest chosen earlier in this step.
    attack_if_in_reach();
}

void o_enemy_boss_bug::start_dash() {
    timer_dash = 0;
    state = EnemyState::dash;
}

void o_enemy_boss_bug::enemy_boss_dash() {
    rush();
    move();
}

void o_enemy_boss_bug::rush() {
    if (target.find(game) == nullptr) return wait_for(long_rest);
    // Twice the pace of a chase: a move_speed of 10 and a chase_speed of 1.2 give 24 here against
    // 12 there.
    run(2 * move_speed * chase_speed, anim::dash);
    // One hitbox for a whole dash. The flag is cleared at the end of the next rest, not here.
    if (!hitbox_dash_create) {
        hitbox_dash_create = true;
        game.create<o_hitbox_dash_enemy>(horn()).boss = *this;
    }

    if (out_of_breath(++timer_dash)) wait_for(short_rest);
    // Checked after the breath, so that when both hold, the door's rest of 120 replaces the 60.
    if (game.first_in(box_ahead(braking_distance, height), Kind::o_coll_door) != nullptr) wait_for(long_rest);
}

void o_enemy_boss_bug::enemy_boss_attack() {
    // Counts blows that land; a bite that a stun cuts short adds nothing.
    if (wind_up_blow()) ++counter_attack;
    move();
}

void o_enemy_boss_bug::enemy_boss_wait() {
    if (rested()) {
        hitbox_dash_create = false;
        // Every third or fourth bite drives it to a dash.
        if (counter_attack == game.random.choose({3, 4})) {
            counter_attack = 0;
            start_dash();
        } else {
            // Wandering is the fallback: a target already in reach changes the state to another
            // bite at once.
            state = EnemyState::wander;
            attack_if_in_reach();
        }
    }
    move();
}

bool o_enemy_boss_bug::target_in_reach() const {
    return target_in(box_ahead(bite_reach, height));
}

void o_enemy_boss_bug::boss_spawn_enemy() {
    for (const Vec2 at : help_comes_from) {
        summon(game.random.choose({Kind::o_enemy_bug, Kind::o_enemy_fly, Kind::o_enemy_explosion}), at);
    }
}

void o_hitbox_dash_enemy::create() {
    damage = game.flow.hardcore() ? 3 : 2;
    image_xscale = 1.5;
    image_yscale = 2;
}

void o_hitbox_dash_enemy::step() {
    if (boss) move_to(boss->horn());
}

void o_hitbox_dash_enemy::end_step() {
    // A rest, a stun and death all change the boss's state, so this one test covers each way out
    // of a dash.
    if (!boss || boss->state != EnemyState::dash) destroy();
}

}  // namespace vk
