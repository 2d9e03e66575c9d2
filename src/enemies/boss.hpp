#pragma once

#include <span>

#include "enemies/walker.hpp"

namespace vk {

/// What the two bosses share: the bar that blinks with them, and help that comes as their health falls.
class Boss : public Walker {
public:
    /// `thresholds` are the shares of its health, highest first, at which it calls for help.
    Boss(Game& game, const Species& species, const EnemyScript& script, std::span<const double> thresholds)
        : Walker(game, species, script), thresholds_(thresholds) {}

    void draw(Canvas& canvas) override;

protected:
    void live() override;
    virtual void call_for_help() = 0;
    /// One helper, which is worth no experience and comes straight for the hero.
    void summon(Kind kind, Vec2 at) const;

private:
    std::span<const double> thresholds_;  ///< Those still to be passed.
};

}  // namespace vk
