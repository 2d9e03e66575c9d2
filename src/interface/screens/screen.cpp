/*
 * Holds the frame that the concrete screens fill in: step eases the action button and then takes
 * input, and draw moves the slides and then draws the content. Both meet in pickup_slot, which
 * input sets and drawing reads. The three slide offsets begin a full screen away and shrink
 * towards 0; grids, panels and buttons are drawn shifted by them. The panel helpers share one
 * centre near the right edge, and their text and plates are laid out relative to it.
 */
#include "interface/screens/screen.hpp"

#include "art/interface.hpp"
#include "interface/interface.hpp"
#include "interface/lettering.hpp"
#include "interface/notification.hpp"
#include "interface/rules/items.hpp"
#include "interface/screens/item_stats.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

constexpr double panel_width = 500;
constexpr double text_width = 370;

// The area is centred sideways on the panel, and top is measured down from the panel's centre, so
// a negative value lies above it.
Rect text_area(Vec2 panel_centre, double top, double height) {
    return Rect::sized(panel_centre + Vec2{-text_width / 2, top}, {text_width, height});
}

}  // namespace

// The slides read game.gui_size, so game has to be initialised before them; the order of the
// members in the class sees to that.
Screen::Screen(o_interface& interface, Control action_control)
    : interface(interface),
      game(interface.game),
      action(game, action_control),
      ui_animation_l(-game.gui_size.x),
      ui_animation_r(game.gui_size.x),
      ui_animation_d(game.gui_size.y) {}

void Screen::step() {
    action.ease();
    take_input();
}

void Screen::draw(Canvas& canvas) {
    // Each draw keeps four fifths of the distance: 1000 becomes 800, then 640. The slide moves per
    // draw, not per step.
    for (double* slide : {&ui_animation_l, &ui_animation_r, &ui_animation_d}) *slide = lerp(*slide, 0, 0.2);
    draw_content(canvas);
}

// No tap leaves the pick alone. With filled at 6, a tap on cell 5 picks it, and a tap on cell 6
// clears the pick.
void Screen::pick_from(const Grid& grid, int filled) {
    const std::optional<int> cell = grid.tapped(game);
    if (!cell) return;
    pickup_slot.reset();
    if (*cell < filled) pick(*cell);
}

void Screen::pick(int cell) {
    pickup_slot = cell;
    // Sends the right side back off screen, so the panel slides in again for each pick, even of
    // the same cell.
    ui_animation_r = game.gui_size.x;
    game.audio.play(snd_inv_move, {.priority = 10});
}

bool Screen::action_requested() const {
    return pickup_slot && !game.controls.click && (game.in_front(Key::Space).pressed || action.tapped());
}

void Screen::announce(Equipping result) const {
    switch (result) {
        case Equipping::equipped: game.audio.play(snd_equip); break;
        case Equipping::unequipped: game.audio.play(snd_equip, {.pitch = 1.5}); break;
        case Equipping::no_free_slot: refuse(Text::full_slots); break;
        // Nothing was changed, so this case stays silent.
        case Equipping::none_owned: break;
    }
}

void Screen::refuse(Text reason) const {
    // The sound goes with the message: if the notification is not accepted, nothing is heard
    // either, which keeps repeated presses from piling up noise.
    if (notify_politely(game, {.text = game.language[reason]})) game.audio.play(snd_slots_full);
}

// Opaque, unlike the panels: a cog or a crate on the wall behind would read as something in the bag.
void Screen::draw_cells(Canvas& canvas, const Grid& grid) const {
    for (int index = 0; index < grid.size(); ++index) {
        canvas.sprite(sp_ui_slot_reg, grid.cell(index).centre());
    }
}

void Screen::draw_selection(Canvas& canvas, const Grid& grid, std::optional<int> cell) const {
    if (!cell) return;
    // The sine swings the scale between 1.13 and 1.17, once in about 628 milliseconds.
    const double throb = 0.02 * std::sin(game.milliseconds() / 100);
    canvas.sprite(sp_ui_slot_selected, grid.cell(*cell).centre(), {.scale = 1.15 + throb});
}

void Screen::draw_count(Canvas& canvas, const Rect& cell, std::string_view text, double scale) {
    // The font comes before scale_to_fit, which measures the text in it. Right and bottom
    // alignment make a longer count grow to the left, away from the corner.
    font_set(canvas, FontId::count, HAlign::right, VAlign::bottom);
    draw_text_outline(canvas, cell.corner() + Vec2{120, 130}, text,
                      {.scale = scale * scale_to_fit(canvas, text, 110), .colour = colour::light_grey});
}

