/*
 * Gives objects in the world a floating prompt, tests of the hero's reach and a use request, and
 * also draws description cards. An object offers its prompt from its draw handler, which makes or
 * removes the sign as needed, and using the object takes the sign down at once. The hero's
 * `button_action_textbox` flag is updated along with signs and cards, and the touch action button
 * is drawn by it.
 */
#include "hero/usable.hpp"

#include "art/frame.hpp"
#include "frame/text.hpp"
#include "hero/player.hpp"
#include "interface/interface.hpp"

namespace vk {

// A sign that is not shown still exists, so it reappears by itself when the pause or the screen
// that hid it goes away.
bool o_textbox::shown() const {
    const o_player* hero = game.hero();
    return hero != nullptr && !hero->deploying() && !game.exists(Kind::o_pause) && !game.controls.player_disable &&
           hud_shown(game) && !game.screens.inventory_or_skills();
}

void o_textbox::draw(Canvas& canvas) {
    constexpr int nut_frame = 3;
    constexpr int bullet_frame = 4;
    if (!shown()) return;

    const auto draw_mark = [&](double frame) {
        canvas.sprite(sp_ui_lock_indicator, {x + 160, y - 5}, {.frame = frame, .alpha = 0.7});
    };
    canvas.sprite(sp_ui_action_sign, position(), {.alpha = 0.5});
    // Lock levels 1 to 3 use frames 0 to 2, so level 2 draws frame 1. The nut and the bullet
    // follow as frames 3 and 4.
    if (prompt.lock > 0) draw_mark(prompt.lock - 1);
    if (prompt.gears == 0) return;

    // The sign of the price picks the picture and its size gives the number: 30 shows a nut and
    // 30, while `one_bullet`, which is -1, shows a bullet and 1.
    draw_mark(prompt.gears > 0 ? nut_frame : bullet_frame);
    font_set(canvas, FontId::button, HAlign::left, VAlign::middle);
    canvas.text({x + 175, y - 5}, number_text(std::abs(prompt.gears)), {.colour = colour::dark_grey});
}

bool Usable::hero_within(double dist) const {
    const o_player* hero = game.hero();
    return hero != nullptr && distance_to(*hero) <= dist;
}

// Two opposite corners of a small box at the feet must both lie in `reach`, so touching its edge
// is not enough. With a right edge at 100, a hero at 98 is refused, because the right corner falls
// at 103.
bool Usable::hero_inside(const Rect& reach) const {
    constexpr double foot = 5;
    const o_player* hero = game.hero();
    if (hero == nullptr) return false;
    const Vec2 feet = hero->position() - position();
    return reach.contains(feet + Vec2{-foot, -foot}) && reach.contains(feet + Vec2{foot, 0});
}

bool Usable::use_pressed() const {
    return game.input.pressed(Key::E) || game.controls.action;
}

bool Usable::hero_free() const {
    return !game.controls.click && !game.controls.player_disable && !game.screens.inventory_or_skills();
}

void Usable::take_use() {
    game.controls.action = false;
    if (o_player* hero = game.hero()) hero->halt();
    text_destroy();
}

void Usable::offer(bool offered, const Prompt& prompt) {
    if (offered) {
        text_create(prompt);
    } else {
        text_destroy();
    }
}

// Harmless to repeat on each draw: a handle that is already set stops a second sign from being
// made.
void Usable::text_create(const Prompt& prompt) {
    if (my_textbox.is_set()) return;
    my_textbox = game.create<o_textbox>({x, y - prompt.height});
    my_textbox->prompt = prompt;
    if (o_player* hero = game.hero()) hero->buttons.button_action_textbox = true;
}

void Usable::text_destroy() {
    if (!my_textbox.is_set()) return;
    // The handle can still be set when its sign has gone, so the sign is checked before it is
    // destroyed. Clearing the handle afterwards lets `text_create` make a new one.
    if (my_textbox) my_textbox->destroy();
    my_textbox = {};
    // Another prompt may still be up, and a touch player needs the button for that one.
    if (o_player* hero = game.hero()) hero->buttons.button_action_textbox = game.exists(Kind::o_textbox);
}

void o_descbox::draw(Canvas& canvas) {
    constexpr double width = 480;
    // The card is 540 wide, which leaves 30 on each side of the text, and reaches from 400 above
    // its origin down to it.
    canvas.nine_slice(sp_ui_button_tip, Rect::centred({x, y - 200}, {width + 60, 400}), {.alpha = 0.9});
    font_set(canvas, FontId::name, HAlign::centre, VAlign::top);
    draw_text_outline(canvas, {x, y - 380}, description.name,
                      {.colour = description.rare > 0 ? colour::orange : white});
    font_set(canvas, FontId::description, HAlign::centre, VAlign::top);
    canvas.text({x, y - 310}, description.desc, {.colour = colour::dark_grey, .wrap = width});

    // One number to a line, in the same font and from the same height as the labels, so that each
    // number lands beside its label.
    std::string numbers;
    for (const double number : description.stats_number) numbers += number_text(number) + "\n";
    font_set(canvas, FontId::stats, HAlign::left, VAlign::top);
    canvas.text({x - width / 2, y - 170}, description.stats, {.colour = colour::dark_grey});
    font_set(canvas, FontId::stats, HAlign::right, VAlign::top);
    canvas.text({x + width / 2, y - 170}, numbers, {.colour = colour::dark_grey});
}

// While the card exists, a further call changes nothing, and the new description is dropped.
void text_desc_create(Object& owner, Handle<o_descbox>& my_descbox, Description description) {
    if (my_descbox) return;
    my_descbox = owner.game.create<o_descbox>({owner.x, owner.y - owner.sprite_height()});
    my_descbox->description = std::move(description);
    if (o_player* hero = owner.game.hero()) hero->buttons.button_action_textbox = true;
}

void text_desc_destroy(Object& owner, Handle<o_descbox>& my_descbox) {
    if (!my_descbox) return;
    my_descbox->destroy();
    if (o_player* hero = owner.game.hero()) hero->buttons.button_action_textbox = false;
}

}  // namespace vk
