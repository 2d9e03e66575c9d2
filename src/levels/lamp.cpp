/*
 * Runs the lamps and lanterns, from the support they hang or stand on to their flicker and glow,
 * and also the plain points of light. What sets the kinds apart lies in one table, which both
 * registers them and gives each lamp its model in create(). After that step() decides whether the
 * lamp shines and flicker() moves the two opacities, which belong to the light and its tint.
 * draw() only shows the state that step() has left.
 */
#include "levels/lamp.hpp"

#include <algorithm>

#include "art/frame.hpp"
#include "art/levels.hpp"
#include "frame/catalogue.hpp"
#include "frame/text.hpp"
#include "sounds.hpp"

namespace vk {

// Lamps point straight into the constant table of these, so a model is never owned or changed by a
// lamp.
struct Lamp::Model {
    enum class Support { wall, cord, pole };

    Kind kind{};
    SpriteId picture;
    SpriteId shape;
    double scale = 1;
    /// An emergency lamp is always red and cannot be switched off once it is lit.
    bool emergency = false;
    Support support = Support::wall;
    int longest_wait = 100;  ///< Of the first flicker, and of every flash.
    double fade = 0.3;
};

namespace {

using Support = Lamp::Model::Support;

// The values go by position, so a new field belongs at the end or in every row. Rows that stop
// early take the defaults: o_lantern waits at most 100 steps and fades by 0.3.
constexpr auto models = std::to_array<Lamp::Model>({
    {Kind::o_lamp_1, sp_lamp_1, sp_lamp_light, 3.5, false, Support::cord, 200},
    {Kind::o_lamp_2, sp_lamp_2, sp_lamp_light, 3.5, true},
    {Kind::o_lamp_3, sp_lamp_3, sp_light, 2, true},
    {Kind::o_lamp_4, sp_lamp_4, sp_lamp_light, 2.5, true},
    {Kind::o_lamp_siren, sp_lamp_siren, sp_lamp_light, 5, false, Support::cord, 100, 0.4},
    {Kind::o_lantern, sp_lantern, sp_lantern_light, 5, false, Support::pole},
    {Kind::o_lantern_small_2, sp_lantern_small_2, sp_lantern_light, 3},
});

constexpr double full_tint = 0.7;
constexpr int lit_frame = 0;
constexpr int dark_frame = 1;
constexpr double longest_support = 1000;

// The kind must be in the table, since the search result is used unchecked. add_lamp_kinds()
// registers Lamp for exactly these kinds.
const Lamp::Model& model_of(Kind kind) {
    return *std::ranges::find(models, kind, &Lamp::Model::kind);
}

/// How far it is to the nearest solid straight up (-1) or down (1). 0 when there is none in reach.
double distance_to_solid(const Object& lamp, double way) {
    double nearest = 0;
    const Shape line = Shape::line(lamp.position(), lamp.position() + Vec2{0, way * longest_support});
    for (const Instance* solid : lamp.game.all_in(line, Kind::o_coll)) {
        // The gap runs to the edge that faces the lamp: a lamp at y 500 under a solid whose bottom
        // is at 200 gets 300. A lamp inside a solid gives a negative gap, which ends as 0 and so
        // as no support.
        const double gap = way < 0 ? lamp.y - solid->bbox().bottom : solid->bbox().top - lamp.y;
        if (nearest == 0 || gap < nearest) nearest = gap;
    }
    return std::max(nearest, 0.0);
}

}  // namespace

void Lamp::read_settings(Settings& settings) {
    settings.read("light_off", light_off);
    settings.read("light_flick", light_flick);
    if (kind() == Kind::o_lamp_1) settings.read("light_flick_2", light_flick_2);
    if (!model_of(kind()).emergency) settings.read("color", color);
}

void Lamp::create() {
    model = &model_of(kind());
    // A turned lamp gets no cord or pole, because supports are drawn straight up or down.
    if (model->support != Support::wall && image_angle == 0) {
        support_length = distance_to_solid(*this, model->support == Support::cord ? -1 : 1);
    }
    image_speed = 0;
    wired = !light_off;
    image_index = wired ? lit_frame : dark_frame;
    // Without a light set up here the lamp has nothing to steer, so step() leaves it alone for
    // good, even if light_off is cleared later.
    if (!wired) return;

    fake_light_ini(*this, model->shape, model->scale, model->scale, model->emergency ? colour::red : color, full_tint);
    rand = game.random.whole(10, model->longest_wait);
}

void Lamp::step() {
    if (!wired) return;
    const bool flickers_when_off = model->emergency || kind() == Kind::o_lamp_siren;
    if ((light_flick || light_flick_2) && (!light_off || flickers_when_off)) flicker();
    // Leaving before Light_Active is written keeps an emergency lamp lit whatever light_off says.
    if (model->emergency) return;

    Light_Active = !light_off && !(kind() == Kind::o_lamp_1 && overlaps(Kind::o_secret_black));
    image_index = Light_Active ? lit_frame : dark_frame;
}

/// A cycle waits, fades away from the lamp's usual state for a moment, and returns to it with a click.
void Lamp::flicker() {
    constexpr int lapse = 10;
    constexpr int longest_cycle = 300;
    const bool usually_lit = !light_flick_2;

    // With rand at 50, the light fades away from step 50, turns back at step 60 and may end its
    // cycle from step 65. At a fade of 0.3, the 11 steps up to the turn leave about 2 percent of
    // the distance to the target.
    if (++light_timer < rand) return;
    Light_Opocity = lerp(Light_Opocity, light_on, model->fade);
    Color_Opocity = lerp(Color_Opocity, light_on * full_tint, model->fade);
    if (light_timer < rand + lapse) return;

    aim_light(usually_lit);
    if (!one_time_sound && !game.hero_died()) {
        play_at(snd_lamp_flicker, {1000, 100}, {.pitch = game.random.real(0.7, 1.3)});
    }
    one_time_sound = true;
    // The end is drawn afresh at every step, which makes cycles uneven, but none outlasts 300
    // steps.
    if (light_timer < game.random.whole(rand + lapse + 5, longest_cycle)) return;

    aim_light(!usually_lit);
    rand = game.random.whole(10, usually_lit ? 100 : model->longest_wait);
    light_timer = 0;
    one_time_sound = false;
}

void Lamp::draw(Canvas& canvas) {
    // The view is widened by the longest support, so a cord still shows when its bulb is far
    // outside the screen.
    if (!canvas.visible().grown(longest_support).contains(position())) return;
    if (kind() == Kind::o_lamp_3) canvas.sprite(sp_lamp_3_bg, position(), {.angle = image_angle, .alpha = 0.5});
    if (support_length > 0) draw_support(canvas);
    draw_self(canvas);
    if (Light_Active && !game.options.press_graphics) draw_glow(canvas);
}

void Lamp::draw_support(Canvas& canvas) const {
    constexpr double body = 60;
    const bool hangs = model->support == Support::cord;
    const double way = hangs ? -1 : 1;
    const SpriteId stem = hangs ? sp_lamp_cord : sp_lamp_pole;
    // For a bulb at y 500 and a length of 300, a cord runs from 200 to 440 and a pole from 560 to
    // 800, leaving 60 for the lamp's body.
    const Vec2 fixing{x, y + way * support_length};
    const Vec2 half_width{game.atlas()[stem].width() / 2, 0};
    canvas.tiled(stem, Rect::between(fixing - half_width, Vec2{x, y + way * body} + half_width), fixing);
    canvas.sprite(sp_lamp_rose, fixing, {.scale = hangs ? 1 : 1.4, .yscale = -way});
}

void Lamp::draw_glow(Canvas& canvas) const {
    const Look glow{.angle = image_angle, .colour = mix(Light_Color, white, 0.15), .alpha = Light_Opocity * 0.7};
    canvas.set_blend(Blend::add);
    canvas.sprite(sp_lamp_halo, position(), glow);
    if (kind() == Kind::o_lamp_1) canvas.sprite(sp_lamp_beam, position(), glow);
    // Blending is a state of the canvas, so whatever is drawn next would be added as light too if
    // it were not set back.
    canvas.set_blend(Blend::normal);
}

void o_light::create() {
    image_speed = 0;
    // The preset's number is the picture's frame, so the order of the enumerators must follow the
    // frames.
    image_index = static_cast<int>(Color_Index);
    const auto shine = [this](double xscale, double yscale, Colour colour) {
        fake_light_ini(*this, sp_light, xscale, yscale, colour, 0.5);
    };
    switch (Color_Index) {
        case Preset::none: break;
        case Preset::cyan: shine(0.8, 0.8, Colour::bgr(16776960)); break;
        case Preset::red: shine(image_xscale, image_yscale, colour::red); break;
        case Preset::orange: shine(0.8, 0.8, colour::orange); break;
        case Preset::amber: shine(image_xscale, image_xscale, Colour::bgr(2136575)); break;
    }
}

void add_lamp_kinds(Catalogue& kinds) {
    for (const Lamp::Model& model : models)
        kinds.add<Lamp>(model.kind, {.sprite = model.picture, .depth = layer::Props});
    kinds.add<o_light>({.sprite = sp_light_point, .depth = layer::Props});
}

}  // namespace vk
