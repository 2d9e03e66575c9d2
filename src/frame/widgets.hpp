#pragma once

#include <span>
#include <string_view>

#include "frame/object.hpp"

// Small drawing routines that stand alone.
namespace vk {

struct KeyHint {
    std::string_view label;
    std::string_view key;
};

/// Key hints along the bottom of the GUI layer, from the right edge leftward, lowered by `slide`.
void help_button(Canvas& canvas, Vec2 gui_size, std::span<const KeyHint> hints, double slide = 0);
void draw_small_help_button(Canvas& canvas, Vec2 at, double scale, std::string_view key);

/// A small health bar, in which a pale trail follows the red.
struct HealthBar {
    /// Above `owner`. `show_hp` falls after a second of this.
    void draw_hp(Canvas& canvas, const Object& owner, double hp, double hp_max);

    bool show_hp = true;
    int timer_hp = 0;
    double trail = 1;
    double filled = 1;
};

/// Eyes that close at random, about once every two seconds.
struct Blinker {
    void blink(Random& random);
    bool is_blinking() const { return blinking > 0 && blinking < 0.15; }

    double blinking = 0;
};

struct Dissolve {
    double fade = 0;
    Colour colour = Colour::bgr(16776960);
    double noise_scale = 1;
    double glow_border = 0.2;
};

void fade_noise_set(Canvas& canvas, const Dissolve& dissolve);
void fade_noise_reset(Canvas& canvas);

constexpr double percentage_number(double x, double percent) {
    return x + x * percent / 100;
}

}  // namespace vk
