/*
 * Turns the kind of a burst into particles and a light, both described by constant tables. A burst
 * looks its style up once at creation, then counts its age in steps and emits each spray when its
 * delay comes, while the flare swells and fades beside it. The free functions below create a burst
 * and fill in its cone and colour afterwards, so sprays that use these wait for the first step.
 * Smoke runs apart from this, on an alarm that sets itself again.
 */
#include "combat/effects.hpp"

#include "art/combat.hpp"
#include "art/frame.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr Colour gold = Colour::bgr(1556966);
constexpr Colour pale_yellow = Colour::bgr(6542316);
constexpr Colour dull_red = Colour::bgr(5855187);
constexpr Colour ash = Colour::bgr(6116454);
constexpr Colour light_green = Colour::bgr(7728227);
constexpr Colour acid_green = Colour::bgr(7656279);

// The middle entry is the even mix of both ends, so the colour changes steadily over the
// particle's life.
constexpr OverLife<Colour> fading(Colour from, Colour to) {
    return {from, mix(from, to, 0.5), to};
}

// Gives three or four sparks. The delay of 1 matters: create emits the sprays of delay 0, while
// spray and impact set dir1, dir2 and col only after the burst has been made.
constexpr Spray sparks(double shrink, Varying speed, Lifetime life) {
    return {.particles =
                {.sprite = sp_spark, .size = {1, 1, -shrink}, .speed = speed, .faces_direction = true, .life = life},
            .count = 3,
            .extra = 1,
            .delay = 1,
            .aimed = true,
            .coloured = true};
}

constexpr Spray muzzle_sparks(double size, Varying speed, Lifetime life) {
    return {.particles = {.sprite = sp_spark,
                          .size = {size, size, -0.06},
                          .speed = speed,
                          .faces_direction = true,
                          .life = life,
                          .colour = gold},
            .count = 3,
            .delay = 1,
            .aimed = true};
}

struct Cloud {
    double size;
    double shrink;
    Varying speed;
    Varying direction;
    double gravity;
    Lifetime life;
};

// Shrink is given as a positive number and negated here, so a larger one makes the puffs dwindle
// faster.
constexpr Spray cloud(const Cloud& shape, OverLife<Colour> colour, int count, int delay = 0) {
    return {.particles = {.sprite = sp_puff,
                          .size = {shape.size, shape.size, -shape.shrink},
                          .speed = shape.speed,
                          .direction = shape.direction,
                          .angle = {-25, 25},
                          .gravity = shape.gravity,
                          .life = shape.life,
                          .colour = colour},
            .count = count,
            .delay = delay};
}

constexpr auto flame = fading(pale_yellow, dull_red);
constexpr auto smoke = fading(dull_red, ash);
constexpr auto poison = fading(light_green, acid_green);

constexpr std::array shot{muzzle_sparks(1, {8, 10, -0.4, 1}, {15, 25})};
constexpr std::array turret_shot{muzzle_sparks(1.3, {8, 9, -0.4, 1}, {15, 20})};
constexpr std::array wall_hit{sparks(0.05, {6, 7, -0.3, 1}, {20, 30})};
constexpr std::array body_hit{sparks(0.05, {10, 12, -0.3, 1}, {20, 25})};
constexpr std::array loose_spark{cloud({0.7, 0.04, {10, 15, -0.4}, {60, 120}, 3, {40, 45}}, colour::orange, 1)};
constexpr std::array poison_shot{cloud({2, 0.06, {10, 12, -0.4, 1}, {30, 150}, 0.7, {30, 35}}, acid_green, 5, 1)};
// Seventeen puffs of fire and black debris leave at once, and twelve of smoke follow five steps
// later.
constexpr std::array explosion{
    cloud({3, 0.05, {13, 15, -0.25}, {0, 180}, 0.1, {85, 95}}, flame, 12),
    cloud({1.5, 0.035, {25, 30, -0.2}, {30, 150}, 1, {150, 160}}, black, 5),
    cloud({2, 0.04, {13, 15, -0.2}, {0, 180}, 0.1, {85, 95}}, smoke, 12, 5),
};
// The two cones leave a gap of 40 degrees between 70 and 110, so the cloud parts to both sides.
constexpr std::array poison_explosion{
    cloud({3.3, 0.04, {12, 18, -0.25}, {0, 70}, 0, {120, 130}}, poison, 15),
    cloud({3.3, 0.04, {12, 18, -0.25}, {110, 180}, 0, {120, 130}}, poison, 15),
};
constexpr std::array enemy_explosion{
    cloud({3, 0.04, {8, 12, -0.25}, {0, 359}, 0, {120, 130}}, poison, 15),
    cloud({2, 0.03, {10, 12, -0.2}, {0, 359}, 0, {150, 160}}, fading(acid_green, Colour::bgr(6383188)), 15, 5),
};
constexpr std::array round_explosion{
    cloud({3, 0.05, {10, 12, -0.2}, {0, 359}, 0, {80, 85}}, flame, 20),
    cloud({2, 0.04, {10, 12, -0.2}, {0, 359}, 0, {95, 100}}, smoke, 20, 5),
};
constexpr std::array small_round_explosion{
    cloud({2.5, 0.05, {6, 8, -0.2}, {0, 359}, 0, {60, 65}}, flame, 10),
    cloud({1.5, 0.04, {6, 8, -0.2}, {0, 359}, 0, {85, 90}}, smoke, 10, 5),
};

