/*
 * Draws marks over a room's picture: a ruler, outlines of unseen zones, and pointers from placed
 * objects to whatever their settings refer to. Zones come from the live instances, pointers from
 * the room's layout. Widths, offsets and the font size are multiplied by the size of a picture
 * pixel, so marks look alike at any scale. It draws in world coordinates, so it must come before
 * the canvas turns to the GUI.
 */
#include "rehearsal/map_marks.hpp"

#include <string>

#include "frame/game.hpp"
#include "frame/text.hpp"

namespace vk {
namespace {

constexpr Colour zone_colour = Colour::rgb(0x59f06a);
constexpr Colour danger_colour = Colour::rgb(0xff4a3d);
constexpr Colour link_colour = Colour::rgb(0xffc23d);
constexpr Colour travel_colour = Colour::rgb(0x5ff4ff);

class Marker {
public:
    Marker(Game& game, double pixel) : game_(game), canvas_(game.canvas), pixel_(pixel) {
        // Set once for all labels; nothing in this class changes the font later.
        canvas_.set_font({15 * pixel});
    }

    void ruler() {
        constexpr int spacing = 1000;
        const Vec2 room = game_.room_size();
        for (int x = 0; x < room.x; x += spacing) rule({1.0 * x, 0}, {1.0 * x, room.y}, x);
        // Starts one spacing down, since the zero is already written by the first upright line. A
        // room of 2500 by 1200 gets lines at x 0, 1000 and 2000, and at y 1000.
        for (int y = spacing; y < room.y; y += spacing) rule({0, 1.0 * y}, {room.x, 1.0 * y}, y);
    }

    void zone(const Instance& instance) {
        const Colour colour = instance.is(Kind::o_coll_death) ? danger_colour : zone_colour;
        const Rect box = instance.bbox();
        canvas_.rectangle(box, colour, 0.12);
        line(box.corner(), {box.right, box.top}, colour);
        line(box.corner(), {box.left, box.bottom}, colour);
        line({box.right, box.top}, {box.right, box.bottom}, colour);
        line({box.left, box.bottom}, {box.right, box.bottom}, colour);
        // The label drops the first two characters of the name, so "o_door" reads "door". One-way
        // zones get an outline but no label.
        if (!instance.is(Kind::o_coll_oneway)) label(box.corner(), instance.traits().name.substr(2), colour);
    }

    void settings_of(const Placement& placement) {
        const Vec2 from = placement.area().centre();
        // Starts at the object's own centre, so a lone `xx` or `yy` moves just that axis: centre
        // (100, 200) with xx=400 gives (400, 200).
        Vec2 spawn = from;
        for (const auto& [name, text] : placement.properties) {
            // Text that is no number counts as 0, and the id 0 is skipped below, so such a setting
            // links to nothing.
            const double value = parse_number(text).value_or(0);
            if (name == "xx") spawn.x = value;
            if (name == "yy") spawn.y = value;
            // These settings hold one coordinate and keep the other: from (300, 500), up_pos=200
            // points to (300, 200).
            if (name == "up_pos" || name == "down_pos") pointer(from, {from.x, value}, travel_colour);
            if (name == "left_pos" || name == "right_pos") pointer(from, {value, from.y}, travel_colour);
            for (const Placement& other : game_.layout().objects) {
                if (other.id != 0 && other.id == value) pointer(from, other.area().centre(), link_colour);
            }
        }
        if (spawn != from) pointer(from, spawn, danger_colour);
    }

private:
    void line(Vec2 from, Vec2 to, Colour colour) { canvas_.line(from, to, 2 * pixel_, colour); }

    void rule(Vec2 from, Vec2 to, int number) {
        canvas_.line(from, to, pixel_, white, 0.15);
        label(from, std::to_string(number), white);
    }

    void pointer(Vec2 from, Vec2 to, Colour colour) {
        line(from, to, colour);
        // The small square marks the far end, which gives the line its direction.
        canvas_.rectangle(Rect::centred(to, Vec2{10, 10} * pixel_), colour);
    }

    void label(Vec2 at, std::string_view text, Colour colour) {
        draw_text_outline(canvas_, at + Vec2{4, 2} * pixel_, text, {.colour = colour},
                          {.thickness = 2 * pixel_, .copies = 8});
    }

    Game& game_;
    Canvas& canvas_;
    double pixel_;
};

}  // namespace

void draw_map_marks(Game& game, double pixel) {
    Marker marker(game, pixel);
    marker.ruler();
    for (const Instance* instance : game.all()) {
        // Marks only what is invisible yet has a mask, and leaves out `o_coll`.
        if (!instance->traits().visible && !instance->mask.empty() && !instance->is(Kind::o_coll))
            marker.zone(*instance);
    }
    for (const Placement& placement : game.layout().objects) marker.settings_of(placement);
}

}  // namespace vk
