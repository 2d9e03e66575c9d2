#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/graphics/colour.hpp"
#include "runtime/graphics/sprite.hpp"

namespace vk::scenery {

using namespace rt;  // NOLINT(*-using-namespace)

/// Sprites to choose from. One that is listed twice is twice as likely.
using Sprites = std::vector<SpriteId>;
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

/// Something long that is made of tiles laid end to end: a pipe, a girder, a catwalk.
struct RunStyle {
    Sprites tiles;
    SpriteId end;                  ///< Optional. Drawn for the start and mirrored for the finish.
    std::optional<Colour> colour;  ///< Only for neutral tiles, which are painted this unless told otherwise.
};

struct WallStyle {
    Sprites plain;
    Sprites fancy;  ///< None in a natural wall, which is one pattern without bays.
    Sprites dado;

    bool panelled() const { return !fancy.empty(); }
};

/// What is strewn about a space.
struct Clutter {
    Sprites standing;
    Sprites hanging;
    Sprites mounted;
    Sprites features;  ///< Large, and one to a screen at most.
    Sprites wear;      ///< Mirrored and scaled at will, and may lie behind other things.
    Sprites grime;     ///< Wear along floors and ceilings.
};

/// Tiles for the borders of the terrain. They lie along x with the surface at y = 0.
struct Trims {
    Sprites floor;
    Sprites underfloor;  ///< Only where the floor is thick enough.
    Sprites side;
    Sprites ceiling;  ///< The first also serves for chamfers.
    SpriteId corner;  ///< Where a floor ends in a drop.
    SpriteId joint;   ///< Every other bend.
    SpriteId hazard;  ///< Optional paint before a drop.
};

/// A far landscape, seen through windows or in place of a back wall.
struct Vista {
    struct Layer {
        SpriteId sprite;
        Vec2 offset;         ///< From the horizon.
        double follow = 0;   ///< The share of the view's motion that it takes part in: 1 is endlessly far.
        double spacing = 0;  ///< Between copies. 0: they touch.
    };

    Colour above;
    Colour below;
    SpriteId backdrop;  ///< Opaque, and stands on the horizon.
    std::vector<Layer> layers;
    bool snows = false;
};

/// A pool of light in the darkness.
struct Glow {
    Vec2 centre;
    Vec2 radius;
    Colour colour;
    double tint = 0;
    double strength = 1;
};

/// A part of a hand-placed sprite that moves: a fan's blades, a flickering screen, bubbles in a tank.
struct Motion {
    SpriteId sprite;
    Vec2 at;  ///< From the placed sprite's origin, in its own frame.
    Vec2 scale{1, 1};
    Colour colour = white;
    bool shines = false;  ///< Adds light instead of covering.
    bool behind = false;  ///< Drawn behind the sprites that the room placed, for a part that they have a hole for.
    double alpha = 1;
    double spin = 0;      ///< Degrees a step.
    double pulse = 0;     ///< How far the alpha swings, smoothly.
    double flicker = 0;   ///< How far it swings, unsteadily.
    double beat = 0;      ///< How far the scale swings.
    double rise = 0;      ///< How far it floats up, fading in and out, before it starts again.
    double period = 120;  ///< Steps for one swing, or one rise.
    double phase = 0;     ///< In turns.
};

struct Theme {
    ByName<WallStyle> walls;
    std::vector<std::string> bays;  ///< The walls, or the one vista, of a space that names none.
    std::vector<Colour> colours;    ///< Of bays. The first is the theme's own.
    std::optional<Colour> stripe;
    RunStyle pillar;
    RunStyle beam;
    std::vector<RunStyle> pipes;
    SpriteId rib;  ///< Optional. Stands from floor to ceiling before a natural wall.
    SpriteId window;
    Clutter clutter;

    Trims trims;
    RunStyle ledge;
    SpriteId hanger;  ///< Optional. What ledges hang from.
    SpriteId mass;
    Colour mass_colour;
    Sprites buried;

    Sprites front_standing;
    Sprites front_hanging;
};

/// The contents of assets/themes.
struct Themes {
    /// Throws `FatalError`, also for a sprite that is not in `atlas`.
    static Themes load(const std::filesystem::path& folder, const Atlas& atlas);

    ByName<Theme> themes;
    ByName<Vista> vistas;
    ByName<RunStyle> runs;
    ByName<Clutter> blights;              ///< What may have crept into a space of any theme.
    ByName<Glow> glows;                   ///< Of the sprites that shine, measured from their origins.
    ByName<std::vector<Motion>> motions;  ///< Of the sprites that have moving parts, drawn in this order over them.
};

/// The tint under which a neutral sprite shows as `colour`. Neutral is a light grey, which leaves room for highlights.
Colour paint(Colour colour);

}  // namespace vk::scenery