// From its start of 0.1 the light needs about ten steps to reach full strength and some twenty
// more to go out.
constexpr Flare blast(double scale, Colour colour, double height) {
    return {.scale = scale, .colour = colour, .strength = 1, .swell = 0.1, .fade = 0.05, .height = height};
}

Burst& spray(Game& game, Kind kind, Vec2 at, double dir1, double dir2) {
    auto& burst = static_cast<Burst&>(game.create(kind, at));
    burst.dir1 = dir1;
    burst.dir2 = dir2;
    // The sprite points along the middle of the cone: a muzzle flash at 30 degrees spans -20 to 80
    // and is drawn at 30.
    burst.image_angle = (dir1 + dir2) / 2;
    return burst;
}

}  // namespace

BurstStyle Burst::style() const {
    // The styles hold spans, which do not own their sprays. The arrays above last as long as the
    // program; an override must likewise return sprays that outlive the burst. A kind without a
    // case gets the loose spark and, its flare having scale 0, no light.
    switch (kind()) {
        case Kind::o_fx_fire_shoot: return {shot, {.scale = 2.5}};
        case Kind::o_fx_fire_shoot_turret: return {turret_shot, {.scale = 2.5}};
        case Kind::o_fx_impact_bullet: return {wall_hit};
        case Kind::o_fx_impact: return {body_hit, {.scale = 1, .colour = white}};
        case Kind::o_fx_bullet_poison_shoot: return {poison_shot};
        case Kind::o_fx_explosion: return {explosion, blast(3, colour::orange, 50)};
        case Kind::o_fx_poison_explosion: return {poison_explosion, blast(3, colour::green, 50)};
        case Kind::o_fx_enemy_explosion: return {enemy_explosion, blast(3, colour::green, 50)};
        case Kind::o_fx_circle_explosion: return {round_explosion, blast(3, colour::orange, 0)};
        case Kind::o_fx_circle_small_explosion: return {small_round_explosion, blast(2, colour::orange, 0)};
        default: return {loose_spark};
    }
}

void Burst::create() {
    style_ = style();
    emit_due_sprays();

    const Flare& flare = style_.flare;
    if (flare.scale == 0) return;
    fake_light_ini(*this, sp_light, flare.scale, flare.scale, flare.colour, flare.strength);
    // Screen y grows downwards, so subtracting lifts the light above the burst's origin.
    Light_Y -= flare.height;
    Light_Opocity = 0.1;
}

void Burst::step() {
    // The age grows before the sprays are tried, so those of delay 1 go out in the first step and
    // those of delay 0 belong to create alone.
    ++age_;
    emit_due_sprays();
    if (Light_Active) swell_and_fade();
}

void Burst::emit_due_sprays() {
    for (const Spray& spray : style_.sprays) {
        // Equality makes each spray go out once. It relies on the age passing through every whole
        // number, so the age must not skip a step.
        if (spray.delay != age_) continue;
        // The copy keeps the shared constant table untouched while this burst's cone and colour
        // are filled in.
        ParticleType type = spray.particles;
        if (spray.aimed) type.direction = {dir1, dir2};
        if (spray.coloured) type.colour = col;
        emit(type, spray.count + game.random.whole(0, spray.extra));
    }
}

void Burst::swell_and_fade() {
    // The light has two phases. It climbs until it is no longer below 1, then in_light stays false
    // and both opacities fall until the light switches itself off.
    if (in_light) {
        Light_Opocity += style_.flare.swell;
        in_light = Light_Opocity < 1;
        return;
    }
    Light_Opocity -= style_.flare.fade;
    Color_Opocity -= style_.flare.fade;
    Light_Active = Light_Opocity > 0;
}

bool Burst::busy() const {
    // A delayed spray keeps the burst busy even if nothing of it can be seen yet; otherwise the
    // smoke of an explosion, due at step 5, could be lost.
    return Effect::busy() || std::ranges::any_of(style_.sprays, [&](const Spray& spray) { return spray.delay > age_; });
}

void o_fx_smoke::create() {
    hiss_ = play_at(snd_smoke, {1000, 100}, {.loop = true});
    // The first puff comes after 5 steps and the later ones every 7, since on_alarm sets the alarm
    // again each time.
    alarm[0] = 5;
}

void o_fx_smoke::on_alarm(int /*number*/) {
    constexpr Spray puff = cloud({3, 0.015, {10, 12, -0.1}, {60, 120, 0, 1}, 0, {120, 140}}, colour::dark_grey, 1);
    emit(puff.particles, puff.count);
    alarm[0] = 7;
}

void impact(Game& game, Vec2 at, bool critical) {
    Burst& burst = spray(game, Kind::o_fx_impact, at, 0, 360);
    // The sparks take col in the first step, so setting it here is early enough. The light's
    // colour replaces the white that the style gave it.
    if (critical) burst.col = burst.Light_Color = burst.image_blend = colour::red;
}

void wall_sparks(Game& game, Vec2 at, double dir1, double dir2) {
    spray(game, Kind::o_fx_impact_bullet, at, dir1, dir2);
}

void muzzle_flash(Game& game, Vec2 at, double direction) {
    spray(game, Kind::o_fx_fire_shoot, at, direction - 50, direction + 50);
}

void turret_flash(Game& game, Vec2 at, double direction, double half_cone) {
    spray(game, Kind::o_fx_fire_shoot_turret, at, direction - half_cone, direction + half_cone);
}

Vec2 middle_of(const Instance& target) {
    // This counts on an origin at the bottom of the sprite: at y 500 with a height of 120 the
    // middle is at 440.
    return {target.x, target.y - target.sprite_height() / 2};
}

}  // namespace vk
