/*
 * Draws the back walls of a level's spaces into a collage, then shades the edges of the terrain.
 * Each space without a vista gets a builder of its own, which lays one natural pattern, a shaft or
 * a row of panelled bays. Pillars and beams over the joins between unlike spaces follow once all
 * walls are laid, and the shade comes last. The builder's steps share lists of bare wall, holes
 * and floors, which its constructor fills before anything is laid. Places given to conspicuous
 * pieces are appended to `taken`, which is written here but not read.
 */
#include <algorithm>
#include <cmath>

#include "art/kit.hpp"
#include "levels/scenery/dressing.hpp"

namespace vk::scenery {
namespace {

constexpr double panel = 240;
constexpr double dado_height = 264;
constexpr double stripe_height = 30;
constexpr double pillar_width = 124;
// Beams and the darkening of the panels both go by this, so a beam lies where the shade changes:
// every 3 * 240 = 720.
constexpr int panels_per_storey = 3;
constexpr Colour gloom = Colour::rgb(0x2c3268);

/// The wall between two pillars.
struct Bay {
    Rect area;
    const WallStyle* style = nullptr;
    Colour colour;
};

Colour pillar_colour(const Space& space) {
    return paint(mix(space.colours.front(), Colour::rgb(0x7f9cc4), 0.35));
}

/// Builds the back wall of one space.
class WallBuilder {
public:
    WallBuilder(const Site& site, std::size_t index, Collage& back, std::vector<Rect>& taken)
        : site_(site),
          space_(site.spaces[index]),
          area_(space_.area),
          back_(back),
          taken_(taken),
          dice_(Site::dice(space_, area_.corner())) {
        for (const Window& window : site.windows) holes_.push_back(window.glass);
        // The bare pieces are cut while `holes_` has only the windows in it. The later spaces are
        // added afterwards, for the tests of what is clear.
        for (const Rect& cell : site.outline.cells(index)) {
            for (const Rect& piece : complement(cell, holes_)) bare_.push_back(piece);
        }
        for (std::size_t later = index + 1; later < site.spaces.size(); ++later) {
            holes_.push_back(site.spaces[later].area);
        }
        for (const Edge& edge : site.outline.edges()) {
            if (edge.space == index && edge.side == Side::floor) floors_.push_back(edge);
        }
    }

    void build() {
        if (!space_.panelled()) {
            // The anchor is the origin and not the space's corner, so neighbours with the same
            // tile share one grid. The space needs at least one wall, plain tile and colour, as
            // the first of each is taken unchecked.
            cover(area_, space_.walls.front()->plain.front(), {}, paint(space_.colours.front()));
            if (space_.theme->rib && !space_.shaft) grow_ribs();
        } else if (space_.shaft) {
            build_shaft();
        } else {
            build_bays();
        }
    }

private:
    /// Lays a sprite over what is bare of `area`, so that no part of the wall is drawn twice.
    void cover(const Rect& area, SpriteId sprite, Vec2 anchor, Colour colour, Coat coat = Coat::ground) {
        // The anchor stays that of the whole sprite, so a panel that a window cuts in two still
        // lines up on both sides.
        for (const Rect& piece : bare_) back_.fill(coat, sprite, piece.cut_to(area), anchor, colour);
    }

    Rect column_at(double x, double width) const { return {x - width / 2, area_.top, x + width / 2, area_.bottom}; }
    // `holes_` includes the spaces with a higher index, so an earlier space keeps its pillars and
    // fancy panels out of them.
    bool is_clear(const Rect& area) const {
        return !overlaps_any(area, site_.landmarks) && !overlaps_any(area, holes_);
    }

    void build_bays() {
        // A dado needs two panels of height, 480, and a floor exactly at the bottom of the area.
        // Floors higher up do not count.
        const bool has_dado = area_.height() >= 2 * panel &&
                              std::ranges::any_of(floors_, [&](const Edge& floor) { return floor.at == area_.bottom; });
        const double base = area_.bottom - (has_dado ? dado_height : 0);
        for (double left = area_.left; left < area_.right;) {
            // Braces are evaluated from left to right, so the dice are thrown in a fixed order:
            // width, wall, colour.
            const Bay bay{{left, area_.top, end_of_bay(left), base},
                          dice_.choose_from(space_.walls),
                          dice_.choose_from(space_.colours)};
            lay_panels(bay);
            if (has_dado) lay_dado(bay);
            left = bay.area.right;
            // The last bay ends at the edge of the space, where no pillar is raised.
            if (left < area_.right) pillars_.push_back(left);
        }
        if (has_dado && space_.theme->stripe) paint_stripe(base);
        lay_beams(base);
        for (const double x : pillars_) raise_pillar(x);
    }

