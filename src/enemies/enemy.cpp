/*
 * Gives enemies their common life. A step runs the routine that the script holds for the current
 * state, then live(), and then deals with death. The routines are built from the helpers here:
 * they wind up and strike blows, rest, chase, tire and move. Slowing, freezing and poison come
 * from outside and wear off by alarms; `effect_freeze` is the divisor through which they reach
 * movement, animation and blow timing.
 */
#include "enemies/enemy.hpp"

#include "art/enemies.hpp"
#include "frame/gameplay.hpp"
#include "hero/player.hpp"
#include "shaders.hpp"

namespace vk {
namespace {

constexpr int wait_duration = 120;  // the pause between two spells of wandering
constexpr int poison_interval = 30;
constexpr int poison_bite_count = 3;

}  // namespace

o_enemy_parent::o_enemy_parent(Game& game, const Species& species, const EnemyScript& script)
    : Combatant(game),
      hp_max(species.hp_max.in(game)),
      experience(species.experience),
      species(species),
      move_speed(species.move_speed.in(game)),
      chase_speed(species.chase_speed.in(game)),
      aggro_radius(species.aggro_radius.in(game)),
      enemy_script(script),
      enemy_wander_distance(species.first_wander) {
    hp = hp_max;
    state = EnemyState::wander;
}

void o_enemy_parent::create() {
    wear(skin::regular);
}

void o_enemy_parent::step() {
    // A state with no routine in the script is passed over, and the enemy still goes through
    // live() and the death check.
    if (const EnemyRoutine routine = enemy_script[static_cast<std::size_t>(state)]) (this->*routine)();
    live();
    // `die` lets perish() run once, however many steps follow with no health left.
    if (hp > 0 || die) return;
    // Even when the routine has just removed it, the rest of the step runs, and the spill with it.
    die = true;
    perish();
    // Set again, since the routine, live() or a stun may have changed the state after hurt() set
    // it.
    state = EnemyState::die;
}

void o_enemy_parent::draw(Canvas& canvas) {
    draw_self(canvas);
    draw_flash(canvas, flash, sh_white);
}

// States

bool o_enemy_parent::pause_ends() {
    if (++wait < wait_duration) return false;
    enemy_wander_distance = game.random.whole(100, 200);
    wait = 0;
    time_passed = 0;
    return true;
}

void o_enemy_parent::start_chase() {
    // The cry is for the first chase of its life; the timer below starts again with each one.
    if (!one_time_sound_chase) cry(species.cries.notice);
    one_time_sound_chase = true;
    timer_chase = 0;
    state = EnemyState::chase;
}

void o_enemy_parent::tire(int rest) {
    // With a patience of 120 it gives up on the 120th call. The count goes on even where the enemy
    // is relentless.
    if (++timer_chase < species.patience || relentless()) return;
    cry(species.cries.give_up);
    wait_for(rest);
}

bool o_enemy_parent::relentless() const {
    return game.room() == Room::rm_level_13 || game.room() == Room::rm_room_boss;
}

void o_enemy_parent::attack_if_in_reach() {
    if (!target_in_reach()) return;
    h_speed = 0;
    state = EnemyState::attack;
}

bool o_enemy_parent::wind_up_blow() {
    go(0);
    skeleton.play(anim::attack);
    const Beat beat = wind_up(timer_attack, species.wind_up);
    if (beat == Beat::heard) cry(species.cries.wind_up);
    if (beat == Beat::lands) strike(species.strike);
    return beat == Beat::lands;
}

o_enemy_parent::Beat o_enemy_parent::wind_up(double& timer, WindUp timing) const {
    // Compared before and after the timer moves, so that the sound is reported on one step only.
    // With heard_on 40 and lands_on 50 that is step 40, and the blow lands on step 50; slowed by
    // 4, on steps 160 and 200. Landing also sets the timer to 0 for the next blow.
    const bool silent_so_far = timer < timing.heard_on;
    timer += 1 / effect_freeze;
    if (timer >= timing.lands_on) {
        timer = 0;
        return Beat::lands;
    }
    return silent_so_far && timer >= timing.heard_on ? Beat::heard : Beat::none;
}

/// The blow faces the way it is struck, so that it sweeps from the striker's middle out to its reach.
void o_enemy_parent::strike(const Strike& blow) const {
    // `ahead` takes its second value with the opposite sign to `blow.at.y`.
    Instance& hitbox = game.create(Kind::o_hitbox_enemy, ahead(blow.at.x, -blow.at.y));
    // Facing left, a blow at 300 with scale 2 gets -2, and one at -300 gets 2.
    hitbox.image_xscale = blow.scale.x * sign(blow.at.x) * facing();
    hitbox.image_yscale = blow.scale.y;
}

void o_enemy_parent::animation_end(const AnimationEnd& end) {
    // The state is tested too, because a stun may have come during the animation, and its wait
    // must not be replaced by the shorter recovery.
    if (end.animation != anim::attack || state != EnemyState::attack) return;
    timer_attack = 0;
    wait_for(species.recovery);
}

void o_enemy_parent::wait_for(int steps) {
    state = EnemyState::wait;
    state_wait_duration = steps;
}

bool o_enemy_parent::rested() {
    go(0);
    skeleton.play(anim::idle);
    if (++state_wait < state_wait_duration) return false;
    state_wait = 0;
    time_passed = 0;
    return true;
}

void o_enemy_parent::perish() {
    spill_experience();
    if (species.corpse) game.create(*species.corpse, position());
}

void o_enemy_parent::spill_experience() const {
    // An experience of 0, as summoned helpers have, spills nothing.
    for (int orb = 0; orb < experience; ++orb) {
        game.create(Kind::o_experience, {x + game.random.whole(-50, 50), y + game.random.whole(-150, -50)});
    }
}

// Moving

void o_enemy_parent::go(double pace, double animation_speed) {
    // A divisor of 4 turns a pace of 12 into 3, and slows the animation to match.
    image_speed = animation_speed / effect_freeze;
    propel(pace / effect_freeze);
}

std::optional<Vec2> o_enemy_parent::take_push() {
    if (knockback <= 0) return std::nullopt;
    // Each call gives one step of push at full speed, the last one too: 50 at a speed of 20 goes
    // to 30, 10 and 0, in three pushes.
    knockback = std::max(knockback - game.hit.knockback_speed, 0.0);
    return polar(game.hit.knockback_speed, dir - 180);
}

void o_enemy_parent::collision_enemy(Kind solid, std::optional<Kind> fence) {
    // Sideways first: `x` has to move before the ground is tested, so that the test is made where
    // the enemy will stand. Vents and the fence stop it sideways but do not bear it.
    for (const Kind wall : {solid, Kind::o_coll_ventelation, Kind::o_coll_door}) stop_sideways_at(wall);
    if (fence) stop_sideways_at(*fence);
    x += h_speed;
    for (const Kind ground : {solid, Kind::o_coll_door}) stop_vertically_at(ground);
    y += v_speed;
}

// Ailments

void o_enemy_parent::stun(int steps) {
    // The blow being wound up is lost, and the next starts from 0.
    timer_attack = 0;
    wait_for(steps);
}

void o_enemy_parent::slow_down() {
    slow(4, seconds(5));
}

void o_enemy_parent::freeze() {
    slow(3, seconds(1));
    // Must follow slow(), which has just set the animation to a third.
    image_speed = 0.3;
    frozen = true;
    wear(skin::freeze);
}

void o_enemy_parent::slow(double divisor, int steps) {
    // Slowing and freezing share this divisor and one alarm, so the later of the two replaces the
    // earlier.
    effect_freeze = divisor;
    image_speed = 1 / divisor;
    alarm[slowdown_ends] = steps;
}

void o_enemy_parent::poison() {
    effect_poion = true;
    // A new dose during an old one starts the three bites over.
    effect_poison_count = 0;
    alarm[poison_bites] = poison_interval;
    wear(skin::poison);
}

void o_enemy_parent::on_alarm(int number) {
    if (number == slowdown_ends) {
        effect_freeze = 1;
        image_speed = 1;
        frozen = false;
        // Poison may outlast the cold, and its skin then comes back; suffer_poison() does the same
        // for the cold.
        wear(effect_poion ? skin::poison : skin::regular);
    }
    if (number == poison_bites) suffer_poison();
}

void o_enemy_parent::suffer_poison() {
    hurt(Kind::o_player, 1);
    // The count reaches 1, 2 and 3, and the third bite ends it: 3 damage over 90 steps.
    effect_poion = ++effect_poison_count < poison_bite_count;
    if (effect_poion) {
        alarm[poison_bites] = poison_interval;
    } else {
        wear(frozen ? skin::freeze : skin::regular);
    }
}

void o_enemy_parent::wear(SkinId skin) {
    skeleton.set_skin(skin);
}

// Senses

bool o_enemy_parent::target_in(const Shape& area) const {
    const Instance* quarry = target.find(game);
    if (quarry == nullptr) return false;
    const std::vector<Instance*> inside = game.all_in(area, quarry->kind());
    // A target may name a kind or one instance. For a kind, whoever of it is in the area will do;
    // otherwise it must be the quarry itself.
    const bool any_will_do = target == Target(quarry->kind());
    return any_will_do ? !inside.empty() : std::ranges::count(inside, quarry) > 0;
}

void o_enemy_parent::cry(SoundId sound, Falloff falloff) const {
    play_at(sound, falloff, {.pitch = varied_pitch()});
}

void face_hero(Object& creature) {
    // At the same x it faces right; with no hero it keeps its facing.
    if (const o_player* hero = creature.game.hero()) creature.face(hero->x < creature.x ? -1 : 1);
}

void count_kill(Game& game) {
    // Does nothing in a room without an o_gameplay.
    if (auto* gameplay = game.first<o_gameplay>()) ++gameplay->enemy_die_amount;
}

}  // namespace vk
