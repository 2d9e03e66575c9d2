/*
 * Runs a boss that does two things at once. Its state routines alternate walking with bomb
 * throwing, and the ends of the run and shot animations make the switch. Meanwhile live(), which
 * o_enemy_parent::step() calls after the state's routine, times a scythe swing to both sides that
 * goes on whatever the state. The two keep separate timers and animation tracks, but
 * `effect_freeze` slows them both.
 */
#include "enemies/boss_poison.hpp"

#include "art/enemies.hpp"
#include "enemies/shots.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

/// Its speed, and every distance ahead of it, grows by as much.
constexpr double bulk = 1.2;

constexpr Species poison_queen{
    .hp_max = {140, 168},
    .move_speed = {6, 8},
    .corpse = Kind::o_enemy_boss_poison_die,
};

constexpr std::array calls_for_help_at{0.7, 0.3};
constexpr std::array help_comes_from{Vec2{6750, 3400}, Vec2{6750, 3000}};

constexpr WindUp spit{.heard_on = 25, .lands_on = 30};
constexpr int singles_between_volleys = 3;
constexpr int bombs_in_volley = 3;

constexpr int scythe_track = 1;
constexpr WindUp scythes{.heard_on = 40, .lands_on = 45};
constexpr std::array scythe_blows{Strike{{300, -150}, {2, 1.5}}, Strike{{-300, -150}, {2, 1.5}}};
constexpr double scythe_reach = 450;
constexpr int rest_between_swings = seconds(3);

}  // namespace

const EnemyScript o_enemy_boss_poison::script = script_of<o_enemy_boss_poison>({
    {EnemyState::wander, &o_enemy_boss_poison::enemy_boss2_wander},
    {EnemyState::die, &o_enemy_boss_poison::enemy_boss2_die},
    {EnemyState::wait, &o_enemy_boss_poison::enemy_boss2_wait},
    {EnemyState::jump, &o_enemy_boss_poison::enemy_boss2_jump},
    {EnemyState::shot, &o_enemy_boss_poison::enemy_boss2_shot},
});

o_enemy_boss_poison::o_enemy_boss_poison(Game& game) : Boss(game, poison_queen, script, calls_for_help_at) {}

void o_enemy_boss_poison::create() {
    Boss::create();
    image_xscale = bulk * facing();
    image_yscale = bulk;
}

void o_enemy_boss_poison::enemy_boss2_wander() {
    go(move_speed);
    ++timer_run;
    // Another animation still showing means that this is the first step of a new walk, so the
    // length is drawn once for each walk.
    if (skeleton.animation() != anim::run) patrol_time = game.random.choose({50, 100, 150});
    skeleton.play(anim::run);
    if (marker_ahead(100)) turn_around();
    move();
}

/// It has no attack of its own to go to, so it walks on whoever is in front of it. Its scythes go on by themselves.
void o_enemy_boss_poison::enemy_boss2_wait() {
    if (rested()) state = EnemyState::wander;
    move();
}

void o_enemy_boss_poison::animation_end(const AnimationEnd& end) {
    // The walk stops at the end of a run cycle, not in the middle of a stride. If a cycle took 40
    // steps, a patrol_time of 100 would end at step 120.
    if (state == EnemyState::wander && end.animation == anim::run && timer_run >= patrol_time && !game.hero_died()) {
        timer_run = 0;
        state = EnemyState::shot;
    } else if (state == EnemyState::shot && end.animation == anim::shot) {
        choose_way();
        state = EnemyState::wander;
    }
}

void o_enemy_boss_poison::enemy_boss2_shot() {
    go(0);
    // Starts the count afresh for a new shot. A stun clears `timer_attack` but not this timer, so
    // a spit cut short would otherwise leave its steps to the next.
    if (skeleton.animation() != anim::shot) timer_shot = 0;
    skeleton.play(anim::shot);
    const Beat beat = wind_up(timer_shot, spit);
    if (beat == Beat::heard && !game.hero_died()) cry(snd_boss_poison_spit);
    if (beat == Beat::lands) launch_bombs();
    move();
}

void o_enemy_boss_poison::launch_bombs() {
    // The count goes 0, 1, 2 over three single bombs; at 3 the fourth shot is a volley of three
    // and sets it back to 0.
    const bool volley = counter_attack >= singles_between_volleys;
    counter_attack = volley ? 0 : counter_attack + 1;
    for (int bomb = 0; bomb < (volley ? bombs_in_volley : 1); ++bomb) {
        game.create(Kind::o_fx_bullet_poison_shoot, ahead(0, 420));
        // Drawn ahead of the call, which fixes the order of the two draws; C++ leaves open which
        // argument of a call is evaluated first.
        const int spd = game.random.whole(40, 45);
        game.create<o_bullet_boss>(ahead(0, 450)).launch(game.random.whole(75, 105), spd);
    }
}

void o_enemy_boss_poison::live() {
    Boss::live();
    // Slowed by a divisor of 4, it gains 0.25 a step, so the pause between swings lasts four times
    // as long.
    timer_passed_attack += 1 / effect_freeze;
    // Once set, the flag holds until the blow lands, even if the target gets out of reach.
    if (timer_passed_attack >= rest_between_swings && target_in_reach()) melee_attack = true;
    if (melee_attack) swing();
}

bool o_enemy_boss_poison::target_in_reach() const {
    const Instance* quarry = target.find(game);
    // A circle around its own body, not a box ahead, so a target behind it counts as well.
    return quarry != nullptr && distance(ahead(0, 100), {quarry->x, quarry->y - 150}) <= scythe_reach;
}

/// The scythes work on their own, whatever the rest of it is doing.
void o_enemy_boss_poison::swing() {
    skeleton.play(anim::attack, scythe_track);
    const Beat beat = wind_up(timer_melee_attack, scythes);
    if (beat == Beat::heard && !game.hero_died()) play_at(snd_boss_poison_swing, {1000, 100});
    if (beat != Beat::lands) return;

    for (const Strike& blow : scythe_blows) strike(blow);
    // Leaves the attack animation ten more steps before on_alarm() replaces it.
    alarm[swing_ends] = 10;
    melee_attack = false;
    timer_passed_attack = 0;
}

void o_enemy_boss_poison::on_alarm(int number) {
    // The base classes see the number first, so `swing_ends` must differ from the alarms that they
    // use for slowing and poison.
    Boss::on_alarm(number);
    if (number == swing_ends) skeleton.play(anim::attack_false, scythe_track);
}

void o_enemy_boss_poison::boss2_spawn_enemy() {
    for (const Vec2 at : help_comes_from) summon(Kind::o_enemy_explosion, at);
}

}  // namespace vk
