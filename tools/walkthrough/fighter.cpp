#include "walkthrough/fighter.hpp"

#include <limits>
#include <utility>

#include "walkthrough/gates.hpp"

namespace vk {
namespace {

constexpr double gun_height = 90;
constexpr double melee_reach = 255;  // to the near edge of what is hit

bool is_flier(const Seen& enemy) {
    return enemy.is(Kind::o_enemy_fly) || enemy.is(Kind::o_enemy_explosion);
}

bool is_boss(const Seen& enemy) {
    return enemy.is(Kind::o_enemy_boss_bug) || enemy.is(Kind::o_enemy_boss_poison);
}

bool is_roused(const Seen& enemy) {
    return enemy.state == EnemyState::chase || enemy.state == EnemyState::attack;
}

Vec2 chest_of(const o_player& hero) {
    return {hero.x, hero.y - gun_height};
}

bool clear_line(const Game& game, Vec2 from, Vec2 to, std::initializer_list<Kind> obstacles) {
    return std::ranges::none_of(obstacles, [&](Kind kind) { return game.collision_line(from, to, kind) != nullptr; });
}

/// How far from this creature the hero, as wide as `hero_width`, had better be, at `x`.
double berth(const Seen& enemy, double x, double hero_width) {
    if (enemy.is(Kind::o_enemy_explosion)) return enemy.state == EnemyState::attack ? 560 : 420;
    // Its scythes sweep both sides from its middle, and it swings at whoever comes within 450.
    if (enemy.is(Kind::o_enemy_boss_poison)) return 640;
    const double half_width = enemy.bbox().width() / 2;
    const bool in_front = (x - enemy.x) * enemy.facing() > -half_width / 2;
    // A bite sweeps back through the biter's own body: behind it is safe only clear of it.
    if (!in_front && !is_flier(enemy)) return half_width + hero_width / 2 + 10;
    if (enemy.is(Kind::o_enemy_boss_bug)) return 700;  // it dashes without a warning
    return half_width + (enemy.state == EnemyState::attack ? 330 : 190);
}

/// How far from this creature's middle its blow reaches the hero, at `x`: to the front, the blow lands a little short
/// of the creature's own width away; to the back, it sweeps not quite to its back.
double sweep(const Seen& enemy, double x, double hero_width) {
    const double width = enemy.bbox().width();
    const bool in_front = (x - enemy.x) * enemy.facing() > 0;
    return (in_front ? 0.9 : 0.45) * width + hero_width / 2;
}

/// Where something lobbed will come down to the hero's level, roughly.
double landing_x(const Seen& shot, double floor) {
    constexpr double gravity = 1;
    const double drop = std::max(floor - shot.y, 0.0);
    const double steps = (std::sqrt(shot.v_speed * shot.v_speed + 2 * gravity * drop) - shot.v_speed) / gravity;
    return shot.x + shot.h_speed * steps;
}

}  // namespace

Vec2 centre_of(const Instance& target) {
    return target.bbox().centre();
}

Vec2 centre_of(const Seen& target) {
    return target.bbox().centre();
}

bool Fighter::enemy_near(double radius) {
    const o_player& hero = hands_.hero();
    return std::ranges::any_of(hands_.seen().enemies, [&](const Seen& enemy) {
        return distance(hero.position(), enemy.position()) < radius &&
               clear_line(game_, chest_of(hero), centre_of(enemy), {Kind::o_coll, Kind::o_coll_door});
    });
}

bool Fighter::engage(bool stay) {
    kit_.heal();
    std::optional<Seen> target = choose_target();
    if (!target) return false;
    const std::int64_t now = game_.steps_run();
    attack(*target);
    // Taking a weapon from the bag spends steps, after which the target may be gone.
    if (game_.steps_run() != now) {
        const Seen* still_there = hands_.seen().enemy_with_id(target->id);
        if (still_there == nullptr) return true;
        target = *still_there;
    }
    if (!stay && !vault_the_dash()) manoeuvre(target->x, reach_of(weapon_against(*target), *target) - 40);
    return true;
}

bool Fighter::hold(double post) {
    if (!engage(true)) return false;
    manoeuvre(post, 15);
    return true;
}

std::optional<Seen> Fighter::choose_target() {
    const Vec2 hero = hands_.hero().position();
    const Seen* target = nullptr;
    for (const Seen& enemy : hands_.seen().enemies) {
        if (!worth_fighting(enemy) || game_.steps_run() < sieges_[enemy.id].ignored_until) continue;
        if (target == nullptr || distance(hero, enemy.position()) < distance(hero, target->position())) target = &enemy;
    }
    if (target == nullptr || getting_nowhere_with(*target)) return std::nullopt;
    return *target;
}

bool Fighter::worth_fighting(const Seen& enemy) const {
    const o_player& hero = hands_.hero();
    const Item weapon = weapon_against(enemy);
    const double away = distance(chest_of(hero), centre_of(enemy));
    if (weapon == Item::none || away > 1400) return false;
    if (!clear_line(game_, chest_of(hero), centre_of(enemy),
                    {Kind::o_coll, Kind::o_coll_door, Kind::o_coll_ventelation, Kind::o_coll_elevator_event})) {
        return false;
    }
    if (is_firearm(weapon)) return is_boss(enemy) || away < reach_of(weapon, enemy) + 250;
    const bool level = std::abs(enemy.y - hero.y) < 200;
    return away < 900 && (level || (is_flier(enemy) && is_roused(enemy)));
}

bool Fighter::getting_nowhere_with(const Seen& enemy) {
    Siege& siege = sieges_[enemy.id];
    siege.fruitless = enemy.hp == std::exchange(siege.hp, enemy.hp) ? siege.fruitless + 1 : 0;
    if (siege.fruitless < seconds(5)) return false;
    siege.fruitless = 0;
    siege.ignored_until = game_.steps_run() + seconds(2);
    return true;
}

// Rounds are saved for what a melee weapon handles badly.
Item Fighter::weapon_against(const Seen& enemy) const {
    constexpr int plenty = 90;
    const Item firearm = kit_.best_firearm();
    const Item melee = kit_.best_melee();
    if (firearm == Item::none || melee == Item::none) return firearm == Item::none ? melee : firearm;
    const bool swapping_is_quick = game_.stats.player_slots > 1;
    if (is_flier(enemy) || is_boss(enemy) || !swapping_is_quick) return firearm;
    const bool inside_the_muzzle = std::abs(enemy.x - hands_.hero().x) < melee_reach;
    return kit_.rounds() >= plenty && !inside_the_muzzle ? firearm : melee;
}

double Fighter::reach_of(Item weapon, const Seen& enemy) const {
    if (!is_firearm(weapon)) return melee_reach + enemy.bbox().width() / 2;
    const double spread = std::max(game_.weapons.firearms[firearm_index(weapon)].bullet_accuracy, 1.0);
    return std::clamp(enemy.bbox().height() * 0.7 / std::tan(radians(spread)), 480.0, 1100.0);
}

void Fighter::attack(const Seen& target) {
    const Item weapon = weapon_against(target);
    if (game_.belongings.swap_selected_slot != weapon) return kit_.wield(weapon);

    const o_player& hero = hands_.hero();
    const Vec2 from = chest_of(hero);
    const Vec2 to = centre_of(target) + target.motion * hands_.sight_lag();
    const double slack = is_firearm(weapon) ? 100 : 260;  // a swing takes a while to land
    if (distance(from, to) > reach_of(weapon, target) + slack) return;

    const Instance* barrel = game_.collision_line(from, to + (to - from) * 0.3, Kind::o_barrel);
    if (barrel != nullptr && hero.distance_to(*barrel) < 500) return;
    if (is_firearm(weapon) && !clear_line(game_, from, to, {Kind::o_box})) return;
    hands_.aim(direction_between(from, to));
}

void Fighter::manoeuvre(double anchor, double leash) {
    constexpr double cost_of_walking = 0.05;
    constexpr double cost_of_being_too_far = 0.4;
    const o_player& hero = hands_.hero();
    const Terrain terrain = Terrain(hands_).around(hero.x);
    const Vec2 ground{hero.x, hero.y};
    const Glimpse& seen = hands_.seen();

    double least = std::numeric_limits<double>::infinity();
    for (const double dx : {0.0, -40.0, 40.0, -160.0, 160.0, -320.0, 320.0, -560.0, 560.0}) {
        const auto move = terrain.try_move(ground, {Move::walk, hero.x + dx});
        const bool airborne = footing(hero) == nullptr;
        if (!move || (!airborne && std::abs(move->landing.y - hero.y) > 5)) continue;
        // A box the hero leans on slides away with him, maybe off the button it was pushed onto.
        if (dx != 0 && !hero.all_meeting(Kind::o_box, {sign(dx) * 2 * game_.stats.move_speed, -1}).empty()) continue;

        const double x = move->landing.x;
        const double cost = danger_on_the_way(hero.x, x, seen) + cost_of_walking * std::abs(dx) +
                            (terrain.spikes_at(move->landing) ? 500 : 0) +
                            cost_of_being_too_far * std::max(std::abs(anchor - x) - leash, 0.0);
        if (cost >= least) continue;
        least = cost;
        hands_.dodge(sign(dx));
    }
}

// Walking through a creature that is winding up a blow is as bad as stopping in it, since the blow sweeps from its
// middle out to its reach. Passing one that is not is no worse than standing clear beyond it. Where the hero is
// cornered, going through is still better than waiting for the blow in front of it.
double Fighter::danger_on_the_way(double from, double to, const Glimpse& seen) const {
    constexpr int looks = 4;
    const o_player& hero = hands_.hero();
    double worst = danger_at(to, seen);
    for (const Seen& enemy : seen.enemies) {
        if (enemy.state != EnemyState::attack || is_boss(enemy) || enemy.is(Kind::o_enemy_explosion)) continue;
        if (std::abs(enemy.y - hero.y) >= 450) continue;
        for (int look = 1; look < looks; ++look) {
            const double x = from + (to - from) * look / looks;
            worst = std::max(worst, sweep(enemy, x, hero.bbox().width()) - std::abs(enemy.x - x));
        }
    }
    return worst;
}

double Fighter::danger_at(double x, const Glimpse& seen) const {
    const o_player& hero = hands_.hero();
    double danger = 0;
    const auto keep_off = [&](double from, double distance, double weight) {
        danger += weight * std::max(distance - std::abs(from - x), 0.0);
    };
    const auto near_level = [&](const Seen& thing) { return std::abs(thing.y - hero.y) < 450; };

    for (const Seen& enemy : seen.enemies) {
        if (near_level(enemy))
            keep_off(enemy.x, berth(enemy, x, hero.bbox().width()), enemy.is(Kind::o_enemy_explosion) ? 3 : 1);
    }
    for (const Seen& barrel : seen.barrels) {
        if (near_level(barrel)) keep_off(barrel.x, 480, barrel.health() <= 0 ? 5 : 0.2);
    }
    for (const Seen& bomb : seen.bombs) keep_off(landing_x(bomb, hero.y), 340, 2);
    for (const Seen& spike : seen.spikes) keep_off(landing_x(spike, hero.y - 100), 130, 1);
    for (const Gate& gate : gates_near(game_, hero.position())) {
        if (gate.lane.overlaps(hero.bbox().moved({x - hero.x, 0}))) danger += 200;
    }
    return danger;
}

/// Meets the first boss's dash head on, and jumps over its horn.
bool Fighter::vault_the_dash() {
    constexpr double steps_to_clear_it = 9;
    const o_player& hero = hands_.hero();
    const Glimpse& seen = hands_.seen();
    const Seen* boss = seen.enemy(Kind::o_enemy_boss_bug);
    const auto& horn = seen.dashing_horn;
    if (boss == nullptr || !horn || boss->y - hero.y > 340) return false;

    const double touching = (horn->bbox().width() + hero.bbox().width()) / 2;
    const double gap = (hero.x - horn->x) * boss->facing() - touching;
    const double closing = std::abs(boss->h_speed) + game_.stats.move_speed;
    if (gap < -2 * touching || gap > steps_to_clear_it * closing) return false;

    const bool grounded = footing(hero) != nullptr;
    if (grounded) hands_.press(Key::Space);
    const bool too_low_yet = hero.v_speed < 0 && hero.y > horn->bbox().top && gap < 2 * closing;
    hands_.dodge(too_low_yet ? boss->facing() : -boss->facing());
    return true;
}

}  // namespace vk
