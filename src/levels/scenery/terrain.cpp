/*
 * Lays the solid mass of a room and finishes its borders. The outline's edges are first joined by
 * theme, then the ends of ceilings and floors are finished, which may shorten borders, and only
 * then are trims laid along what is left. Things are buried in the mass behind floors and ceilings
 * as their trims are laid, and the one-way ledges come last. The list of borders is altered on the
 * way, so a builder is meant for a single build.
 */
#include <algorithm>
#include <array>

#include "art/kit.hpp"
#include "levels/scenery/dressing.hpp"

namespace vk::scenery {
namespace {

constexpr double trim_depth = 60;
/// The diagonal of the smaller is one tile long.
constexpr std::array chamfer_sizes{340.0, 170.0};

/// Edges joined across spaces of one theme, so that a trim runs on through a doorway.
std::vector<Edge> borders_of(const Site& site) {
    std::vector<Edge> edges = site.outline.edges();
    for (Edge& edge : edges) {
        // Edges are given the index of the first space with their theme: if spaces 0 and 2 share
        // one, both count as 0 and can be joined. After this `space_of` is right about a border's
        // theme, but other settings must be asked of `space_at`.
        const auto first = std::ranges::find(site.spaces, site.space_of(edge).theme, &Space::theme);
        edge.space = static_cast<std::size_t>(first - site.spaces.begin());
    }
    return joined(edges);
}

class TerrainBuilder {
public:
    TerrainBuilder(const Site& site, Collage& terrain)
        : site_(site), ground_(*site.largest_space().theme), terrain_(terrain), borders_(borders_of(site)) {}

    void build() {
        for (const Rect& solid : site_.outline.mass()) terrain_.fill(Coat::ground, ground_.mass, solid, {});

        // Corners first, since a chamfer shortens the two borders that meet in it.
        for (const Side side : {Side::ceiling, Side::floor}) {
            // Walls are not visited themselves; their upper ends change through the chamfers cut
            // at the ends of ceilings.
            for (Edge& border : borders_) {
                if (border.side != side) continue;
                finish_end(border, -1);
                finish_end(border, 1);
            }
        }
        for (const Edge& border : borders_) {
            lay_trim(border);
            if (border.level()) bury_things(border);
        }
        for (const Rect& ledge : site_.ledges) {
            // A ledge has no edge in the outline to tell its space, so its centre decides which
            // theme it is built from.
            const Space& space = site_.space_at(ledge.centre());
            Random dice = Site::dice(space, ledge.corner());
            terrain_.run(Coat::structure, space.theme->ledge, ledge.corner(), {ledge.right, ledge.top}, dice);
        }
    }

private:
    const Trims& trims_of(const Edge& border) const { return site_.space_of(border).theme->trims; }

    // Side strips run down a left wall and up a right one. That keeps the mass on the same hand,
    // so one list of tiles serves both.
    void lay_trim(const Edge& border) {
        const Trims& trims = trims_of(border);
        const Vec2 start = border.point(border.from);
        const Vec2 finish = border.point(border.to);
        Random dice = Site::dice(site_.space_of(border), start);
        switch (border.side) {
            case Side::left: terrain_.strip(Coat::structure, trims.side, start, finish, dice); break;
            case Side::right: terrain_.strip(Coat::structure, trims.side, finish, start, dice); break;
            case Side::ceiling: terrain_.strip(Coat::structure, trims.ceiling, start, finish, dice); break;
            case Side::floor:
                terrain_.strip(Coat::fittings, trims.floor, start, finish, dice);
                lay_underfloor(border, dice);
                break;
        }
    }

    void lay_underfloor(const Edge& floor, Random& dice) {
        // The first tile decides how thick the mass must be, so the list must not be empty. If
        // that tile reaches down 200, stretches with open space within 260 below the floor get no
        // underfloor.
        const Sprites& tiles = trims_of(floor).underfloor;
        const Rect needed = floor.band(-1, -site_.atlas[tiles.front()].box.bottom - trim_depth);
        for (const Edge& thick : clear_stretches(floor, needed, site_.outline.open())) {
            terrain_.strip(Coat::paint, tiles, thick.point(thick.from), thick.point(thick.to), dice);
        }
    }

    /// `way` is -1 for the left end of a floor or ceiling and 1 for the right.
    void finish_end(Edge& border, double way) {
        // Two probes, one unit past the end, tell the corners apart. If the spot level with the
        // mass is open, the mass stops here and the corner is an outer one. Otherwise, if the spot
        // on the open side is solid, a wall stands here and the corner is an inner one. If neither
        // holds, the surface runs on, as where the theme changes.
        const Vec2 end = border.point(way < 0 ? border.from : border.to);
        const double inward = border.side == Side::floor ? 1 : -1;
        const bool outer = site_.outline.is_open(end + Vec2{way, inward});
        const bool inner = !outer && !site_.outline.is_open(end + Vec2{way, -inward});

        if (outer && border.side == Side::floor) {
            finish_drop(border, end, way);
        } else if (!inner || border.side == Side::floor || !cut_chamfer(border, end, way)) {
            // Moves the joint by 30 into the mass: back from an outer corner, on into the wall at
            // an inner one, and straight in otherwise. At the right end of a floor that meets a
            // wall at (1000, 800) it sits at (1030, 830).
            const double sideways = outer ? -way : inner ? way : 0;
            put_joint(border, end + Vec2{sideways, inward} * (trim_depth / 2), way);
        }
    }

