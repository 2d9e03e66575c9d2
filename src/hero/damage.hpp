#pragma once

#include "hero/player.hpp"

namespace vk {

/// Every hit on the hero: ignored, dodged, taken by armour or taken from health. Set `hero.knockback`, the speed of the
/// push, first; `direction` points from the source to the hero.
void player_hurt(o_player& hero, double direction, int damage, double push_distance);

/// `player_hurt` from `source`, with the push that nearly everything gives.
void strike_hero(o_player& hero, const Instance& source, int damage, double knockback = 20, double push_distance = 100);

/// The hero's corpse. That it exists is the game-wide sign that the hero has died.
class o_player_die : public Actor {
public:
    static constexpr Kind object_index = Kind::o_player_die;
    using Actor::Actor;

    void create() override;
    void step() override;

private:
    void land();
};

/// Where a kill zone puts the hero back.
class o_coll_checkpoint : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_checkpoint;
    static constexpr double respawn_drop = 250;  ///< The hero's feet come back this far below its origin.
    using Object::Object;

    void collision(Instance& hero) override;
};

/// A pit: costs the hero one health and the way back, and everything else its life.
class o_coll_death : public Object {
public:
    static constexpr Kind object_index = Kind::o_coll_death;
    using Object::Object;

    void collision(Instance& other) override;
};

}  // namespace vk
