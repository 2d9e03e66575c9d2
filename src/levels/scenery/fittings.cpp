/*
 * Puts window frames, hanging rods, ceiling pipes and the room's own runs into the collage `back`.
 * install_fittings walks the site's lists and hands each item to a helper, which makes fresh dice
 * from the space and a point of that item, so the draws for one do not shift those for the next.
 * Only drop_pipe reads or extends `taken`, so where two branches want the same place, the ceiling
 * that comes first gets it.
 */
#include <algorithm>
#include <cmath>

#include "art/kit.hpp"
#include "levels/scenery/dressing.hpp"

namespace vk::scenery {
namespace {

/// Shards, icicles and the snow that has blown in.
void break_pane(const Rect& pane, Collage& back, Random& dice) {
    // The tighter fit wins, so the shards keep their proportions: a pane of 340 by 800 gives
    // min(1, 2) = 1.
    const double scale = std::min(pane.width() / 340, pane.height() / 400);
    const double x = pane.centre().x;
    const double facing = dice.choose({-1, 1});
    back.put(Coat::structure, sp_kit_shards, {x, pane.top}, {.scale = scale, .xscale = facing});
    back.put(Coat::details, sp_kit_icicles, {x - 60 * facing, pane.top + 26}, {.scale = dice.real(0.55, 0.8)});
    back.put(Coat::details, sp_kit_icicles, {x + 30 * facing, pane.bottom + 8}, {.scale = dice.real(0.6, 0.9)});
    back.put(Coat::details, sp_kit_drift, {x, pane.bottom - 8}, {.scale = scale * 0.8, .xscale = facing});
}

void install_window(const Site& site, const Window& window, Collage& back) {
    constexpr double pane_width = 380;
    const Rect& glass = window.glass;
    const Space& space = site.space_at(glass.centre());
    Random dice = Site::dice(space, glass.corner());
    back.frame(Coat::fittings, space.theme->window, glass.grown(window_frame));
    if (!space.panelled()) return;  // a hole in rock or comb has no glass

    // A whole number of panes shares the width: 1000 / 380 = 2.63 makes 3 panes of about 333.
    // Narrow glass would round to 0 panes, and the division below needs at least 1.
    const double panes = std::max(1.0, std::round(glass.width() / pane_width));
    const Vec2 size{glass.width() / panes, glass.height()};
    for (int i = 0; i < panes; ++i) {
        const Rect pane = Rect::sized({glass.left + i * size.x, glass.top}, size);
        // Where there are several panes the first stays whole, but a lone pane does break.
        if (window.broken && (i > 0 || panes == 1)) {
            break_pane(pane, back, dice);
        } else {
            back.put(Coat::structure, sp_kit_glint, pane.centre(), {.xscale = size.x / 320, .yscale = size.y / 320});
        }
        if (i > 0) back.strip(Coat::structure, {sp_kit_mullion}, pane.corner(), {pane.left, pane.bottom}, dice);
    }
}

void install_run(const Site& site, const Run& run, Collage& back) {
    const Rect& area = run.area;
    const Vec2 centre = area.centre();
    Random dice = Site::dice(site.space_at(centre), centre);
    // The longer side sets the way, and a square area counts as level.
    if (area.width() >= area.height()) {
        back.run(Coat::fittings, run.style, {area.left, centre.y}, {area.right, centre.y}, dice);
    } else {
        back.run(Coat::fittings, run.style, {centre.x, area.bottom}, {centre.x, area.top}, dice);
    }
}

/// Rods from both ends of a catwalk up to the ceiling, if that is near.
void hang_ledge(const Site& site, const Rect& ledge, Collage& back) {
    constexpr double longest_rod = 900;
    constexpr double inset = 40;
    const Space& space = site.space_at(ledge.centre());
    if (!space.theme->hanger) return;

    Random dice = Site::dice(space, ledge.corner());
    for (const double x : {ledge.left + inset, ledge.right - inset}) {
        const Edge line{Side::left, x, ledge.top - longest_rod, ledge.top};
        const std::vector<Edge> open = clear_stretches(line, line.band(0, 1), site.outline.mass());
        // The last stretch must reach down to the catwalk and begin below the top of the line, or
        // no ceiling is near enough. With the catwalk at 2000 and solid down to 1500, it runs from
        // 1500 to 2000 and the rod is 500 long.
        if (open.empty() || open.back().from == line.from || open.back().to != line.to) continue;
        back.strip(Coat::structure, {space.theme->hanger}, line.point(line.to), line.point(open.back().from), dice);
    }
}

/// A branch from a ceiling pipe down to the floor, with a valve at hand height.
void drop_pipe(const Site& site, const Space& space, Vec2 top, Collage& back, std::vector<Rect>& taken) {
    constexpr double longest_drop = 1100;
    const Vec2 foot{top.x, space.area.bottom};
    const Rect place{top.x - 50, top.y + 90, top.x + 50, foot.y - 1};
    // The bottom of the space need not be ground. Where the point just under the foot is open, the
    // pipe would end in mid-air, so none is built.
    if (foot.y - top.y > longest_drop || site.outline.is_open(foot + Vec2{0, 1}) || overlaps_any(place, taken)) return;

    Random dice = Site::dice(space, top);
    back.strip(Coat::structure, {sp_kit_pipe, sp_kit_pipe_clamped}, foot, top, dice, paint(Colour::rgb(0x86b0c4)));
    back.put(Coat::structure, sp_kit_valve, lerp(foot, top, 0.4));
    back.put(Coat::structure, sp_kit_gauge, lerp(foot, top, 0.68));
    taken.push_back(place);
}

void lay_ceiling_pipes(const Site& site, const Edge& ceiling, Collage& back, std::vector<Rect>& taken) {
    constexpr double below_ceiling = 76;
    constexpr double shortest = 700;
    const Space& space = site.space_of(ceiling);
    if (space.theme->pipes.empty() || space.vista != nullptr || space.shaft || space.area.height() < 480) return;

    // Looks from 1 to 120 behind the ceiling, so that the open space below it does not count.
    if (!site.outline.all_solid(ceiling.band(-1, -120))) return;  // a mere ledge carries none

    Random dice = Site::dice(space, ceiling.point(ceiling.from));
    const double y = ceiling.at + below_ceiling;
    for (const Edge& clear : clear_stretches(ceiling, ceiling.band(50, 100), site.landmarks)) {
        const double last = clear.to - 60;
        // A run starts only if more than 700 is left, so there is always room for a branch 120
        // clear of both ends. On a stretch from 0 to 2000, x is 60 and `last` is 1940; a draw of
        // 2500 is cut to 1940, and the next x, at least 2240, ends the loop.
        for (double x = clear.from + 60; x + shortest < last;) {
            const double end = std::min(x + dice.real(1400, 4200), last);
            back.run(Coat::fittings, dice.choose_from(space.theme->pipes), {x, y}, {end, y}, dice);
            if (space.panelled() && space.blight == nullptr)
                drop_pipe(site, space, {dice.real(x + 120, end - 120), y}, back, taken);
            x = end + dice.real(300, 1300);
        }
    }
}

}  // namespace

void install_fittings(const Site& site, Collage& back, std::vector<Rect>& taken) {
    for (const Window& window : site.windows) install_window(site, window, back);
    for (const Rect& ledge : site.ledges) hang_ledge(site, ledge, back);
    for (const Edge& edge : site.outline.edges()) {
        if (edge.side == Side::ceiling) lay_ceiling_pipes(site, edge, back, taken);
    }
    for (const Run& run : site.runs) install_run(site, run, back);
}

}  // namespace vk::scenery
