#pragma once

#include "frame/object.hpp"

namespace vk {

constexpr Colour lamp_blue = Colour::bgr(16759168);

/// Every lamp and lantern. Its origin is its bulb, and it finds the ceiling or floor to be fixed to by itself.
class Lamp : public Object {
public:
    struct Model;
    using Object::Object;

    void read_settings(Settings& settings) override;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;

    bool light_off = false;

private:
    void flicker();
    void aim_light(bool lit) { light_on = lit ? 1 : 0; }
    void draw_support(Canvas& canvas) const;
    void draw_glow(Canvas& canvas) const;

    const Model* model = nullptr;
    Colour color = lamp_blue;
    bool light_flick = false;    ///< Shines, with short drop-outs.
    bool light_flick_2 = false;  ///< Stays dark, with short flashes.
    bool wired = false;          ///< A lamp that starts dark never gives light.
    double support_length = 0;

    double light_on = 0;  ///< What the flicker is fading toward.
    int light_timer = 0;
    int rand = 0;  ///< Steps of this cycle before the fading starts.
    bool one_time_sound = false;
};

/// A fixed point of light in one of four colours.
class o_light : public Object {
public:
    static constexpr Kind object_index = Kind::o_light;
    using Object::Object;

    void read_settings(Settings& settings) override { settings.read("Color_Index", Color_Index); }
    void create() override;

private:
    enum class Preset { none, cyan, red, orange, amber };

    Preset Color_Index = Preset::none;
};

class Catalogue;
void add_lamp_kinds(Catalogue& kinds);

}  // namespace vk
