#pragma once

#include <map>

#include "enemies/enemy.hpp"
#include "walkthrough/quartermaster.hpp"
#include "walkthrough/terrain.hpp"

namespace vk {

/// Fights whatever is there: picks a target and a weapon, aims, and keeps out of harm's way.
class Fighter {
public:
    Fighter(Hands& hands, Quartermaster& kit) : hands_(hands), game_(hands.game), kit_(kit) {}

    /// If an enemy calls for it, sets the hands for the next step and says so. With `stay` it does not walk.
    bool engage(bool stay = false);
    /// The same, but it strays from `post` only as far as it must.
    bool hold(double post);
    bool enemy_near(double radius);

private:
    std::optional<Seen> choose_target();
    bool worth_fighting(const Seen& enemy) const;
    bool getting_nowhere_with(const Seen& enemy);
    Item weapon_against(const Seen& enemy) const;
    double reach_of(Item weapon, const Seen& enemy) const;
    void attack(const Seen& target);

    /// Walks to the safest place nearby, preferring those within `leash` of `anchor`.
    void manoeuvre(double anchor, double leash);
    double danger_on_the_way(double from, double to, const Glimpse& seen) const;
    double danger_at(double x, const Glimpse& seen) const;
    bool vault_the_dash();

    struct Siege {
        double hp = 0;
        int fruitless = 0;  ///< Steps spent on it since it last lost health.
        std::int64_t ignored_until = 0;
    };

    Hands& hands_;
    const Game& game_;
    Quartermaster& kit_;
    std::map<int, Siege> sieges_;
};

/// Where to aim at it.
Vec2 centre_of(const Instance& target);
Vec2 centre_of(const Seen& target);

}  // namespace vk
