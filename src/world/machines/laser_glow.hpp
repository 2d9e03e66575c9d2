#pragma once

#include "frame/effect.hpp"

namespace vk {

constexpr Colour laser_red = Colour::rgb(0xff0000);

/// The flare where a beam leaves its emitter.
class LaserGlow : public Effect {
public:
    using Effect::Effect;

    void create() override { light_up(0.5); }

    /// Sparks that are already flying live on.
    void go_out();

protected:
    void light_up(double light_scale);
};

/// The flare where a beam ends, which throws sparks.
class LaserEndGlow final : public LaserGlow {
public:
    using LaserGlow::LaserGlow;

    void create() override;
    void on_alarm(int number) override;
};

}  // namespace vk
