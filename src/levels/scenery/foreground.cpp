/*
 * Chooses once, floor by floor, where silhouettes stand or hang, and then shifts them against the
 * view on each draw. The constructor first collects the strips in which the hero moves, and
 * line_floor keeps only shapes that stay out of them. Drawing changes nothing that is stored:
 * position and fading follow from the root and the current view.
 */
#include "levels/scenery/foreground.hpp"

#include <algorithm>
#include <cmath>

#include "levels/scenery/collage.hpp"

namespace vk::scenery {
namespace {

// The view, from a floor that the hero stands on.
constexpr double view_above = 1215;
constexpr double view_below = 405;

/// The share of the view's motion by which they slide against it, as the layer "FG" does.
constexpr double slide = 0.1;
constexpr double fighting_height = 560;
constexpr double half_of_widest = 500;

}  // namespace

Foreground::Foreground(const Site& site) {
    // Must be complete before the first line_floor, since a shape for one floor may reach into the
    // strip above another.
    std::vector<Rect> walked;
    for (const Edge& edge : site.outline.edges()) {
        if (edge.side == Side::floor) walked.push_back(edge.band(0, fighting_height));
    }
    for (const Rect& ledge : site.ledges)
        walked.push_back({ledge.left, ledge.top - fighting_height, ledge.right, ledge.top});

    for (const Edge& edge : site.outline.edges()) {
        if (edge.side != Side::floor || !site.space_of(edge).foreground) continue;
        for (const bool hanging : {false, true}) line_floor(site, edge, hanging, walked);
    }
}

void Foreground::line_floor(const Site& site, const Edge& floor, bool hanging, const std::vector<Rect>& walked) {
    const Space& space = site.space_of(floor);
    const Sprites& sprites = hanging ? space.theme->front_hanging : space.theme->front_standing;
    if (sprites.empty() || (hanging && space.vista != nullptr && space.vista->snows)) return;

    // For a floor at 2000, hanging shapes are rooted at 785 and standing ones at 2405.
    const double y = floor.at + (hanging ? -view_above : view_below);
    Random dice = Site::dice(space, {floor.from, y});
    for (double x = floor.from + dice.real(300, 1400); x < floor.to - 300; x += dice.real(1300, 2800)) {
        const Silhouette silhouette{dice.choose_from(sprites), {x, y}, dice.choose({-1.0, 1.0}), hanging};
        Rect swept = footprint(site.atlas[silhouette.sprite], silhouette.root, {.xscale = silhouette.facing});
        // Room for the sideways slide: 0.1 of the distance from the middle of the view, so 150
        // covers a shape up to 1500 away.
        swept.left -= 150;
        swept.right += 150;
        if (!overlaps_any(swept, walked)) silhouettes_.push_back(silhouette);
    }
}

void Foreground::draw(Canvas& canvas) const {
    constexpr double fade_distance = 160;
    constexpr double jump_height = 340;
    const Rect view = canvas.visible();

    for (const Silhouette& silhouette : silhouettes_) {
        Vec2 at = silhouette.root;
        at.x += (at.x - view.centre().x) * slide;
        if (at.x < view.left - half_of_widest || at.x > view.right + half_of_widest) continue;

        // Its root must never show. When the view moves on past it, it clings to the edge and fades.
        at.y = silhouette.hangs ? std::min(at.y, view.top) : std::max(at.y, view.bottom);
        // Hanging shapes may be dragged 340 before they fade, standing ones only 20. A standing
        // root at 2405 with the view's bottom at 2465 gives 60 - 20 = 40, so alpha is 1 - 40 / 160
        // = 0.75.
        const double dragged = std::abs(at.y - silhouette.root.y) - (silhouette.hangs ? jump_height : 20);
        const double alpha = std::min(1 - dragged / fade_distance, 1.0);
        if (alpha > 0) canvas.sprite(silhouette.sprite, at, {.xscale = silhouette.facing, .alpha = alpha});
    }
}

}  // namespace vk::scenery
