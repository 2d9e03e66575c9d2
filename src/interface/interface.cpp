/*
 * Runs the interface in a play room: each step reads the keys and corner buttons, changes the
 * flags in game.screens, and then steps whichever screen those flags leave open. Drawing goes from
 * the dimmed background through the HUD to the open screen on top. Both stop once o_death_screen
 * exists; hide stops only the drawing, and with it the HUD's animations and the boss bar.
 */
#include "interface/interface.hpp"

#include "art/interface.hpp"
#include "frame/save_file.hpp"
#include "hero/player.hpp"
#include "interface/chest.hpp"
#include "interface/screens/screen.hpp"
#include "sounds.hpp"

namespace vk {
namespace {

// Steps from the moment a click is noticed until on_alarm clears the flag.
constexpr int click_lock_steps = 20;
constexpr Playback opening{.priority = 10};
constexpr Playback closing{.priority = 10, .pitch = 1.5};

}  // namespace

void o_interface::create() {
    game.screens = {};
    game.hit = {};
    game.controls.click = false;
    game.stats.damage_hp_fx = 0;
    game.belongings.new_marks = {};
    // Loading follows the resets, so they cannot wipe what it sets.
    load_play_state(game);
    mend_slots(game);
}

bool o_interface::in_play() const {
    return game.room_info().is_play_room() && !game.exists(Kind::o_death_screen);
}

void o_interface::step() {
    if (!in_play() || game.changing_room()) return;
    // The test for 0 keeps a running countdown from being started afresh while the flag stays up.
    if (game.controls.click && alarm[0] == 0) alarm[0] = click_lock_steps;
    inventory_button.ease();
    pause_button.ease();
    crafting.rest();

    take_escape();
    // Switching comes before the inventory key, so a screen opened in this step is not switched in
    // the same step.
    take_switch();
    take_inventory_key();
    if (Screen* open = screen.get()) open->step();
    if (quick_bar.step()) screen.restart();  // a bench now has another firearm to work on
    if (death_screen) await_death_screen();
}

void o_interface::take_escape() {
    const bool escape = game.in_front(Key::Escape).pressed;
    if (!game.screens.any()) {
        // With no screen open, Escape and the pause button both pause. With one open, only Escape
        // closes it here, and not while something is being crafted.
        if ((escape || pause_button.tapped()) && !game.hero_died()) game.create_if_missing(Kind::o_pause);
    } else if (escape && !crafting.running()) {
        game.controls.click = true;
        game.audio.play(game.screens.inventory_or_skills() ? snd_inv_open : snd_craft_open, closing);
        if (game.screens.container_open) game.audio.play(snd_inv_open, closing);
        // Closing comes last because it clears the flags by which the sounds above were chosen.
        close_screens();
    }
}

bool o_interface::can_switch_screens() const {
    return game.screens.inventory_or_skills() && !game.screens.container_open;
}

void o_interface::take_switch() {
    if (!can_switch_screens() || !(game.in_front(Key::C).pressed || pause_button.tapped())) return;
    game.audio.play(snd_craft_open, opening);
    // One of the two flags is set, so the swap goes from inventory to skills, and the next one
    // goes back.
    std::swap(game.screens.equipment_open, game.screens.upgrade_player_open);
}

void o_interface::take_inventory_key() {
    if (!game.in_front(Key::Q).pressed && !inventory_button.tapped()) return;
    o_player* hero = game.hero();
    if (hero == nullptr || hero->reloading_in_hand() || hero->deploying() || crafting.running() ||
        game.exists(Kind::o_lockpick) || game.exists(Kind::o_bot)) {
        return;
    }

    // The key closes any screen, a bench's too, but opens only the inventory.
    if (game.screens.any()) {
        game.audio.play(snd_inv_open, closing);
        close_screens();
    } else {
        game.audio.play(snd_inv_open, opening);
        game.screens.equipment_open = true;
        game.controls.player_disable = true;
    }
    hero->h_speed = 0;
    hero->attack_end();
}

void o_interface::close_screens() {
    // The chests must be closed first, since the reset below clears the flag that is tested here.
    if (game.screens.container_open) game.each<o_container>([](o_container& chest) { chest.close(); });
    game.screens = {};
    game.controls.player_disable = false;
}

void o_interface::await_death_screen() {
    constexpr int mourning_steps = 100;
    // Repeated in each step of the wait, after the keys are read, so a screen opened meanwhile
    // does not stay. The hundredth call creates the death screen.
    game.screens = {};
    if (++death_screen_timer < mourning_steps) return;
    death_screen_timer = 0;
    death_screen = false;
    game.audio.play(snd_lost, {.priority = 10});
    game.create(Kind::o_death_screen);
}

void o_interface::start_boss_fight() {
    boss_start = true;
    // A fresh bar also lowers boss_die; left raised from an earlier fight, it would end this one
    // at its first draw.
    boss_bar = {};
    // An earlier fight leaves its music running in silence.
    game.audio.stop(snd_music_boss);
    game.audio.set_gain(snd_music_boss, 1);
}

void o_interface::draw_gui(Canvas& canvas) {
    if (hide || !in_play()) return;
    if (game.screens.any()) canvas.rectangle(Rect::sized({}, game.gui_size), black, 0.3);
    draw_corner_buttons(canvas);
    hud.draw(canvas);
    achievement_sign.draw(game, canvas);
    draw_boss_fight(canvas);
    quick_bar.draw(canvas);
    if (Screen* open = screen.get()) open->draw(canvas);
}

void o_interface::draw_corner_buttons(Canvas& canvas) const {
    constexpr double cross = 1;
    const auto draw_as = [&](const Button& button, SpriteId sprite, double frame = 0) {
        // Both pictures stand at y 100, although the touch area of the inventory button is centred
        // at 90.
        canvas.sprite(sprite, {button.area().centre().x, 100}, {.frame = frame, .scale = button.gui_scale});
    };

    if (game.screens.any()) {
        draw_as(inventory_button, sp_ui_button_pause, cross);
        if (can_switch_screens())
            draw_as(pause_button, game.screens.equipment_open ? sp_icon_skills : sp_icon_inventory);
    } else {
        if (!game.exists(Kind::o_bot)) draw_as(inventory_button, sp_icon_inventory);
        draw_as(pause_button, sp_ui_button_pause);
    }
}

void o_interface::draw_boss_fight(Canvas& canvas) {
    if (boss_start && !game.hero_died()) boss_bar.draw(game, canvas);
    // The flag stays up until the next fight starts, so the music is given a step in each draw
    // from here on.
    if (!boss_bar.boss_die) return;
    boss_start = false;
    BossBar::return_to_level_music(game);
}

bool hud_shown(const Game& game) {
    const auto* interface = game.first<o_interface>();
    return interface != nullptr && !interface->hide;
}

}  // namespace vk
