#pragma once

#include "frame/kind.hpp"
#include "runtime/geometry.hpp"
#include "runtime/graphics/colour.hpp"
#include "runtime/id.hpp"

namespace vk {

class Object;

/// An object's pool of light. Once it is registered, its owner may change these at any time.
struct Light {
    SpriteId Light_Sprite;
    double Light_Xscale = 1;
    double Light_Yscale = 1;
    Colour Light_Color;
    double Color_Opocity = 0;  ///< How strongly it tints.
    double Light_Opocity = 1;  ///< How much of the darkness it takes away.
    double Light_X = 0;
    double Light_Y = 0;
    double Light_Rotation = 0;
    double Light_Range = 0;  ///< How far outside the view its owner may be for it to be drawn.
    bool Light_Active = false;

    void move_light(Vec2 place) { Light_X = place.x, Light_Y = place.y; }
};

/// Lights `owner` where it stands. In a room without a light controller nothing is drawn.
void fake_light_ini(Object& owner, SpriteId sprite, double xscale, double yscale, Colour colour, double colour_opacity);
/// An owner that is destroyed needs no call of this.
void fake_light_remove(Object& owner);

}  // namespace vk
