/*
 * Scatters clutter over the spaces of a site by making random tries and dropping those that find
 * no room. Each space gets its own Strewer, which walks the walls and the level edges and passes
 * every try to a rule for that sort of thing. Solid things claim their place in a list shared by
 * all spaces and with the caller, so none lands on another. Wear is paint and keeps a list of its
 * own, so things may stand in front of it.
 */
#include <algorithm>

#include "levels/scenery/dressing.hpp"

namespace vk::scenery {
namespace {

// The mean distance between two tries at placing something. Many tries find no room.
constexpr double standing_spacing = 460;
constexpr double hanging_spacing = 520;
constexpr double grime_spacing = 760;
constexpr double mounted_spacing = 440;
// Over a wall, a spacing is the side of a square that gets one try on average; along an edge it is
// a length.
constexpr double wear_spacing = 380;
constexpr double feature_spacing = 520;

// Divides the spacing along edges, so blight tries for a standing thing about every 153 where the
// theme does so every 460.
constexpr double blight_density = 3;

constexpr double elbow_room = 24;
/// The lowest part of a wall stays calm, since that is where the fighting is.
constexpr double calm_height = 300;

/// Strews one set of clutter about one space.
class Strewer {
public:
    Strewer(const Site& site, std::size_t index, Collage& back, std::vector<Rect>& taken)
        : site_(site),
          index_(index),
          space_(site.spaces[index]),
          back_(back),
          taken_(taken),
          dice_(Site::dice(space_, space_.area.centre())) {}

    // Features go first, while there is still room for them. A shaft gets no features and nothing
    // standing or hanging, and a space with a vista gets only what stands or hangs. The density
    // must be above 0, since along() divides by it.
    void strew(const Clutter& clutter, double density) {
        density_ = density;
        const bool walled = space_.vista == nullptr;
        if (walled && !space_.shaft) {
            over_wall(clutter.features, feature_spacing, [&](SpriteId sprite, Vec2 at) { feature(sprite, at); });
        }
        if (walled) over_wall(clutter.wear, wear_spacing, [&](SpriteId sprite, Vec2 at) { wear(sprite, at, 0); });

        for (const Edge& edge : site_.outline.edges()) {
            if (edge.space != index_ || !edge.level()) continue;
            const bool floor = edge.side == Side::floor;
            if (!space_.shaft) {
                along(edge, floor ? clutter.standing : clutter.hanging, floor ? standing_spacing : hanging_spacing,
                      [&](SpriteId sprite, Vec2 at) { attach(sprite, at, edge); });
            }
            if (walled && floor) {
                along(edge, clutter.mounted, mounted_spacing, [&](SpriteId sprite, Vec2 at) { mount(sprite, at); });
            }
            if (walled) {
                along(edge, clutter.grime, grime_spacing,
                      [&](SpriteId sprite, Vec2 at) { wear(sprite, at, floor ? 0 : 180); });
            }
        }
    }

private:
    /// Seldom the same thing twice running.
    SpriteId pick(const Sprites& sprites) {
        // One new roll makes a repeat rare but not impossible, and a set of one sprite still
        // works. Only claimed things count as the last one, not wear.
        const SpriteId choice = dice_.choose_from(sprites);
        return choice != last_claimed_ ? choice : dice_.choose_from(sprites);
    }

    template <class Place>
    void along(const Edge& edge, const Sprites& sprites, double spacing, Place place) {
        if (sprites.empty()) return;
        const double step = spacing / density_;
        // At spacing 460 and density 2 the step is 230: the first try falls within the first 230,
        // and the next ones follow 92 to 368 apart.
        for (double x = edge.from + dice_.real(0, step); x < edge.to; x += step * dice_.real(0.4, 1.6)) {
            place(pick(sprites), edge.point(x));
        }
    }

    template <class Place>
    void over_wall(const Sprites& sprites, double spacing, Place place) {
        if (sprites.empty()) return;
        const Rect& area = space_.area;
        const double tries = area.width() * area.height() / (spacing * spacing) * density_;
        // A wall of 2080 by 1040 at spacing 520 gets 8 tries at density 1. A fraction counts as
        // one more try, so even a tiny wall gets one.
        for (int i = 0; i < tries; ++i) {
            place(pick(sprites), Vec2{dice_.real(area.left, area.right), dice_.real(area.top, area.bottom)});
        }
    }

