/*
 * Runs two turrets through one shared step, with their differences held in a TurretModel. A
 * working turret looks for a target, turns toward it, fires once the delay has passed, and breaks
 * down when `timer_break` reaches its endurance. The angle `aim_` is kept as though the turret
 * faced right, and `mirrored` converts between it and world directions. Shots wear out
 * `o_mini_turret` and steps of tracking wear out `o_turret`, which the hero can repair.
 */
#include "combat/turrets.hpp"

#include "art/combat.hpp"
#include "art/frame.hpp"
#include "combat/bullets.hpp"
#include "combat/effects.hpp"
#include "hero/player.hpp"
#include "sounds.hpp"

namespace vk {

// A value that depends on the side faced. Anything not above 0 counts as left.
struct BySide {
    double right;
    double left;

    double operator()(int facing) const { return facing > 0 ? right : left; }
};

struct TurretModel {
    BySide dist;
    // Degrees allowed above and below level.
    double half_window;
    bool needs_sight;
    int firingdelay_time;
    // Compared with `timer_break`, whose unit differs: 25 is a number of shots for the placed
    // model, 300 a number of tracking steps for the fixed one.
    int endurance;
    double pivot_height;
    double barrel_length;
    BySide flash_half_cone;
    // Offset from the turret's position, with x flipped along with the facing.
    Vec2 light;
    int blink_period;
    Kind bullet;
};

namespace {

constexpr TurretModel placed_model{
    .dist = {800, 1300},
    .half_window = 30,
    .needs_sight = true,
    .firingdelay_time = 20,
    .endurance = 25,
    .pivot_height = 130,
    .barrel_length = 160,
    .flash_half_cone = {30, 40},
    .light = {0, -125},
    .blink_period = 0,
    .bullet = Kind::o_bullet_mini_turret,
};

constexpr TurretModel fixed_model{
    .dist = {1300, 1300},
    .half_window = 50,
    .needs_sight = false,
    .firingdelay_time = 15,
    .endurance = 300,
    .pivot_height = 180,
    .barrel_length = 250,
    .flash_half_cone = {50, 50},
    .light = {120, -250},
    .blink_period = 50,
    .bullet = Kind::o_bullet_turret,
};

constexpr Falloff beep_falloff{1000, 100};

}  // namespace

Turret::Turret(Game& game, const TurretModel& model) : Usable(game), model_(model), beacon_(25, model.blink_period) {}

void Turret::create() {
    fake_light_ini(*this, sp_light, 1, 1, colour::red, Beacon::strength);
}

void Turret::step() {
    // Counts on without a target, so after a long wait the first tracking step already fires.
    ++firingdelay;
    move_light({x + model_.light.x * facing(), y + model_.light.y});

    if (!turret_break) {
        if (const auto target = direction_of_target()) {
            track(*target);
        } else {
            // Eases back to level by a tenth each step: 30, 27, 24.3.
            aim_ = lerp(aim_, 0, 0.1);
        }
        // Checked after tracking, so the shot that uses up the endurance still leaves the barrel.
        if (timer_break >= model_.endurance) break_down();
    }
    // `blink` stands before `audible`, so the light keeps its rhythm when no beep is played.
    if (turret_break && beacon_.blink(*this) && audible()) play_at(snd_turret_beep, beep_falloff);
}

std::optional<double> Turret::direction_of_target() const {
    constexpr double blind_zone = 250;
    const double dist = model_.dist(facing());
    const Vec2 eye{x, y - 100};

    // Searches from the far end of the range, not from the turret. With a range of 800, enemies at
    // 300 and 700 ahead give the one at 700. If that one fails a test below, no other is tried.
    const Instance* enemy = game.nearest({eye.x + dist * facing(), eye.y}, Kind::o_enemy_parent);
    // Multiplying by the facing gives the distance ahead, which is negative for an enemy behind.
    if (enemy == nullptr || (enemy->x - x) * facing() <= blind_zone) return std::nullopt;

    const Vec2 aim_point{enemy->x, enemy->y - 50};
    const double ang_dir = direction_between(eye, aim_point);
    const bool in_window = std::abs(angle_difference(mirrored(ang_dir), 0)) < model_.half_window;
    if (!in_window || distance(eye, aim_point) > dist) return std::nullopt;
    if (model_.needs_sight && game.collision_line(eye, {enemy->x, enemy->y - 100}, Kind::o_coll) != nullptr)
        return std::nullopt;
    return ang_dir;
}

void Turret::track(double target_direction) {
    constexpr double rspeed = 10;
    // The sine limits the turn to 10 degrees a step and slows it near the target: an error of 30
    // turns it by 5. It also takes the short way round past 360.
    aim_ += rspeed * std::sin(radians(mirrored(target_direction) - aim_));
    if (firingdelay >= model_.firingdelay_time) fire();
}

void Turret::fire() {
    const double heading = mirrored(aim_);
    const Vec2 muzzle = Vec2{x, y - model_.pivot_height} + polar(model_.barrel_length, heading);
    // The cast relies on both models' bullet kinds being catalogued as TurretBullet. The random
    // spread goes to the bullet alone, not to `aim_` or the flash.
    static_cast<TurretBullet&>(game.create(model_.bullet, muzzle))
        .launch(heading + game.random.whole(-2, 2), bullet_speed);
    turret_flash(game, muzzle, heading, model_.flash_half_cone(facing()));
    skeleton.play(anim::shot);
    firingdelay = 0;
}

void Turret::break_down() {
    // The flag also stops `step` from aiming, so this does not run again until a repair.
    turret_break = Light_Active = true;
    skeleton.play_once(anim::break_);
}

void Turret::animation_update() {
    BoneState head = skeleton.bone(bone::main);
    head.angle = aim_;
    skeleton.set_bone(bone::main, head);
}

void Turret::animation_end(const AnimationEnd& end) {
    if (end.animation == anim::setup || end.animation == anim::shot) skeleton.play(anim::idle);
}

o_mini_turret::o_mini_turret(Game& game) : Turret(game, placed_model) {}

void o_mini_turret::fire() {
    Turret::fire();
    ++timer_break;
    play_at(snd_mini_turret_shot, {2000, 500}, {.pitch = varied_pitch()});
}

o_turret::o_turret(Game& game) : Turret(game, fixed_model) {}

void o_turret::create() {
    Turret::create();
    // Kept dark while working: `break_down` turns the light on and `repair` turns it off.
    Light_Active = false;
}

void o_turret::step() {
    Turret::step();
    const bool hands_free = !game.screens.inventory_or_skills() && !game.controls.player_disable;
    if (turret_break && hero_within(reach) && use_pressed() && hands_free) repair();
}

void o_turret::track(double target_direction) {
    // Counts the steps between shots too. Losing the target pauses the count but does not lower
    // it.
    ++timer_break;
    Turret::track(target_direction);
}

void o_turret::break_down() {
    Turret::break_down();
    if (audible()) play_at(snd_turret_overheat, beep_falloff);
}

void o_turret::repair() {
    turret_break = Light_Active = false;
    // Without this reset the next step would break the turret down again.
    timer_break = 0;
    skeleton.play(anim::idle);
    game.audio.play(snd_switch);
    // Uses the hero without a null test, so call this only once `hero_within` has held, as `step`
    // does.
    game.hero()->stand_by();
}

void o_turret::draw(Canvas& canvas) {
    draw_self(canvas);
    offer(turret_break && hero_within(reach), {.height = 400});
}

}  // namespace vk
