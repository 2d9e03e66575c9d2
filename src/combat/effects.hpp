#pragma once

#include <span>

#include "frame/effect.hpp"
#include "frame/text.hpp"

namespace vk {

/// One emission of a burst.
struct Spray {
    ParticleType particles;
    int count = 1;
    int extra = 0;          ///< Up to this many more, at random.
    int delay = 0;          ///< Steps after the burst's creation.
    bool aimed = false;     ///< Flies between the burst's `dir1` and `dir2`.
    bool coloured = false;  ///< Takes the burst's `col`.
};

/// A light that swells to full brightness and fades. With a scale of 0 there is none.
struct Flare {
    double scale = 0;
    Colour colour = colour::orange;
    double strength = 0.5;
    double swell = 0.2;  ///< Per step.
    double fade = 0.1;
    double height = 0;
};

struct BurstStyle {
    std::span<const Spray> sprays;
    Flare flare;
};

/// A muzzle flash, a spark, an explosion: particles and a flare, and the kind's sprite, if it has one, played once.
class Burst : public Effect {
public:
    using Effect::Effect;

    void create() override;
    void step() override;
    void animation_end(const AnimationEnd& /*end*/) override { set_sprite({}); }

    double dir1 = 0;
    double dir2 = 180;
    Colour col = colour::light_grey;

protected:
    /// A burst of another folder brings its own.
    virtual BurstStyle style() const;
    bool busy() const override;

private:
    void emit_due_sprays();
    void swell_and_fade();

    BurstStyle style_;
    int age_ = 0;
    bool in_light = true;
};

/// Smoulders for as long as its room lasts.
class o_fx_smoke : public Effect {
public:
    static constexpr Kind object_index = Kind::o_fx_smoke;
    using Effect::Effect;

    void create() override;
    void on_alarm(int number) override;
    void clean_up() override { game.audio.stop(hiss_); }

private:
    Voice hiss_;
};

/// Sparks in every direction: red for a critical hit.
void impact(Game& game, Vec2 at, bool critical = false);
void wall_sparks(Game& game, Vec2 at, double dir1, double dir2);
void muzzle_flash(Game& game, Vec2 at, double direction);
void turret_flash(Game& game, Vec2 at, double direction, double half_cone);

/// Half way up its picture.
Vec2 middle_of(const Instance& target);

}  // namespace vk
