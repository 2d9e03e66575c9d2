#pragma once

#include "frame/effect.hpp"

namespace vk {

/// The puff of a footstep or of a landing, on dust or on snow: four kinds.
class Dust : public Effect {
public:
    using Effect::Effect;

    void create() override;
};

/// Thrown out to both sides by something heavy.
class o_fx_dust_objects : public Effect {
public:
    static constexpr Kind object_index = Kind::o_fx_dust_objects;
    using Effect::Effect;

    void create() override { alarm[0] = 1; }
    void on_alarm(int number) override;

    double xx = 110;  ///< How far to either side.
};

void heavy_landing_dust(Game& game, Vec2 at);

}  // namespace vk
