#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "levels/scenery/outline.hpp"
#include "levels/scenery/theme.hpp"
#include "runtime/random.hpp"
#include "runtime/rooms/room_layout.hpp"

namespace vk::scenery {

struct Space {
    Rect area;
    const Theme* theme = nullptr;
    std::vector<const WallStyle*> walls;  ///< For its bays to choose from. None where there is a vista.
    std::vector<Colour> colours;
    const Vista* vista = nullptr;
    double horizon = 0;
    const Clutter* blight = nullptr;
    double clutter = 1;  ///< Multiplies how much is strewn about.
    bool shaft = false;
    bool chamfers = true;
    bool foreground = true;
    std::uint64_t seed = 0;

    bool panelled() const { return !walls.empty() && walls.front()->panelled(); }
};

struct Window {
    Rect glass;
    const Vista* vista = nullptr;
    bool broken = false;
};

/// A pipe, girder or the like along the longer axis of its rectangle.
struct Run {
    Rect area;
    RunStyle style;
};

/// A moving part, and the placing of the sprite that it belongs to.
struct MovingPart {
    const Motion* motion = nullptr;
    Transform placed;
};

/// All that dressing a room has to know about it.
struct Site {
    /// Throws `FatalError`, naming file and line.
    Site(const RoomLayout& layout, const Themes& themes, const Atlas& atlas);

    const Space& space_of(const Edge& edge) const { return spaces[edge.space]; }
    /// The space that a point lies in, or else the room's largest.
    const Space& space_at(Vec2 point) const;
    const Space& largest_space() const;
    /// Chance that depends on nothing but the place, so editing one part of a room leaves the rest as it was.
    static Random dice(const Space& space, Vec2 place);

    const Atlas& atlas;
    std::vector<Space> spaces;
    Outline outline;
    std::vector<Window> windows;
    std::vector<Run> runs;
    std::vector<Glow> glows;  ///< Of vistas and of hand-placed sprites.
    std::vector<MovingPart> moving_parts;
    std::vector<Rect> ledges;     ///< One-way platforms.
    std::vector<Rect> landmarks;  ///< Windows and large hand-placed sprites: not even a pillar goes behind them.
    std::vector<Rect> occupied;   ///< The landmarks and everything else that the room placed.
};

/// From a window's glass to the outside of its frame.
constexpr double window_frame = 50;

}  // namespace vk::scenery