    /// Three to six panels on, or as far beyond as it takes to find room for a pillar.
    double end_of_bay(double left) {
        // The dice are thrown once, then x moves on panel by panel. The column is as tall as the
        // space, so a window at any height rules it out. With the right edge at 2400 the last
        // possible pillar is at 1920, which leaves two panels beyond it: from 1200, a throw of 3
        // gives 1920, but a throw of 4 gives 2160 and the bay runs to the edge.
        for (double x = left + panel * dice_.whole(3, 6); x <= area_.right - 2 * panel; x += panel) {
            if (is_clear(column_at(x, pillar_width))) return x;
        }
        return area_.right;
    }

    void lay_panels(const Bay& bay) {
        constexpr double gloom_per_storey = 0.14;
        // Rows are counted up from the bottom. The top row and the last column may reach past the
        // bay, and `cover` cuts them to the bare wall.
        for (int row = 0; bay.area.bottom - row * panel > bay.area.top; ++row) {
            // Rows 0 to 2 keep the bay's colour, rows 3 to 5 get 0.14 of gloom, and from row 9 on
            // it stays at 0.42. A shaft is evenly dark, since its colour was mixed with gloom
            // beforehand.
            const int storey = space_.shaft ? 0 : std::min(row / panels_per_storey, 3);
            const Colour colour = mix(bay.colour, gloom, storey * gloom_per_storey);
            for (double x = bay.area.left; x < bay.area.right; x += panel) {
                const Rect place = Rect::sized({x, bay.area.bottom - (row + 1) * panel}, {panel, panel});
                const Colour weathered = mix(colour, gloom, dice_.choose({0.0, 0.0, 0.0, 0.04, 0.08}));
                cover(place, choose_panel(*bay.style, place), place.corner(), paint(weathered));
            }
        }
    }

    /// A fancy panel is whole, in plain sight, and never next to another.
    SpriteId choose_panel(const WallStyle& style, const Rect& place) {
        constexpr double fancy_share = 0.28;
        // The dice come first in the chain, so a panel throws for its share whatever the tests of
        // the place say. Growing by 1 makes panels that merely touch overlap, corners included.
        const bool fancy = dice_.real(0, 1) < fancy_share && site_.outline.all_open(place) && is_clear(place) &&
                           !overlaps_any(place.grown(1), fancy_) && !overlaps_any(place, site_.occupied);
        if (!fancy) return dice_.choose_from(style.plain);
        fancy_.push_back(place);
        // Only the middle is claimed: 60 less on each side leaves 120 by 120.
        taken_.push_back(place.grown(-panel / 4));
        return dice_.choose_from(style.fancy);
    }

    void lay_dado(const Bay& bay) {
        for (double x = bay.area.left; x < bay.area.right; x += panel) {
            const Rect place = Rect::sized({x, bay.area.bottom}, {panel, dado_height});
            cover(place, dice_.choose_from(bay.style->dado), place.corner(), paint(bay.colour));
        }
    }

    void paint_stripe(double base) {
        // The stripe covers the lowest 30 of the panels, just above the dado. The caller has
        // checked that the theme has a stripe.
        cover({area_.left, base - stripe_height, area_.right, base}, sp_kit_stripe, {0, base - stripe_height},
              *space_.theme->stripe, Coat::paint);
    }

    void lay_beams(double base) {
        constexpr double storey = panels_per_storey * panel;
        // With the base at 2000 and the top at 0, beams lie at 1280 and 560. The next would be at
        // -160, and none may come within a panel of the top.
        for (double y = base - storey; y > area_.top + panel; y -= storey) {
            const Edge line{Side::floor, y, area_.left, area_.right};
            // Windows and later spaces interrupt a beam, but landmarks do not.
            for (const Edge& beam : clear_stretches(line, line.band(-30, 30), holes_)) {
                back_.strip(Coat::structure, space_.theme->beam.tiles, beam.point(beam.from), beam.point(beam.to),
                            dice_, pillar_colour(space_));
                taken_.push_back(beam.band(-30, 30));
            }
        }
    }

