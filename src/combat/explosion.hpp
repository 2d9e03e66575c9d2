#pragma once

#include "frame/object.hpp"

namespace vk {

enum class Blast { barrel, robot, exploder, boss_bomb, boss_corpse, mine, shot_mine, grenade, small_grenade };

/// Makes the hitbox. The sight and the sound of an explosion are up to whoever causes it.
void explode(Game& game, Blast blast, Vec2 at);
/// The sight of a barrel, a mine or the robot going off, for one that stands at `origin`.
void fireball(Game& game, Vec2 origin);

struct BlastRules;

/// Strikes everything in reach once, in its first step. Its horizontal scale is also its kind of explosion.
class o_hitbox_explosion : public Object {
public:
    static constexpr Kind object_index = Kind::o_hitbox_explosion;
    using Object::Object;

    void step() override;

    // What each damaging kind of explosion costs, before the Explosion Shield.
    int damage = 5;  ///< A barrel's, and the final boss's last.
    int damage_enemy_explosion = game.flow.hardcore() ? 4 : 3;
    int damage_boss_bullet_explosion = game.flow.hardcore() ? 3 : 2;
    int damage_bot_exploion = 5;
    int damage_mine = 5;

private:
    void strike_hero(const BlastRules& rules, int cost);
    void strike_enemies(const BlastRules& rules, int cost);
    void strike_breakables(Kind kind, int cost) const;
};

}  // namespace vk
