#pragma once

#include "hero/actor.hpp"

namespace vk {

/// What a breakable was hit by. After a bullet or a spike, the sparks are up to the projectile.
enum class Blow { bullet, spike, melee, explosion, enemy_strike, turret_bullet, laser };

struct Stuff;

/// A box, a barrel, a loot box or a vent grate.
class Breakable : public Actor {
public:
    Breakable(Game& game, const Stuff& stuff);

    void step() override;
    void animation_end(const AnimationEnd& end) override;
    void draw(Canvas& canvas) override;
    std::optional<double> health() const override { return hp; }

    /// It reels, flashes, sounds and sheds a piece. At no health it breaks in its own next step.
    void hit(double damage, Blow blow);

    double hp;

protected:
    virtual void break_apart() = 0;
    /// Throws one piece of each of its parts, and is gone.
    void shatter();
    /// Nothing sounds after the hero's death.
    void play_while_hero_lives(SoundId sound, Falloff falloff, const Playback& playback = {}) const;
    /// For one whose settings say what it is made of. Its health stays what the first stuff gave it.
    void make_of(const Stuff& stuff) { stuff_ = &stuff; }

    int flash = 0;

private:
    /// Whether it flashes and shakes at a blow that has left it with `hp`.
    bool reels_from(Blow blow) const;
    void sound_hit(Blow blow) const;
    void shed(SpriteId part, int least_lift);

    const Stuff* stuff_;
};

}  // namespace vk