    /// In a gap of the floor or ceiling it carries on into nothing, so only real ones get a foot or a cap.
    void raise_pillar(double x) {
        const Look look{.colour = pillar_colour(space_)};
        const Vec2 top{x, area_.top};
        const Vec2 bottom{x, area_.bottom};
        back_.strip(Coat::structure, space_.theme->pillar.tiles, bottom, top, dice_, look.colour);
        // The point just above the top tells rock from a gap in the ceiling.
        if (!site_.outline.is_open(top - Vec2{0, 1})) back_.put(Coat::structure, sp_kit_pillar_cap, top, look);
        // Every floor that passes under x gets a foot, also one halfway up. The comparison is
        // strict, so a pillar exactly at the end of a floor gets none there.
        for (const Edge& floor : floors_) {
            if (floor.from < x && x < floor.to) back_.put(Coat::structure, sp_kit_pillar_foot, floor.point(x), look);
        }
        taken_.push_back(column_at(x, pillar_width));
    }

    void build_shaft() {
        constexpr double rail_inset = 60;
        // Centres the columns of panels. A width of 600 takes three, 720 in all, so they start 60
        // to the left and end 60 to the right, and `cover` cuts off both.
        const double overhang = (std::ceil(area_.width() / panel) * panel - area_.width()) / 2;
        const Rect centred{area_.left - overhang, area_.top, area_.right, area_.bottom};
        lay_panels({centred, space_.walls.front(), mix(space_.colours.front(), gloom, 0.45)});

        const double left = area_.left + rail_inset;
        const double right = area_.right - rail_inset;
        const Rect& brace = site_.atlas[sp_kit_shaft_brace].box;
        // The brace spans from rail to rail and keeps its proportions, so its height follows from
        // the width of the shaft.
        const double scale = (right - left) / brace.width();
        for (double y = area_.top + panel; y + brace.height() * scale < area_.bottom; y += 3 * panel) {
            const Rect place = Rect::sized({left, y}, brace.size() * scale);
            if (is_clear(place)) back_.put(Coat::structure, sp_kit_shaft_brace, place.corner(), {.scale = scale});
        }
        for (const double x : {left, right}) {
            const Edge line{Side::left, x, area_.top, area_.bottom};
            for (const Edge& rail : clear_stretches(line, line.band(-1, 1), holes_)) {
                // From the lower end up, as pillars are laid.
                back_.strip(Coat::structure, {sp_kit_rail}, rail.point(rail.to), rail.point(rail.from), dice_);
            }
        }
    }

    void grow_ribs() {
        const Sprite& rib = site_.atlas[space_.theme->rib];
        const double stretch = area_.height() / rib.height();
        for (double x = area_.left + dice_.real(200, 500); x < area_.right - 200; x += dice_.real(420, 1100)) {
            // The width grows with the root of the stretch, so a rib in a high space gets neither
            // thin nor bloated. A stretch of 4 doubles the girth, before the dice make it 1.5 to
            // 2.3.
            const double girth = std::sqrt(stretch) * dice_.real(0.75, 1.15);
            const Look look{.xscale = girth * dice_.choose({-1, 1}),
                            .yscale = stretch,
                            .colour = mix(white, Colour::rgb(0x9898c0), dice_.real(0.1, 1))};
            const Vec2 foot{x, area_.bottom};
            const Rect place = footprint(rib, foot, look);
            // Solid ground must lie just below and just above the whole width of the rib, or it
            // would end in the air.
            const bool rooted =
                site_.outline.all_solid({place.left, place.bottom + 1, place.right, place.bottom + 2}) &&
                site_.outline.all_solid({place.left, place.top - 2, place.right, place.top - 1});
            if (!rooted || !is_clear(place)) continue;
            back_.put(Coat::structure, space_.theme->rib, foot, look);
            taken_.push_back(place);
        }
    }