    bool is_own(const Rect& area) const {
        // Spaces are compared by address, at two opposite corners, so that nothing reaches over
        // into a neighbouring space.
        return site_.outline.all_open(area) && &site_.space_at(area.corner()) == &space_ &&
               &site_.space_at({area.right, area.bottom}) == &space_;
    }

    bool claim(SpriteId sprite, const Rect& place) {
        // The elbow room is added only for the test and not stored, so neighbours keep 24 between
        // them rather than 48. A refused try leaves no trace.
        if (!is_own(place) || overlaps_any(place.grown(elbow_room), taken_)) return false;
        taken_.push_back(place);
        last_claimed_ = sprite;
        return true;
    }

    void attach(SpriteId sprite, Vec2 at, const Edge& edge) {
        const Look look{.xscale = dice_.choose({-1.0, 1.0})};
        const Rect place = footprint(site_.atlas[sprite], at, look);
        if (place.left < edge.from || place.right > edge.to) return;
        // A hanging thing that spans 100 to 200 needs 400 to 500 to be open as well, which keeps
        // low passages clear.
        if (edge.side == Side::ceiling && !site_.outline.all_open(place.moved({0, calm_height}))) return;
        // Only the part in the band along the edge is claimed, so a sprite that reaches past the
        // edge is not refused for it. It is still drawn whole.
        if (claim(sprite, place.cut_to(edge.band(1, place.height())))) back_.put(Coat::details, sprite, at, look);
    }

    /// Small things hang where somebody could have reached them.
    void mount(SpriteId sprite, Vec2 at) {
        // This puts it 390 to 500 above the floor.
        at.y -= calm_height + dice_.real(90, 200);
        if (claim(sprite, footprint(site_.atlas[sprite], at))) back_.put(Coat::details, sprite, at);
    }

    void feature(SpriteId sprite, Vec2 at) {
        constexpr double quiet_around = 700;
        const Rect place = footprint(site_.atlas[sprite], at);
        if (place.bottom > space_.area.bottom - calm_height || overlaps_any(place.grown(quiet_around), features_))
            return;
        if (!claim(sprite, place)) return;
        features_.push_back(place);
        back_.put(Coat::details, sprite, at);
    }

    void wear(SpriteId sprite, Vec2 at, double angle) {
        const Look look{.scale = dice_.real(0.6, 1.3), .xscale = dice_.choose({-1.0, 1.0}), .angle = angle};
        // The place is shrunk by 8 on each side, so worn patches may touch or overlap a little at
        // their rims.
        const Rect place = footprint(site_.atlas[sprite], at, look).grown(-8);
        if (!is_own(place) || overlaps_any(place, site_.landmarks) || overlaps_any(place, worn_)) return;
        worn_.push_back(place);
        back_.put(Coat::paint, sprite, at, look);
    }

    const Site& site_;
    std::size_t index_;
    // Must stay declared before dice_, which is initialised from it.
    const Space& space_;
    Collage& back_;
    std::vector<Rect>& taken_;
    Random dice_;
    double density_ = 1;
    SpriteId last_claimed_;
    std::vector<Rect> features_;
    std::vector<Rect> worn_;
};

}  // namespace

void strew_clutter(const Site& site, Collage& back, std::vector<Rect>& taken) {
    for (std::size_t index = 0; index < site.spaces.size(); ++index) {
        const Space& space = site.spaces[index];
        if (space.clutter <= 0) continue;
        Strewer strewer(site, index, back, taken);
        // Blight is strewn first and so has first choice of the room. The same Strewer then does
        // the theme, so features and wear of both keep clear of each other.
        if (space.blight != nullptr) strewer.strew(*space.blight, blight_density * space.clutter);
        strewer.strew(space.theme->clutter, space.clutter);
    }
}

}  // namespace vk::scenery
