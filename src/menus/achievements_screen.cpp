/*
 * Shows the achievements as a rolling list beside a pane with details of the selected one: badge,
 * task, progress and any skin it unlocks. The list is filled once on creation, in order of id, so
 * the selected row is also the id that the pane looks up. Choosing another row sends the pane off
 * to the right, from where it slides back.
 */
#include "menus/achievements_screen.hpp"

#include <fmt/format.h>

#include "art/interface.hpp"
#include "art/menus.hpp"
#include "hero/skins.hpp"
#include "interface/lettering.hpp"
#include "interface/rules/achievements.hpp"

namespace vk {
namespace {

void draw_progress(Canvas& canvas, Vec2 at, int counter, int target) {
    const Rect bar = Rect::centred(at, {400, 36});
    const Rect inside = bar.grown(-4);
    canvas.nine_slice(sp_ui_achivments_progress_bar_bg, bar, {.alpha = 0.8});
    // The width is a double and is multiplied first, so nothing is rounded: 3 of 10 fills 117.6 of
    // 392. `target` must not be 0, and the caller keeps `counter` between 0 and `target`, so the
    // fill stays inside the frame.
    canvas.rectangle(Rect::sized(inside.corner(), {inside.width() * counter / target, inside.height()}),
                     colour::pressed);
    canvas.nine_slice(sp_ui_achivments_progress_bar_frame, bar);

    font_set(canvas, FontId::description, HAlign::left, VAlign::middle);
    canvas.text({bar.right + 10, at.y}, fmt::format("{}/{}", counter, target), {.colour = colour::light_grey});
}

}  // namespace

void o_achivments::create() {
    for (int id = 0; id < achievement_count; ++id) {
        const bool complete = game.achievements.progress[id] >= Achievements::progress_max[id];
        // The names lie one after another in `Text`, in order of id, as do the tasks used below.
        achivments.entries.push_back({game.language[Text::achievement_names + id],
                                      complete ? RollerList::Mark::ticked : RollerList::Mark::empty});
    }
}

void o_achivments::ease() {
    achivments.ease();
    // The pane waits for the rows' delay before it first slides in.
    if (slide.percent_timer >= slide.rows_delay) percent_list = lerp(percent_list, 0, SlideIn::pace);
}

void o_achivments::take_input() {
    if (achivments.roll(game)) percent_list = 1;
}

void o_achivments::draw_content(Canvas& canvas) {
    achivments.draw(canvas, game, slide);
    // At 1920 wide, the centre moves from 3392, a full screen too far right, to 1472 as
    // `percent_list` falls from 1 to 0.
    achivments_init(canvas, achivments.selected, {game.gui_size.x * (1 + percent_list) - 448, game.gui_size.y / 2});
}

void o_achivments::achivments_init(Canvas& canvas, int id, Vec2 centre) const {
    constexpr Vec2 panel{700, 140};
    const int target = Achievements::progress_max[id];
    // Progress may run past its goal: 12 of 10 shows as 10/10. After clamping, equality means
    // complete, which agrees with the ticks set in `create`.
    const int counter = std::clamp(game.achievements.progress[id], 0, target);

    canvas.sprite(counter == target ? sp_ui_achiev : sp_ui_achiev_gray, centre - Vec2{0, 175},
                  {.frame = static_cast<double>(id)});
    canvas.nine_slice(sp_ui_achivments_bg, Rect::centred(centre, panel), {.alpha = 0.8});
    draw_paragraph(canvas, Rect::centred(centre, {panel.x - 100, 84}), game.language[Text::achievement_tasks + id],
                   colour::light_grey);
    draw_progress(canvas, centre + Vec2{0, 120}, counter, target);
    // A skin of 0 stands for no reward.
    if (reward_skins[id] != 0) draw_reward(canvas, reward_skins[id], centre + Vec2{0, 210});
}

void o_achivments::draw_reward(Canvas& canvas, int skin, Vec2 at) const {
    const std::string line = game.language[Text::skin_unlock] + game.language[skin_name(skin)];
    font_set(canvas, FontId::small, HAlign::centre, VAlign::middle);
    // The button is sized to the line in the font set just above, with 40 to spare on each side.
    canvas.nine_slice(sp_button_2, Rect::centred(at, {canvas.measure(line).x + 80, 76}), {.alpha = 0.8});
    canvas.text(at, line, {.colour = colour::grey});
}

}  // namespace vk