void Screen::draw_button(Canvas& canvas, const Button& button, Text label, ButtonFace face, double filled) const {
    // The button shares the panel's offset and so slides in together with it.
    const Rect area = button.area().moved({ui_animation_r, 0});
    canvas.nine_slice(sp_ui_button, area,
                      {.frame = static_cast<double>(face),
                       .scale = button.gui_scale,
                       .colour = button.held() ? colour::light_grey : white});
    if (filled > 0) {
        const Rect inside = area.grown(-14);
        // The bar is centred and grows from the middle to both sides: a filled of 0.5 in an inside
        // 200 wide gives a bar 100 wide, before the button's own scale.
        canvas.rectangle(
            Rect::centred(area.centre(), Vec2{inside.width() * filled, inside.height()} * button.gui_scale),
            Colour::rgb(0xee4338));
    }
    draw_label(canvas, FontId::button, area.grown(-30), game.language[label], button.gui_scale);
}

Vec2 Screen::panel_centre() const {
    // At rest the centre is 310 from the right edge; half of the 500 panel is 250, which leaves a
    // margin of 60.
    return {game.gui_size.x - 310 + ui_animation_r, game.gui_size.y / 2};
}

void Screen::draw_plates(Canvas& canvas, Text title, double title_y, double body_height) const {
    constexpr double widest_title = 470;
    const Vec2 centre = panel_centre();
    canvas.nine_slice(sp_ui_panel_desc, Rect::centred(centre, {panel_width, body_height}), {.alpha = plate_alpha});

    font_set(canvas, FontId::name, HAlign::centre, VAlign::middle);
    // Measured in the font set just above. The plate follows the title up to 470, so it is never
    // wider than 600.
    const double width = std::min(canvas.measure(game.language[title]).x, widest_title);
    const Vec2 at = centre + Vec2{0, title_y};
    canvas.nine_slice(sp_ui_panel_title, Rect::centred(at, {width + 130, 100}), {.alpha = plate_alpha});
    draw_label(canvas, FontId::name, Rect::centred(at - Vec2{0, 6}, {widest_title, 50}), game.language[title]);
}

void Screen::draw_item_panel(Canvas& canvas, Item item) const {
    // Half the panel less 60 gives 190, the distance from the centre to the labels on the left and
    // to the values on the right.
    constexpr double stats_reach = panel_width / 2 - 60;
    const Vec2 centre = panel_centre();
    draw_plates(canvas, item_name(item), -280, 440);
    if (const std::optional<Text> about = item_info(item).about) {
        draw_paragraph(canvas, text_area(centre, -190, 210), game.language[*about], colour::light_grey);
    }

    Vec2 line = centre + Vec2{0, 30};
    for (const ItemStat& stat : item_stats(game, item)) {
        // Alignment is part of the font setting, so it is set again for each half of the line.
        font_set(canvas, FontId::stats, HAlign::left, VAlign::top);
        canvas.text(line - Vec2{stats_reach, 0}, game.language[stat.label], {.colour = colour::grey});
        font_set(canvas, FontId::stats, HAlign::right, VAlign::top);
        canvas.text(line + Vec2{stats_reach, 0}, stat.value, {.colour = colour::grey});
        line.y += 50;
    }
}

// The plate reaches 120 above and below the centre. The description takes -100 to 24, and the
// promise starts at 24 and ends at 108, so the two texts meet but do not overlap.
void Screen::draw_panel(Canvas& canvas, Text title, Text description, const Gain& next_level) const {
    const Vec2 centre = panel_centre();
    draw_plates(canvas, title, -190, 240);
    draw_paragraph(canvas, text_area(centre, -100, 124), game.language[description], colour::light_grey);
    draw_next_level(canvas, next_level);
}

void Screen::draw_next_level(Canvas& canvas, const Gain& next_level) const {
    // An empty figure means there is nothing to promise; the default Gain of draw_panel relies on
    // this.
    if (next_level.figure.empty()) return;
    std::string promise = game.language[Text::next_level] + std::string(next_level.figure);
    if (next_level.unit) promise += game.language[*next_level.unit];
    draw_paragraph(canvas, text_area(panel_centre(), 24, 84), promise, colour::grey);
}

void Screen::draw_cost(Canvas& canvas, SpriteId currency, int price) const {
    // At 168 below the centre, the price lies under the short panel, whose lower edge is at 120.
    const Vec2 centre = panel_centre() + Vec2{10, 168};
    canvas.sprite(sp_ui_panel_cost, centre, {.alpha = plate_alpha});
    // An empty sprite id is the sign for locked, and the price is then ignored.
    if (!currency)
        return draw_label(canvas, FontId::button, Rect::centred(centre, {190, 50}), game.language[Text::lock]);
    canvas.sprite(currency, centre - Vec2{30, 0}, {.scale = 0.85});
    font_set(canvas, FontId::button, HAlign::left, VAlign::middle);
    canvas.text(centre + Vec2{20, 0}, number_text(price), {.colour = colour::light_grey});
}

}  // namespace vk
