/*
 * Reads a room's layout into the facts that dressing works from. The spaces come first, then the
 * outline made from them, and then fittings, sprites and objects are sorted into windows, runs,
 * glows, moving parts, ledges and the areas to keep clear of. The results point into the Themes
 * and the Atlas, so both must outlive the Site. Later steps ask it which space a point lies in,
 * and for dice that depend on the place.
 */
#include "levels/scenery/site.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/collision/shape.hpp"
#include "runtime/rooms/settings.hpp"

namespace vk::scenery {
namespace {

/// A shaken view passes the room's edges, so the scenery goes on beyond them.
constexpr double overscan = 480;
constexpr double landmark_width = 300;
constexpr double widest_shaft = 900;
/// Enough for a door, a locker or a lamp, wherever its origin is.
constexpr Rect room_for_an_object{-130, -300, 130, 120};

// Returns a reference into the table, not a copy. It relies on `fail` not returning, since the
// line after it reads the entry found.
template <class T>
const T& look_up(const ByName<T>& table, const std::string& name, const Settings& settings, std::string_view setting) {
    const auto found = table.find(name);
    if (found == table.end()) settings.fail(setting, "cannot be '" + name + "'");
    return found->second;
}

// `fallback` is both the default and the place that the setting is read into, so a default is
// looked up, and can be refused, just as a written value is.
template <class T>
const T& read_choice(Settings& settings, std::string_view setting, const ByName<T>& table, std::string fallback) {
    settings.read(setting, fallback);
    return look_up(table, fallback, settings, setting);
}

// Moves only the sides that reach the room's edge. In a room 2000 wide, an area from 0 to 2000
// becomes -480 to 2480, while one from 100 to 2000 keeps its left side at 100.
Rect with_overscan(Rect area, Vec2 room_size) {
    if (area.left <= 0) area.left = -overscan;
    if (area.top <= 0) area.top = -overscan;
    if (area.right >= room_size.x) area.right = room_size.x + overscan;
    if (area.bottom >= room_size.y) area.bottom = room_size.y + overscan;
    return area;
}

// A "wall" setting replaces all of the theme's bays with one name. The first name decides: if it
// is a vista, the space gets no walls, and any further bays are ignored. The theme must list at
// least one bay.
void read_wall(Space& space, Settings& settings, const Themes& themes) {
    std::vector<std::string> names = space.theme->bays;
    if (const std::string* name = settings.take("wall")) names = {*name};

    if (const auto vista = themes.vistas.find(names.front()); vista != themes.vistas.end()) {
        space.vista = &vista->second;
        return;
    }
    for (const std::string& name : names) space.walls.push_back(&look_up(space.theme->walls, name, settings, "wall"));
}

/// Spaces that show one vista side by side must agree on where it is.
double shared_horizon(const Space& space, const std::vector<Space>& earlier) {
    // Growing by 1 makes areas that merely touch count as neighbours. The earliest match in the
    // layout wins, and its horizon already includes its own setting: beside a space whose horizon
    // is 900, one with its bottom at 1200 starts from 900 too.
    const auto neighbour = std::ranges::find_if(earlier, [&](const Space& other) {
        return other.vista == space.vista && other.area.grown(1).overlaps(space.area);
    });
    return neighbour != earlier.end() ? neighbour->horizon : space.area.bottom;
}

std::vector<Space> read_spaces(const RoomLayout& layout, const Themes& themes) {
    std::string room_theme = "habitat";
    Settings(layout.map).read("theme", room_theme);

    std::vector<Space> spaces;
    for (const Placement& placement : layout.spaces) {
        Settings settings(placement);
        Space space{.area = with_overscan(placement.area(), layout.size),
                    .theme = &read_choice(settings, "theme", themes.themes, room_theme)};
        read_wall(space, settings, themes);

        space.colours = space.theme->colours;
        // One tint stands in for the whole list of colours, so the list is cut to a single entry
        // before that entry is overwritten.
        if (settings.take("tint") != nullptr) {
            space.colours.resize(1);
            settings.read("tint", space.colours.front());
        }
        if (const std::string* name = settings.take("blight")) {
            space.blight = &look_up(themes.blights, *name, settings, "blight");
        }
        space.horizon = shared_horizon(space, spaces);
        // Judged by the size as placed, since overscan would distort the proportions. 600 by 900
        // is a shaft, 600 by 800 is not, and the setting below can overrule either.
        space.shaft = placement.size.x <= widest_shaft && placement.size.y >= 1.5 * placement.size.x;
        int seed = 0;
        settings.read("horizon", space.horizon);
        settings.read("shaft", space.shaft);
        settings.read("clutter", space.clutter);
        settings.read("chamfers", space.chamfers);
        settings.read("foreground", space.foreground);
        settings.read("seed", seed);
        // Comes after the last read, so a new setting has to be read above this line.
        settings.expect_all_read();

        // The room's name gives the same seed each time, and the setting rerolls a single space.
        // Spaces with equal settings share a seed and differ only by the places passed to `dice`.
        space.seed = SpriteId::named(layout.name).hash + static_cast<std::uint64_t>(seed);
        spaces.push_back(std::move(space));
    }
    return spaces;
}

// Blocks and spaces are both carried past the room's edge, and the bounds are grown to match, so a
// wall at the edge goes on beyond it. Objects named "unseen" are left out of the solid parts.
Outline outline_of(const RoomLayout& layout, const std::vector<Space>& spaces) {
    std::vector<Rect> areas;
    areas.reserve(spaces.size());
    for (const Space& space : spaces) areas.push_back(space.area);
    std::vector<Rect> blocks;
    for (const Placement& object : layout.objects) {
        if (object.type != "o_coll" || object.name == "unseen" || object.area().empty()) continue;
        blocks.push_back(with_overscan(object.area(), layout.size));
    }
    return {Rect::sized({}, layout.size).grown(overscan), areas, blocks};
}

Window read_window(const Placement& placement, const Themes& themes) {
    Settings settings(placement);
    Window window{placement.area(), &read_choice(settings, "view", themes.vistas, "sky")};
    settings.read("broken", window.broken);
    settings.expect_all_read();
    return window;
}

Run read_run(const Placement& placement, const Themes& themes) {
    Settings settings(placement);
    // The style is a copy, so a tint changes this run alone. It is read only where the style has a
    // colour to replace.
    Run run{placement.area(), look_up(themes.runs, placement.name, settings, "name")};
    if (run.style.colour) settings.read("tint", *run.style.colour);
    settings.expect_all_read();
    return run;
}

Transform placing_of(const Placement& sprite) {
    Vec2 scale{1, 1};
    double angle = 0;
    Settings settings(sprite);
    settings.read("image_xscale", scale.x);
    settings.read("image_yscale", scale.y);
    settings.read("image_angle", angle);
    return Transform::of(sprite.position, scale.x, scale.y, angle);
}

/// Daylight, or the like: wide and weak pools, overlapping all over the space.
void light_open_space(const Rect& area, std::vector<Glow>& glows) {
    // An area of 2600 by 1000 gets two columns and one row of patches of 1300 by 1000. The pools
    // are centred 650 and 1950 across and 750 down, with a radius of 1950 by 1500, so neighbours
    // overlap.
    constexpr double spacing = 1300;
    const Vec2 count{std::ceil(area.width() / spacing), std::ceil(area.height() / spacing)};
    const Vec2 patch{area.width() / count.x, area.height() / count.y};
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 centre = area.corner() + Vec2{(column + 0.5) * patch.x, (row + 0.75) * patch.y};
            glows.push_back({.centre = centre, .radius = patch * 1.5, .strength = 0.55});
        }
    }
}

}  // namespace

