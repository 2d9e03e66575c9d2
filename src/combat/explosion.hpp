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

private:
    void strike_hero(const BlastRules& rules, int damage);
    void strike_enemies(const BlastRules& rules, int damage);
    void strike_breakables(Kind kind, int damage) const;
};

}  // namespace vk
