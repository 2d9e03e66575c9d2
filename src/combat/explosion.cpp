/*
 * Carries out an explosion through a hitbox that lives for one step. The table of rules gives each
 * blast its size, cost and effects; explode stores only the size in the hitbox, and step finds the
 * rules again from the horizontal scale. It then strikes the hero, the enemies, the breakables and
 * the mines in turn and destroys itself. The fireball is only for show and strikes nothing.
 */
#include "combat/explosion.hpp"

#include <array>

#include "combat/effects.hpp"
#include "combat/mine.hpp"
#include "enemies/enemy.hpp"
#include "frame/camera.hpp"
#include "hero/damage.hpp"
#include "world/breakables/breakable.hpp"

namespace vk {

// One row describes one blast. The width in scale doubles as the key by which the hitbox finds its
// row, so a new blast needs a width of its own unless its rules equal those of the row it shares.
struct BlastRules {
    Blast blast;
    Vec2 scale;
    int o_hitbox_explosion::*damage = nullptr;  ///< None: it harms nothing.
    double hero_push = 0;                       ///< 0: it leaves the hero alone.
    bool shielded = true;                       ///< The Explosion Shield lessens it.
    bool destructive = false;                   ///< It hurts enemies and breaks things.
    bool stuns = false;
    bool lights_barrels = false;
    bool sparks = true;
};

namespace {

constexpr double explosion_knockback_force = 3;
constexpr double explosion_knockback_speed = 30;

using H = o_hitbox_explosion;

// clang-format off
constexpr auto blasts = std::to_array<BlastRules>({
    {.blast = Blast::barrel,        .scale = {4.5, 5.5}, .damage = &H::damage,                       .hero_push = 200, .destructive = true, .stuns = true, .lights_barrels = true},
    {.blast = Blast::robot,         .scale = {3, 3},     .damage = &H::damage_bot_exploion,          .hero_push = 100, .destructive = true, .lights_barrels = true},
    {.blast = Blast::exploder,      .scale = {4, 4},     .damage = &H::damage_enemy_explosion,       .hero_push = 100, .destructive = true, .lights_barrels = true},
    {.blast = Blast::boss_bomb,     .scale = {2.7, 2.7}, .damage = &H::damage_boss_bullet_explosion, .hero_push = 100, .sparks = false},
    {.blast = Blast::boss_corpse,   .scale = {6, 6},     .damage = &H::damage,                       .hero_push = 150, .shielded = false},
    {.blast = Blast::mine,          .scale = {3.5, 4},   .damage = &H::damage_mine,                  .hero_push = 150, .destructive = true, .stuns = true},
    {.blast = Blast::grenade,       .scale = {3.5, 3.5}, .damage = &H::damage_mine,                  .hero_push = 150, .destructive = true, .stuns = true},
    {.blast = Blast::shot_mine,     .scale = {3.7, 3}},
    {.blast = Blast::small_grenade, .scale = {2.5, 2.5}},
});
// clang-format on

/// A width that is no kind's is as harmless as the last.
const BlastRules& rules_for_width(double xscale) {
    // Comparing doubles exactly works because explode copies the width from this same table. Mine
    // and grenade share 3.5, so a grenade gets the mine's row; that row differs only in height,
    // which the rules are not asked for.
    const auto* found = std::ranges::find(blasts, xscale, [](const BlastRules& rules) { return rules.scale.x; });
    return found != blasts.end() ? *found : blasts.back();
}

}  // namespace

void explode(Game& game, Blast blast, Vec2 at) {
    // The result is used unchecked, so every value of Blast must have a row in the table.
    const Vec2 scale = std::ranges::find(blasts, blast, &BlastRules::blast)->scale;
    auto& hitbox = game.create<o_hitbox_explosion>(at);
    hitbox.image_xscale = scale.x;
    hitbox.image_yscale = scale.y;
}

void fireball(Game& game, Vec2 origin) {
    game.create(Kind::o_fx_explosion, {origin.x, origin.y - 80});
    screenshake(game, 100, 60);
}

void o_hitbox_explosion::step() {
    const BlastRules& rules = rules_for_width(image_xscale);
    // The cost is read from this instance, whose fields depend on the difficulty: an exploder
    // costs 3, or 4 in hardcore.
    const int cost = rules.damage != nullptr ? this->*rules.damage : 0;

    strike_hero(rules, cost);
    strike_enemies(rules, cost);
    // Breakables in reach are struck by harmless blasts too, but with a cost of 0.
    strike_breakables(Kind::o_barrel, rules.lights_barrels ? cost : 0);
    for (const Kind kind : {Kind::o_loot_box, Kind::o_ventilation, Kind::o_box}) {
        strike_breakables(kind, rules.destructive ? cost : 0);
    }
    // No rule is asked here: any blast, even one without damage, lights the mines it touches.
    for (Instance* mine : all_meeting(Kind::o_mine)) static_cast<o_mine*>(mine)->light_fuse();
    destroy();
}

void o_hitbox_explosion::strike_hero(const BlastRules& rules, int cost) {
    auto* hero = meeting<o_player>();
    if (hero == nullptr || rules.hero_push == 0) return;
    // With a shield of 2 a barrel's 5 becomes 3, while the boss's corpse still costs the full 5.
    // The vk:: is needed because the member of the same name hides the free function.
    vk::strike_hero(*hero, *this, rules.shielded ? cost - game.stats.explosion_damage : cost, 20, rules.hero_push);
}

void o_hitbox_explosion::strike_enemies(const BlastRules& rules, int cost) {
    for (Instance* met : all_meeting(Kind::o_enemy_parent)) {
        auto& enemy = static_cast<o_enemy_parent&>(*met);
        // The roll only colours the sparks: a blast is never critical.
        if (rules.sparks) impact(game, middle_of(enemy), random_chance(game, game.stats.crit_chance));
        // The boss's corpse gets this far and only throws sparks; its cost is for the hero alone.
        if (!rules.destructive) continue;

        // The knockback must be in the shared game.hit before hurt is called, as a bullet may have
        // left other values there.
        game.hit.knockback_force = explosion_knockback_force;
        game.hit.knockback_speed = explosion_knockback_speed;
        enemy.knockback = 100 * explosion_knockback_force;
        enemy.hurt(*this, cost);
        if (rules.stuns) enemy.stun(seconds(1.5));
    }
}

void o_hitbox_explosion::strike_breakables(Kind kind, int cost) const {
    for (Instance* breakable : all_meeting(kind)) static_cast<Breakable*>(breakable)->hit(cost, Blow::explosion);
}

}  // namespace vk
