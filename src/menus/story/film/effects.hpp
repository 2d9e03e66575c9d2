#pragma once

#include <functional>

#include "menus/story/film/lens.hpp"

namespace vk::film {

constexpr Colour fire_colour = Colour::rgb(0xff8a2b);
constexpr Colour spark_colour = Colour::rgb(0xffe27a);

/// The frames of `sp_intro_ship`.
enum class Flight { cruising, alarmed, holed };

/// The hero's ship about the origin of `ship`. `heat`, from 0 to 1, wraps it in fire.
void draw_ship(const Lens& ship, int time, Flight flight, double heat = 0);

/// Where something is, and how large it looks.
struct Spot {
    Vec2 at;
    double scale = 1;
};

struct Smoke {
    int from = 0;  ///< The step of the first puff.
    int life = 60;
    int every = 2;
    Vec2 wind;
};

/// The puffs left by something that was at `source(step)`. They start as fire and cool to soot.
void draw_smoke(const Lens& lens, int time, const Smoke& smoke, const std::function<Spot(int)>& source);

struct Burst {
    SpriteId sprite;
    int count = 0;
    int life = 60;
    double reach = 0;     ///< Of the fastest piece.
    double spread = 180;  ///< Degrees to either side of straight up.
    double drop = 0;      ///< How far a piece has fallen at the end of its life.
    double scale = 1;
    Colour colour = white;
};

/// Pieces flying from the origin of `lens`, `age` steps after they were thrown.
void draw_burst(const Lens& lens, int age, const Burst& burst);
/// A fireball and its sparks.
void draw_blast(const Lens& lens, int age);

/// Stars of all distances, the nearest of which have moved by `drift`.
void draw_stars(const Lens& lens, int time, Vec2 drift, double alpha = 1);

}  // namespace vk::film
