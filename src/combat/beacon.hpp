#pragma once

#include "frame/light.hpp"

namespace vk {

/// The red warning light of the mine, the robot and the turrets: dark, then lit with one beep, over and over.
class Beacon {
public:
    /// With a period of 0 it lights up once and stays lit.
    constexpr Beacon(int dark_steps, int period) : dark_steps_(dark_steps), period_(period) {}

    /// Moves the cycle on by a step. True when it is time to beep.
    bool blink(Light& light) {
        glow(light, light_on);
        if (++light_timer == period_) light_timer = 0;
        light_on = light_timer >= dark_steps_;
        return light_timer == dark_steps_;
    }

    static void glow(Light& light, bool on) {
        light.Light_Opocity = lerp(light.Light_Opocity, on ? 1 : 0, 0.2);
        light.Color_Opocity = lerp(light.Color_Opocity, on ? strength : 0, 0.2);
    }

    static constexpr double strength = 0.7;

private:
    int dark_steps_;
    int period_;
    int light_timer = 0;
    bool light_on = false;
};

}  // namespace vk
