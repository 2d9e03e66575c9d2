/*
 * Gives the menus their buttons and shared lettering, shade and sounds. A button's look follows
 * from two calls a step: ease moves the scale and forgets the finger, then tapped notes it again
 * and reports a release. Drawing reads that state and changes nothing.
 */
#include "menus/widgets/menu_button.hpp"

#include "art/menus.hpp"
#include "sounds.hpp"

namespace vk {

void MenuButton::ease() {
    // The scale covers 0.3 of the remaining way: 1, 1.06, 1.102 and so on towards 1.2. Since held
    // is cleared afterwards, a button that is no longer asked sinks back by itself.
    gui_scale = lerp(gui_scale, held ? 1.2 : 1, 0.3);
    held = false;
}

bool MenuButton::tapped(const Game& game, const Rect& area) {
    held = game.input.touch().held_in(area);
    return game.input.touch().released_in(area);
}

void MenuButton::draw(Canvas& canvas, Vec2 at, std::string_view label) const {
    constexpr double padding = 80;
    constexpr double height = 88;
    constexpr int raised = 1;

    font_set(canvas, FontId::button, HAlign::centre, VAlign::middle);
    // The plate is sized from the measured label, so the font has to be set before this.
    const Rect plate = Rect::centred(at, {canvas.measure(label).x + padding, height});
    canvas.nine_slice(sp_button_2, plate, {.frame = raised, .scale = gui_scale});
    canvas.text(at, label, {.scale = gui_scale, .colour = held ? colour::pressed : colour::light_grey});
}

void MenuButton::draw_icon(Canvas& canvas, Vec2 at, SpriteId icon) const {
    canvas.sprite(sp_ui_button_skin, at, {.scale = gui_scale});
    canvas.sprite(icon, at, {.scale = gui_scale});
}

Vec2 CornerButton::centre(const Game& game) const {
    constexpr double inset = 130;
    return {leads_ == Leads::back ? inset : game.gui_size.x - inset, game.gui_size.y - inset};
}

bool CornerButton::tapped(const Game& game) {
    return button.tapped(game, Rect::centred(centre(game), {160, 160}));
}

void CornerButton::draw(Canvas& canvas, const Game& game, const SlideIn& slide) const {
    const bool back = leads_ == Leads::back;
    // The back button comes from two screen widths to the left, the other from one width to the
    // right. With corner_away at 0.5 the back button is still a full width off, and at 0 both are
    // in place.
    const Vec2 way{game.gui_size.x * (back ? -2 : 1), 0};
    button.draw_icon(canvas, centre(game) + way * slide.corner_away, back ? sp_ui_icon_back : sp_ui_icon_skin);
}

void play_choice(Game& game) {
    game.audio.play(snd_click_2, {.priority = 10});
}

void play_move(Game& game) {
    game.audio.play(snd_click_1);
}

void draw_menu_text(Canvas& canvas, FontId font, Vec2 at, std::string_view text, double scale, Colour colour) {
    font_set(canvas, font, HAlign::centre, VAlign::middle);
    draw_text_outline(canvas, at, text, {.scale = scale, .colour = colour});
}

void draw_heading(Canvas& canvas, const Game& game, Text heading, const SlideIn& slide, Colour colour) {
    const Vec2 at{game.gui_size.x / 2, 160};
    draw_menu_text(canvas, FontId::title, at, game.language[heading], slide.percent_title, colour);
}

void draw_shade(Canvas& canvas, const Game& game) {
    canvas.rectangle(Rect::sized({}, game.gui_size), black, 0.5);
}

}  // namespace vk