    // Members are initialised in the order of declaration: `space_` needs `site_`, `area_` needs
    // `space_`, and `dice_` needs both, so they must stay in this order.
    const Site& site_;
    const Space& space_;
    const Rect area_;
    Collage& back_;
    std::vector<Rect>& taken_;
    Random dice_;
    std::vector<Rect> bare_;   ///< Where its wall shows.
    std::vector<Rect> holes_;  ///< Windows, and the spaces that win over it.
    std::vector<Edge> floors_;
    // Kept across bays, so that fancy panels do not meet at a pillar either.
    std::vector<Rect> fancy_;
    std::vector<double> pillars_;
};

void shade_edge(const Site& site, const Edge& edge, Collage& back) {
    const Rect& box = site.atlas[sp_kit_shade].box;
    const bool floor = edge.side == Side::floor;
    // The sprite is dark along its top and reaches to the right of the way.
    const bool forward = edge.side == Side::ceiling || edge.side == Side::right;
    // As y points down, a ceiling followed from left to right has the room on its right hand. A
    // floor has it there from right to left, a left side from the bottom up.
    const Vec2 start = edge.point(forward ? edge.from : edge.to);
    const Vec2 finish = edge.point(forward ? edge.to : edge.from);
    back.put(Coat::fittings, sp_kit_shade, start,
             {.xscale = edge.length() / box.width(),
              .yscale = floor ? 0.7 : 1,
              .angle = direction_between(start, finish),
              .alpha = floor ? 0.7 : 1});
}

bool look_alike(const Space& one, const Space& other) {
    // Panelled spaces never pass as alike, so a join between two of them is always covered. Before
    // a vista the colours do not matter.
    return !one.panelled() && one.vista == other.vista && one.walls == other.walls &&
           (one.vista != nullptr || one.colours.front() == other.colours.front());
}

/// Hides the joins between different walls behind pillars and beams.
void cover_seams(const Site& site, Collage& back, std::vector<Rect>& taken) {
    const auto rank = [&](std::size_t index) {
        const Space& space = site.spaces[index];
        // Compared from left to right: a wall beats a vista, then panels beat a natural wall, then
        // the higher index wins. Panelled space 2 thus beats natural space 5.
        return std::tuple(space.vista == nullptr, space.panelled(), index);
    };
    std::vector<Edge> joins;
    for (Seam seam : site.outline.seams()) {
        if (look_alike(site.space_of(seam.edge), site.spaces[seam.beyond])) continue;
        // The winner's theme supplies the pillar or beam. The seam is a copy, so the outline keeps
        // its own owner.
        if (rank(seam.beyond) > rank(seam.edge.space)) seam.edge.space = seam.beyond;
        joins.push_back(seam.edge);
    }
    for (const Edge& join : joined(joins)) {
        const Space& space = site.space_of(join);
        const RunStyle& style = join.level() ? space.theme->beam : space.theme->pillar;
        Colour colour = white;
        // Only the presence of the style's colour counts here: it marks neutral tiles, which take
        // the space's colour instead. Other tiles stay white, which is untinted.
        if (style.colour) colour = space.panelled() ? pillar_colour(space) : paint(space.colours.front());
        // A beam across the mouth of a pit must not pass for a floor.
        if (join.level()) colour = mix(colour, gloom, 0.6);
        const Vec2 start = join.point(join.level() ? join.from : join.to);
        Random dice = Site::dice(space, start);
        back.strip(Coat::structure, style.tiles, start, join.point(join.level() ? join.to : join.from), dice, colour);
        taken.push_back(join.band(-pillar_width / 2, pillar_width / 2));
    }
}

}  // namespace

void build_walls(const Site& site, Collage& back, std::vector<Rect>& taken) {
    for (std::size_t index = 0; index < site.spaces.size(); ++index) {
        // Spaces with a vista get no wall, but their joins with others are still covered below.
        if (site.spaces[index].vista == nullptr) WallBuilder(site, index, back, taken).build();
    }
    cover_seams(site, back, taken);
    for (const Edge& edge : site.outline.edges()) {
        if (site.space_of(edge).vista == nullptr) shade_edge(site, edge, back);
    }
}

}  // namespace vk::scenery