    void put_joint(const Edge& border, Vec2 at, double way) {
        // The sprite is used as drawn at a left end, where `way` is -1, and mirrored at a right
        // one.
        terrain_.put(Coat::details, trims_of(border).joint, at, {.xscale = -way});
    }

    void finish_drop(const Edge& floor, Vec2 end, double way) {
        constexpr double long_drop = 300;
        const Trims& trims = trims_of(floor);
        // A theme may have no hazard sprite. The drop counts as long if the single point 300
        // below, just past the end, is open.
        if (trims.hazard && floor.length() > 480 && site_.outline.is_open(end + Vec2{way, long_drop})) {
            terrain_.put(Coat::details, trims.hazard, end, {.xscale = -way});
        }
        terrain_.put(Coat::details, trims.corner, end, {.xscale = -way});
    }

    /// A chamfer is only paint, so it needs enough room below it that nobody jumps into it.
    bool has_room_for_chamfer(Vec2 corner, double way, double size) const {
        constexpr double jumping_height = 500;
        const Rect wedge = Rect::between(corner, corner + Vec2{-way * size, size});
        // A larger chamfer needs more air below it: the smaller is checked for 500 under its
        // wedge, the larger for 500 + 340 - 170 = 670.
        const Rect swept{wedge.left, wedge.top, wedge.right, wedge.bottom + jumping_height + size - chamfer_sizes[1]};
        // Asked by position, since a joined border may carry the index of another space of the
        // same theme.
        const Space& space = site_.space_at(wedge.centre());
        return space.chamfers && !space.shaft && site_.outline.all_open(swept) && !overlaps_any(swept, site_.ledges) &&
               !overlaps_any(wedge.grown(-size / 4), site_.occupied);
    }

    bool cut_chamfer(Edge& ceiling, Vec2 corner, double way) {
        // `from` is a wall's upper end. Without a wall that starts exactly at this corner there is
        // nothing to shorten, and the caller puts a joint instead.
        const auto wall = std::ranges::find_if(borders_, [&](const Edge& border) {
            return border.side == (way < 0 ? Side::left : Side::right) && border.point(border.from) == corner;
        });
        if (wall == borders_.end()) return false;

        // The larger size is tried first. The left end is finished before the right, so a ceiling
        // of 1200 can take 340 on the left, but the 860 that remain are less than 3 * 340, and the
        // right gets 170 at most.
        for (const double size : chamfer_sizes) {
            if (wall->length() < size || ceiling.length() < 3 * size || !has_room_for_chamfer(corner, way, size))
                continue;
            // Both borders now begin where the slope ends, so their trims will not run across it.
            wall->from += size;
            (way < 0 ? ceiling.from : ceiling.to) -= way * size;
            lay_chamfer(ceiling, corner, way, size);
            // A wall cut down to almost nothing has no room for a joint at the foot of the slope.
            if (wall->length() > trim_depth / 2) put_joint(ceiling, corner + Vec2{way * 30, size - 12}, way);
            return true;
        }
        return false;
    }

    void lay_chamfer(const Edge& ceiling, Vec2 corner, double way, double size) {
        const Vec2 high = corner + Vec2{-way * size, 0};
        const Vec2 low = corner + Vec2{0, size};
        const double scale = size / site_.atlas[sp_kit_wedge].width();
        terrain_.put(Coat::paint, sp_kit_wedge, corner,
                     {.scale = scale, .xscale = -way, .colour = ground_.mass_colour});

        Random dice;
        // Laid from left to right whichever corner it is, as ceilings are, so the trim's face
        // stays on the room's side. It uses the first ceiling tile alone.
        terrain_.strip(Coat::structure, {trims_of(ceiling).ceiling.front()}, way < 0 ? low : high, way < 0 ? high : low,
                       dice);
        put_joint(ceiling, high + Vec2{way * 12, -30}, way);
    }

    /// Pipes, ducts and fossils, in the part of the mass that is seen from this floor or ceiling.
    void bury_things(const Edge& border) {
        const bool floor = border.side == Side::floor;
        // Seeded from the far end, where the trim uses the near one, so the two do not draw the
        // same numbers.
        Random dice = Site::dice(site_.space_of(border), border.point(border.to));
        int turn = dice.whole(0, 100);
        for (double x = border.from + dice.real(200, 900); x < border.to; x += dice.real(900, 1900)) {
            // Going round the list keeps two of a kind apart.
            const Sprites& things = site_.space_at(border.point(x)).theme->buried;
            // The list must have an entry. The turn advances even when the thing is then skipped
            // for want of room.
            const SpriteId sprite = things[static_cast<std::size_t>(turn++) % things.size()];
            const Vec2 at{x, border.at + (floor ? dice.real(270, 310) : -dice.real(220, 380))};
            const Look look{.xscale = dice.choose({-1.0, 1.0})};
            // The margin of 80 must be solid as well, which keeps things clear of the trims and
            // out of thin walls. Things buried from other borders are checked too, since two
            // borders can share one stretch of mass.
            const Rect place = footprint(site_.atlas[sprite], at, look).grown(trim_depth + 20);
            if (!site_.outline.all_solid(place) || overlaps_any(place, buried_)) continue;
            buried_.push_back(place);
            terrain_.put(Coat::paint, sprite, at, look);
        }
    }

    const Site& site_;
    const Theme& ground_;  ///< A room has one mass, or its seams would show.
    Collage& terrain_;
    std::vector<Edge> borders_;
    std::vector<Rect> buried_;
};

}  // namespace

void build_terrain(const Site& site, Collage& terrain) {
    TerrainBuilder(site, terrain).build();
}

}  // namespace vk::scenery
