/*
 * Keeps a list of lit objects and lays one surface of darkness over the view, with their lights
 * cut out of it. fake_light_ini fills an object's Light and hands the object to the controller;
 * from then on each draw reads the Light fields afresh, so an owner moves or dims its light just
 * by writing them. The surface is made at the first draw that needs it and given back in clean_up.
 */
#include "frame/light_controller.hpp"

#include <algorithm>

namespace vk {
namespace {

constexpr Colour darkness = Colour::bgr(1705733);
constexpr double Blackness_Value = 0.8;
constexpr double light_sharpness = 0.3;  // light is soft, so far fewer pixels show no difference

}  // namespace

void fake_light_ini(Object& owner, SpriteId sprite, double xscale, double yscale, Colour colour,
                    double colour_opacity) {
    // The whole Light is replaced, so lighting an owner again also puts Light_Rotation back to 0
    // and Light_Opocity to 1.
    static_cast<Light&>(owner) = {
        .Light_Sprite = sprite,
        .Light_Xscale = xscale,
        .Light_Yscale = yscale,
        .Light_Color = colour,
        .Color_Opocity = colour_opacity,
        .Light_X = owner.x,
        .Light_Y = owner.y,
        .Light_Range = fake_light_max_range(owner.game.atlas()[sprite], xscale, yscale),
        .Light_Active = true,
    };
    owner.game.each<obj_light_ctrl>([&](obj_light_ctrl& controller) { controller.add(owner); });
}

void fake_light_remove(Object& owner) {
    owner.game.each<obj_light_ctrl>([&](obj_light_ctrl& controller) { controller.remove(owner); });
}

double fake_light_max_range(const Sprite& sprite, double xscale, double yscale) {
    // A box from -40 to 60 across and from -20 to 20 down, at scales 2 and 3, reaches 120 and 60,
    // so the range is 120.
    const Rect& box = sprite.box;
    return std::max(std::max(-box.left, box.right) * std::abs(xscale),
                    std::max(-box.top, box.bottom) * std::abs(yscale));
}

bool fake_light_is_on_view(const Object& owner, const Rect& view, double margin) {
    // Tests where the owner stands, not Light_X and Light_Y, with the owner taken as a point
    // without size.
    return view.grown(margin).overlaps(Rect::sized(owner.position(), {}));
}

void obj_light_ctrl::add(Object& owner) {
    // An owner listed twice would be painted twice in each pass, so a repeated call adds nothing.
    if (std::ranges::count(Light_List, Handle(owner)) == 0) Light_List.emplace_back(owner);
}

void obj_light_ctrl::remove(Object& owner) {
    std::erase(Light_List, Handle(owner));
}

void obj_light_ctrl::draw(Canvas& canvas) {
    // An owner is deactivated only together with this controller, so an empty handle means that it is gone.
    std::erase_if(Light_List, [](const Handle<Object>& owner) { return !owner; });
    // Comes after the pruning, so the list sheds dead owners even while no darkness is drawn.
    if (game.options.press_graphics) return;

    if (!Surf_Light) Surf_Light = canvas.create_surface(game.view.size(), light_sharpness);
    canvas.set_target(Surf_Light, game.view.corner());
    canvas.clear(darkness, Blackness_Value);
    draw_lights(canvas);
    canvas.reset_target();
    canvas.surface(Surf_Light, game.view, white, Blackness_Value);
}

void obj_light_ctrl::draw_lights(Canvas& canvas) const {
    const auto paint = [&](Blend blend, auto colour_of, double Light::*opacity) {
        canvas.set_blend(blend);
        for (const Handle<Object>& light : Light_List) {
            // The handles are followed unchecked here; draw has just erased the empty ones.
            if (!light->Light_Active || !fake_light_is_on_view(*light, game.view, light->Light_Range)) continue;
            canvas.sprite(light->Light_Sprite, {light->Light_X, light->Light_Y},
                          {.xscale = light->Light_Xscale,
                           .yscale = light->Light_Yscale,
                           .angle = light->Light_Rotation,
                           .colour = colour_of(*light),
                           .alpha = (*light).*opacity});
        }
    };
    // Two draw calls however many lights there are. A tint also adds opacity, which would dim what it lights, so the
    // cuts come last.
    paint(
        Blend::add, [](const Light& light) { return light.Light_Color; }, &Light::Color_Opocity);
    paint(
        Blend::subtract, [](const Light&) { return black; }, &Light::Light_Opocity);
    canvas.set_blend(Blend::normal);
}

void obj_light_ctrl::clean_up() {
    if (Surf_Light) game.canvas.free_surface(Surf_Light);
}

}  // namespace vk
