/*
 * Runs one lockpicking attempt, from freezing the hero to reporting the result. Each step moves
 * the line and checks for a press, and stop_line judges it at once, then sets an alarm that either
 * starts the next pin or destroys the object. The last hit unlocks the container through lock_id,
 * while a single miss ends the attempt. The zone narrows in draw, and step reads that same width.
 */
#include "world/loot/lockpick.hpp"

#include "art/fixtures.hpp"
#include "art/frame.hpp"
#include "hero/player.hpp"
#include "interface/notification.hpp"
#include "sounds.hpp"
#include "world/loot/loot_container.hpp"

namespace vk {

void o_lockpick::create() {
    game.randomize();
    game.controls.player_disable = true;
    if (o_player* hero = game.hero()) {
        // A hero standing on a conveyor keeps the speed it has; otherwise the hero would slide on
        // with the controls off.
        if (!hero->overlaps(Kind::o_conveyor, {0, 1})) hero->h_speed = 0;
        hero->attack_end();
    }
    roll_zone();
}

void o_lockpick::on_destroy() {
    game.controls.player_disable = false;
}

double o_lockpick::half_bar() const {
    return game.atlas()[sp_ui_lockpick_bg].width() / 2;
}

bool o_lockpick::line_in_zone() const {
    // The width is halved because the distance is measured from the zone's middle: at check_w 3
    // the line may be up to one and a half sprite widths away.
    return std::abs(line_x - check_pos) <= game.atlas()[sp_ui_lockpick_check].width() / 2 * check_w;
}

void o_lockpick::roll_zone() {
    constexpr int margin = 30;
    const int farthest = static_cast<int>(half_bar()) - margin;
    check_pos = game.random.whole(-farthest, farthest);
    // Every pin starts with a fresh width. From 3, at 0.01 for each draw, the zone is down to its
    // least width of 1 after about 200 draws.
    check_w = 3 + game.stats.increase_lock;
}

void o_lockpick::step() {
    if (game.hero_died()) return destroy();

    line_x += line_spd() * line_dir;
    // The direction is set from the side the line is on, not flipped, so a line still past the end
    // on the next step keeps heading inward.
    if (std::abs(line_x) >= half_bar()) line_dir = -sign(line_x);

    work_touch_button();
    if (!stop && (game.input.pressed(Key::Space) || game.controls.action)) stop_line();
}

void o_lockpick::work_touch_button() {
    const Rect button = TouchButtons::area(game, TouchButtons::action);
    const Touch& finger = game.input.touch();
    button_scale = lerp(button_scale, finger.held_in(button) ? 1.2 : 1, 0.3);

    o_player* hero = game.hero();
    if (hero == nullptr || !finger.pressed_in(button)) return;
    hero->pulse_action();
    game.controls.click = true;
}

void o_lockpick::stop_line() {
    stop = true;
    line_draw = 2;

    const bool hit = line_in_zone();
    // Only a hit raises the count. At lock_amount 3 the first two hits leave pins (1 < 3, 2 < 3)
    // and the third does not (3 < 3 fails).
    const bool pins_left = hit && ++lock_amount_check < lock_amount;
    alarm[pins_left ? next_pin : game_ends] = seconds(0.5);
    game.audio.play(hit ? snd_lock_open : snd_lock_fail);

    if (!hit) {
        slip();
    } else if (!pins_left) {
        open_lock();
    }
}

void o_lockpick::open_lock() {
    game.belongings.take(Item::lockpick);
    game.achievements.count(Achievement::hacker);
    // The lock gives at once, but this object lives for another half second, and the container
    // takes no use until it is gone.
    if (lock_id) lock_id->unlock();
}

void o_lockpick::slip() {
    // A successful roll spares the lockpick, so break_lockpick works as the chance to keep it.
    if (random_chance(game, game.stats.break_lockpick)) return;
    game.belongings.take(Item::lockpick);
    notify(game, {.text = game.language[Text::lockpick_break]});
}

void o_lockpick::on_alarm(int number) {
    if (number == game_ends) return destroy();
    stop = false;
    line_dir = 1;
    // The line is not sent back to the middle: it goes on from where it stopped, to the right,
    // towards a new zone.
    roll_zone();
}

void o_lockpick::draw(Canvas& canvas) {
    constexpr double shrink = 0.01;
    constexpr double opacity = 0.8;

    if (const o_player* hero = game.hero()) move_to(hero->position() + above_hero);
    unfolded = lerp(unfolded, 1, 0.2);
    line_draw = lerp(line_draw, 1, 0.3);
    // The width holds still while a result is shown. The upper bound also cuts a start above 6,
    // which an increase_lock of more than 3 would give.
    if (!stop) check_w = std::clamp(check_w - shrink, 1.0, 6.0);

    const Look bar{.xscale = unfolded, .alpha = opacity};
    // A wide zone near an end would stick out of the bar.
    const double half_zone = game.atlas()[sp_ui_lockpick_check].width() / 2 * check_w;
    const double half_height = game.atlas()[sp_ui_lockpick_check].height() / 2;
    const Rect zone{std::max(check_pos - half_zone, -half_bar()) * unfolded, -half_height,
                    std::min(check_pos + half_zone, half_bar()) * unfolded, half_height};

    canvas.sprite(sp_ui_lockpick_bg, position(), bar);
    canvas.stretched(sp_ui_lockpick_check, zone.moved(position()), {.alpha = opacity});
    canvas.sprite(sp_ui_lockpick_frame, position(), bar);
    canvas.sprite(sp_ui_lockpick_line, {x + line_x + line_spd(), y}, {.scale = line_draw});
}

void o_lockpick::draw_gui(Canvas& canvas) {
    const Vec2 centre = TouchButtons::area(game, TouchButtons::action).centre();
    canvas.sprite(sp_ui_button_action, centre, {.scale = button_scale, .alpha = 0.7});
}

}  // namespace vk