// `outline` needs the finished spaces, so it must stay declared after `spaces` in the struct:
// members are initialised in the order of declaration.
Site::Site(const RoomLayout& layout, const Themes& themes, const Atlas& atlas)
    : atlas(atlas), spaces(read_spaces(layout, themes)), outline(outline_of(layout, spaces)) {
    for (const Space& space : spaces) {
        if (space.vista != nullptr) light_open_space(space.area, glows);
    }
    for (const Placement& fitting : layout.fittings) {
        if (fitting.type == "window") {
            windows.push_back(read_window(fitting, themes));
            landmarks.push_back(fitting.area().grown(window_frame));
            glows.push_back({.centre = fitting.area().centre(), .radius = fitting.size * 0.9 + Vec2{200, 320}});
        } else {
            runs.push_back(read_run(fitting, themes));
            occupied.push_back(fitting.area());
        }
    }
    for (const Placement& sprite : layout.sprites) {
        const Transform placed = placing_of(sprite);
        const Rect bounds = sprite.area().empty() ? Shape::box(atlas[SpriteId::named(sprite.name)].box, placed).bounds()
                                                  : sprite.area();
        if (const auto shining = themes.glows.find(sprite.name); shining != themes.glows.end()) {
            // A copy of the theme's glow, whose centre is relative to the sprite. The radius
            // follows the length of the placed x axis, so stretching the sprite vertically leaves
            // it unchanged.
            Glow& glow = glows.emplace_back(shining->second);
            glow.centre = placed(glow.centre);
            glow.radius = glow.radius * length(placed.x_axis);
        }
        if (const auto moving = themes.motions.find(sprite.name); moving != themes.motions.end()) {
            for (const Motion& motion : moving->second) moving_parts.push_back({&motion, placed});
        }
        (bounds.width() >= landmark_width ? landmarks : occupied).push_back(bounds);
    }
    for (const Placement& object : layout.objects) {
        if (object.area().empty()) {
            // An object without an area still needs space around it: one at (1000, 800) keeps 870
            // to 1130 across and 500 to 920 down.
            occupied.push_back(room_for_an_object.moved(object.position));
        } else if (object.type == "o_coll_oneway" && object.name != "unseen") {
            ledges.push_back(object.area());
        }
    }
    // Done last, when both lists are complete.
    occupied.insert(occupied.end(), landmarks.begin(), landmarks.end());
    occupied.insert(occupied.end(), ledges.begin(), ledges.end());
}

const Space& Site::space_at(Vec2 point) const {
    // Searched from the back, so where spaces overlap the one listed later wins.
    const auto found = std::find_if(spaces.rbegin(), spaces.rend(),
                                    [point](const Space& space) { return space.area.contains(point); });
    return found != spaces.rend() ? *found : largest_space();
}

const Space& Site::largest_space() const {
    // There must be at least one space. Of equally large ones, the first is taken.
    return *std::ranges::max_element(spaces, {},
                                     [](const Space& space) { return space.area.width() * space.area.height(); });
}

Random Site::dice(const Space& space, Vec2 place) {
    // Places are rounded to whole units, so tiny differences in position do not change the dice.
    // The shifts keep x and y in different bits: (3, 5) contributes 786432 and 5.
    const auto whole = [](double value) { return static_cast<std::uint64_t>(std::llround(value)); };
    return Random((space.seed << 32U) ^ (whole(place.x) << 18U) ^ whole(place.y));
}

}  // namespace vk::scenery
