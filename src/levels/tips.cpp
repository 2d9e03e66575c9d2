/*
 * Shows the tutorial's tips: triggers in a room watch for their moment or for the hero's touch,
 * and open a panel with a text. A tip that holds the game disables the controls and hides the
 * interface before its panel is made, and closing the panel undoes this and returns the camera to
 * the player. The lighter kind of panel appears while play goes on.
 */
#include "levels/tips.hpp"

#include "art/levels.hpp"
#include "frame/camera.hpp"
#include "frame/text.hpp"
#include "interface/interface.hpp"

namespace vk {
namespace {

void hold_game(Game& game, bool held) {
    game.controls.player_disable = held;
    if (auto* interface = game.first<o_interface>()) interface->hide = held;
}

bool any_pointer_released(const Game& game) {
    for (int point = 0; point < touch_count; ++point) {
        if (game.input.touch(point).released) return true;
    }
    return game.in_front(Key::MouseRight).released || game.in_front(Key::MouseMiddle).released;
}

}  // namespace

void TipPanel::draw_gui(Canvas& canvas) {
    constexpr double textbox_width = 700;
    constexpr Vec2 margins{80, 50};

    font_set(canvas, FontId::description, HAlign::centre, VAlign::middle);
    // Measured in the current font, so `font_set` has to come first.
    const TextLook look{.colour = colour::light_grey, .wrap = textbox_width, .line_height = canvas.measure("M").y};
    const Vec2 centre = game.gui_size / 2 - Vec2{0, 150};
    // The height is measured with the same wrapping that the text is drawn with, so the box fits
    // however many lines there are.
    const Rect panel = Rect::centred(centre, Vec2{textbox_width, canvas.measure(text, look).y} + margins);
    canvas.nine_slice(sp_textbox, panel, {.alpha = 0.8});
    canvas.text(centre, text, look);

    const bool holds_game = kind() == Kind::o_tip;
    // Time is counted in calls of this method. Until it is up, a release is ignored, so a tap left
    // over from play cannot close the tip unread.
    if (++timer < seconds(holds_game ? 3 : 5)) return;
    if (!holds_game && game.room() == Room::rm_level_2) return destroy();

    // Bobs by 4 either way, once in about 50 draws (2 * pi * 8).
    canvas.sprite(sp_tip_continue, {centre.x, panel.bottom + 4 * std::sin(timer / 8.0)});
    if (any_pointer_released(game)) close();
}

/// The interface outlives the room and must not stay hidden.
void TipPanel::room_end() {
    if (kind() == Kind::o_tip) hold_game(game, false);
}

// Serves both kinds of panel, so the camera and controls are reset even where `explain` was not
// used.
void TipPanel::close() {
    point_camera_at(game, Kind::o_player);
    hold_game(game, false);
    destroy();
}

void TipTrigger::explain(Text text, std::optional<Kind> subject) {
    hold_game(game, true);
    if (subject) point_camera_at(game, *subject);
    open_panel(Kind::o_tip, text);
}

void TipTrigger::open_panel(Kind panel, Text text) {
    // The cast is unchecked: `panel` must be a kind whose object is a `TipPanel`.
    static_cast<TipPanel&>(game.create(panel)).text = game.language[text];
}

void o_coll_tip_1::step() {
    // The flag makes the first tip come once, and then lets `collision` show the second. Only the
    // first row of the inventory is looked at.
    if (wrench_check || !game.exists(Kind::o_interface)) return;
    wrench_check = game.belongings.inventory.rows.front().item == Item::wrench;
    if (wrench_check) explain(Text::tip_equip);
}

void o_coll_tip_1::collision(Instance& /*hero*/) {
    // Two panels would lie on top of each other.
    if (!wrench_check || game.exists(Kind::o_tip)) return;
    explain(Text::tip_break_boxes, Kind::o_box);
    destroy();
}

void o_coll_tip_2::step() {
    // Only a level of exactly 1 sets this off, and the flag keeps it from repeating.
    if (exp_check || game.stats.level != 1) return;
    exp_check = true;
    open_panel(Kind::o_tip_joystick, Text::tip_skill_point);
}

void o_coll_tip_3::step() {
    constexpr std::size_t reload_module_row = 2;
    if (module_check || !game.exists(Kind::o_interface)) return;
    module_check = game.belongings.modules[reload_module_row] == 1;
    if (module_check) explain(Text::tip_modules, Kind::o_weapon_module);
}

void FurnitureTip::collision(Instance& /*hero*/) {
    // The two kinds share this class, so the kind picks the text and the subject. No flag is
    // needed, as the trigger destroys itself.
    if (kind() == Kind::o_coll_tip_4) {
        explain(Text::tip_container, Kind::o_container);
    } else {
        explain(Text::tip_upgrades, Kind::o_weapon_upgrade);
    }
    destroy();
}

}  // namespace vk
